# 64-bit Windows with MinGW-w64, run under wine64 with a prefix of its
# own in the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++)
set(CMAKE_OBJDUMP x86_64-w64-mingw32-objdump)
set(CMAKE_CROSSCOMPILING_EMULATOR
  env WINEDEBUG=-all "WINEPREFIX=${CMAKE_BINARY_DIR}/wine" /usr/lib/wine/wine64)
