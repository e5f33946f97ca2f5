// The right-hand side of dy/dx = -y: the sign of y turned round, nothing else.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "front_end/on_yuz.h"

namespace {

unsigned bitleri(float v)
{
    unsigned b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

using sinir = std::numeric_limits<float>;

// +0 gives -0 and -0 gives +0; infinities and NaNs keep their magnitude and payload.
TEST(Fonksiyon, YalnizIsaretBitiDegisir)
{
    const float degerler[] = {0.0f,          -0.0f,           1.0f,          -0.1f,
                              sinir::min(),  sinir::denorm_min(), sinir::max(), sinir::infinity(),
                              -sinir::infinity(), sinir::quiet_NaN(), -sinir::quiet_NaN()};
    for (const float y : degerler) {
        SCOPED_TRACE(y);
        EXPECT_EQ(bitleri(fonksiyon(0.0f, y)), bitleri(y) ^ 0x80000000u);
    }
}

TEST(Fonksiyon, AbscissaKullanilmaz)
{
    for (const float x : {0.0f, 2.9f, -1e30f, sinir::infinity(), sinir::quiet_NaN()})
        EXPECT_EQ(fonksiyon(x, 0.5f), -0.5f);
}

} // namespace
