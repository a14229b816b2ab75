// BlendRows' kernels against the one-pixel blends, as a program of its own: tools/check-arm-blend.sh builds
// it for ARM and runs it under an emulator. Exit status 0 when every pixel agrees.
#include "tests/arm/BlendRowsCompare.h"

#include <cstdio>
#include <string>

int main() {
#if defined(__ARM_NEON)
    const char* kernels = "NEON";
#elif defined(__SSE2__)
    const char* kernels = "SSE2";
#else
    const char* kernels = "scalar";
#endif
    std::string report;
    const int differences = velmo::BlendRowsCompare::Run(report);
    if (differences == 0) {
        std::printf("blend rows (%s): every pixel as the one-pixel blends give it\n", kernels);
        return 0;
    }
    std::printf("blend rows (%s): %d pixels differ from the one-pixel blends\n%s", kernels, differences,
                report.c_str());
    return 1;
}
