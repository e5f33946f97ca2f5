// What arithmetic a 32-bit x86 build of the program runs with: how C++ evaluates float
// expressions (FLT_EVAL_METHOD: 2 is the x87's extended precision, 0 is SSE's own), the size
// of long double (12 bytes: the x87's 80-bit format; 8: double), and the x87 control word as
// the start-up code left it (0x037f: all exceptions masked, 64-bit precision, rounding to
// nearest). Test-only, for GCC and Clang: it reads the control word with fnstcw.
#include <cfloat>
#include <cstdio>

int main()
{
    unsigned short kontrol = 0;
    __asm__ __volatile__("fnstcw %0" : "=m"(kontrol));
    std::printf("FLT_EVAL_METHOD %d, long double %u bytes, x87 control word 0x%04x\n",
                static_cast<int>(FLT_EVAL_METHOD), static_cast<unsigned>(sizeof(long double)),
                kontrol);
    return 0;
}
