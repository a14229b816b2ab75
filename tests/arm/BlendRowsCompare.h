#pragma once
#include "engine/render/Blend.h"
#include "engine/render/BlendRows.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace velmo {

// BlendRows' kernels held against the one-pixel Blend::Over and Blend::Tint on a table of rows: every alpha
// over several frames, groups of clear, opaque and mixed texels, every length 0..37 (each tail a vector step
// leaves) from every start 0..3 pixels past a vector boundary, tints and fades with factors 0 to 256. The
// pixels around each row are checked too: a kernel must not write past its row. Plain C++, so the ARM check
// (tools/check-arm-blend.sh) and the x86 test share it.
class BlendRowsCompare {
public:
    // The number of differing pixels; the first few described in `report`.
    static int Run(std::string& report) {
        BlendRowsCompare c(report);
        c.EveryAlpha();
        c.Groups();
        c.Modulations();
        return c.differences_;
    }

private:
    static constexpr int GUARD = 4; // pixels either side of a row that must stay as they are
    static constexpr uint32_t SENTINEL = 0x5A5A5A5Au;
    static constexpr int MAX_REPORTED = 20;

    explicit BlendRowsCompare(std::string& report) : report_(report) {}

    uint32_t Next() { // xorshift32: the same rows on every machine
        rng_ ^= rng_ << 13;
        rng_ ^= rng_ >> 17;
        rng_ ^= rng_ << 5;
        return rng_;
    }
    // A premultiplied pixel of alpha a, its channels at most a.
    uint32_t Premultiplied(uint32_t a) {
        const auto ch = [&] { return a == 0 ? 0u : Next() % (a + 1); };
        return (a << 24) | (ch() << 16) | (ch() << 8) | ch();
    }

    void Differ(const char* what, int n, int start, int i, uint32_t s, uint32_t d, uint32_t got,
                uint32_t want) {
        if (differences_++ >= MAX_REPORTED) return;
        char line[160];
        std::snprintf(line, sizeof line, "%s n=%d start=%d at %d: s=%08X d=%08X got %08X want %08X\n", what,
                      n, start, i, s, d, got, want);
        report_ += line;
    }

    // s over d, both n pixels, placed `start` pixels past a 16-pixel boundary.
    void OverCase(const char* what, const std::vector<uint32_t>& s, const std::vector<uint32_t>& d,
                  int start) {
        const int n = static_cast<int>(s.size());
        std::vector<uint32_t> frame(static_cast<size_t>(16 + start + n + GUARD), SENTINEL);
        std::vector<uint32_t> src(frame.size(), 0xFF000000u); // opaque around the row: a write past it shows
        const size_t at = static_cast<size_t>(16 + start);
        for (int i = 0; i < n; ++i) {
            frame[at + i] = d[static_cast<size_t>(i)];
            src[at + i] = s[static_cast<size_t>(i)];
        }
        std::vector<uint32_t> want = frame;
        for (int i = 0; i < n; ++i)
            Blend::Over(want[at + i], src[at + i]);
        BlendRows::Over(frame.data() + at, src.data() + at, n);
        for (size_t k = 0; k < frame.size(); ++k)
            if (frame[k] != want[k]) {
                const int i = static_cast<int>(k) - static_cast<int>(at);
                const bool inside = i >= 0 && i < n;
                Differ(what, n, start, i, inside ? src[k] : 0, inside ? d[static_cast<size_t>(i)] : SENTINEL,
                       frame[k], want[k]);
            }
    }

    void EveryAlpha() {
        const uint32_t frames[] = {0x00000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFF336699u,
                                   0x80402010u, 0x7F7F7F7Fu, 0x01FF80FEu};
        for (size_t f = 0; f <= std::size(frames); ++f) // and last a frame of random pixels
            for (int start = 0; start < 4; ++start) {
                std::vector<uint32_t> s, d;
                for (uint32_t a = 0; a < 256; ++a) {
                    s.push_back(Premultiplied(a));
                    d.push_back(f < std::size(frames) ? frames[f] : Next());
                }
                OverCase("every alpha", s, d, start);
            }
    }

    // Rows of every length made of groups: all clear, all opaque, all partly clear, or mixed.
    void Groups() {
        for (int n = 0; n <= 37; ++n)
            for (int start = 0; start < 4; ++start)
                for (int kind = 0; kind < 5; ++kind) {
                    std::vector<uint32_t> s, d;
                    for (int i = 0; i < n; ++i) {
                        const int k = kind < 4 ? kind : static_cast<int>(Next() % 4);
                        const uint32_t a = k == 0 ? 0u : k == 1 ? 255u : 1u + Next() % 254u;
                        uint32_t px = Premultiplied(a);
                        if (k == 3 && Next() % 2) px = Next() & 0x00FFFFFFu; // clear, colour left in: ignored
                        if (k == 3 && Next() % 3 == 0) px = Next(); // not premultiplied: the same 32-bit add
                        s.push_back(px);
                        d.push_back(Next());
                    }
                    OverCase(kind == 0   ? "clear"
                             : kind == 1 ? "opaque"
                             : kind == 2 ? "partial"
                                         : "mixed",
                             s, d, start);
                }
    }

    void Modulations() {
        struct Factors {
            uint32_t ma, mr, mg, mb;
        };
        const Factors table[] = {{256, 256, 256, 256}, {0, 0, 0, 0},         {128, 128, 128, 128},
                                 {1, 1, 1, 1},         {255, 255, 255, 255}, {256, 0, 128, 255},
                                 {0, 256, 1, 77},      {200, 13, 256, 99}};
        for (const Factors& f : table) {
            Blend::Tint t(Color{});
            t.ma = f.ma, t.mr = f.mr, t.mg = f.mg, t.mb = f.mb;
            for (int n = 0; n <= 37; ++n)
                for (int start = 0; start < 4; ++start) {
                    std::vector<uint32_t> s(static_cast<size_t>(16 + start + n + GUARD));
                    for (size_t k = 0; k < s.size(); ++k)
                        s[k] = k % 7 == 0 ? 0xFFFFFFFFu : Next();
                    std::vector<uint32_t> out(s.size(), SENTINEL), want(s.size(), SENTINEL);
                    const size_t at = static_cast<size_t>(16 + start);
                    for (int i = 0; i < n; ++i)
                        want[at + i] = t(s[at + i]);
                    BlendRows::Modulate(s.data() + at, out.data() + at, n, t);
                    for (size_t k = 0; k < out.size(); ++k)
                        if (out[k] != want[k])
                            Differ("modulate", n, start, static_cast<int>(k) - static_cast<int>(at), s[k],
                                   f.mr, out[k], want[k]);
                }
        }
    }

    std::string& report_;
    uint32_t rng_ = 2463534242u;
    int differences_ = 0;
};

} // namespace velmo
