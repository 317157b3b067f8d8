3
  cat , "big dog"
emu