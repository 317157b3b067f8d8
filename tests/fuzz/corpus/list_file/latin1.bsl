2
"café"
"naïve"
