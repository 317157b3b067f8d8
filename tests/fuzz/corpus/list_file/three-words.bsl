3
"cat"
"dog"
"emu"
