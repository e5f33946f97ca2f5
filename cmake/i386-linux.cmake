# 32-bit x86 Linux: the x87 unit evaluates every floating-point expression (FLT_EVAL_METHOD 2).
# Linked statically and run under qemu-i386, so no 32-bit libraries need be installed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_CXX_FLAGS_INIT "-m32")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-m32 -static")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
