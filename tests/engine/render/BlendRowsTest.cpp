#include "engine/render/BlendRows.h"
#include "tests/arm/BlendRowsCompare.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo {
namespace {

// The row kernels give the one-pixel blends' pixels, four pixels a step and eight where AVX2 is there (the
// ARM kernels are held to the same table by tools/check-arm-blend.sh).
TEST(BlendRows, GiveTheOnePixelBlendsPixels) {
    const bool wide = BlendRows::WideVectors();
    for (const bool eight : {false, true}) {
        if (!BlendRows::SetWideVectors(eight)) continue; // no AVX2 here
        std::string report;
        EXPECT_EQ(BlendRowsCompare::Run(report), 0) << (eight ? "eight" : "four") << " a step:\n" << report;
    }
    BlendRows::SetWideVectors(wide);
}

} // namespace
} // namespace velmo
