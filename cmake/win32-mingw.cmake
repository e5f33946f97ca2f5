# 32-bit Windows on x86, the x87 unit as on 32-bit Linux, with MinGW-w64. Run by Debian's
# 32-bit wine under qemu-i386, with a wine prefix of its own in the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++)
set(CMAKE_OBJDUMP i686-w64-mingw32-objdump)
set(CMAKE_CROSSCOMPILING_EMULATOR
  sh "${CMAKE_CURRENT_LIST_DIR}/wine32-under-qemu.sh" "${CMAKE_BINARY_DIR}/wine")
