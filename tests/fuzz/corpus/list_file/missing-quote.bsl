2
"cat
"dog"
