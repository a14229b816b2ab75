// The fuzz targets without libFuzzer, in the ordinary build: velmo_fuzz_replay FOLDER runs every file of
// FOLDER/<target>/ through its target, so each input a fuzzer once failed on stays a test. A target that
// fails aborts with its message.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define VELMO_FUZZ_TARGET(name, function) extern "C" int function(const uint8_t* data, size_t size);
#include "fuzz/ReplayTargets.h"
#undef VELMO_FUZZ_TARGET

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder of one folder per target>\n", argv[0]);
        return 2;
    }
    struct Target {
        const char* name;
        int (*run)(const uint8_t*, size_t);
    };
    const Target targets[] = {
#define VELMO_FUZZ_TARGET(name, function) {name, function},
#include "fuzz/ReplayTargets.h"
#undef VELMO_FUZZ_TARGET
    };
    namespace fs = std::filesystem;
    int inputs = 0;
    for (const Target& t : targets) {
        std::error_code ec;
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(fs::path(argv[1]) / t.name, ec))
            if (e.is_regular_file()) files.push_back(e.path());
        for (const fs::path& f : files) {
            std::ifstream in(f, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), {});
            std::printf("%s: %s\n", t.name, f.filename().string().c_str());
            std::fflush(stdout);
            t.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++inputs;
        }
    }
    std::printf("%d inputs ran through their targets\n", inputs);
    return 0;
}
