# 32-bit Windows on x86, the x87 unit as on 32-bit Linux, with MinGW-w64.
# Nothing here runs it: its tests check that it is a console program needing no DLL but
# the system's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++)
set(CMAKE_OBJDUMP i686-w64-mingw32-objdump)
