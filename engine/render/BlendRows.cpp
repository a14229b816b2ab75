#include "engine/render/BlendRows.h"

#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#elif defined(__ARM_NEON)
#include <arm_neon.h>
#endif

namespace velmo {

namespace {

// Every channel of n texels times its factor / 256 (a tint's or a fade's factors, as Blend::Tint and
// Blend::Fade round them): (c * m) >> 8.
inline void ModulateRow(const uint32_t* s, uint32_t* out, int n, const Blend::Tint& t) {
    int i = 0;
#if defined(__SSE2__)
    // Channels widened to 16 bits: c * m stays below 65,536, so the low half of the product is exact.
    const __m128i zero = _mm_setzero_si128();
    const __m128i factors =
        _mm_setr_epi16(static_cast<short>(t.mb), static_cast<short>(t.mg), static_cast<short>(t.mr),
                       static_cast<short>(t.ma), static_cast<short>(t.mb), static_cast<short>(t.mg),
                       static_cast<short>(t.mr), static_cast<short>(t.ma));
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), factors), 8);
        const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), factors), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(lo, hi));
    }
#elif defined(__ARM_NEON)
    // The same: channels widened to 16 bits (a factor of 256 does not fit a byte), the high byte of c * m.
    const uint16_t f[8] = {static_cast<uint16_t>(t.mb), static_cast<uint16_t>(t.mg),
                           static_cast<uint16_t>(t.mr), static_cast<uint16_t>(t.ma),
                           static_cast<uint16_t>(t.mb), static_cast<uint16_t>(t.mg),
                           static_cast<uint16_t>(t.mr), static_cast<uint16_t>(t.ma)};
    const uint16x8_t factors = vld1q_u16(f);
    for (; i + 4 <= n; i += 4) {
        const uint8x16_t v = vreinterpretq_u8_u32(vld1q_u32(s + i));
        const uint8x8_t lo = vshrn_n_u16(vmulq_u16(vmovl_u8(vget_low_u8(v)), factors), 8);
        const uint8x8_t hi = vshrn_n_u16(vmulq_u16(vmovl_u8(vget_high_u8(v)), factors), 8);
        vst1q_u32(out + i, vreinterpretq_u32_u8(vcombine_u8(lo, hi)));
    }
#endif
    for (; i < n; ++i)
        out[i] = t(s[i]);
}

// Blend::Over along a row, four pixels a step.
inline void OverRow(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
#if defined(__SSE2__)
    // Per channel exactly as Blend::ScaleInv rounds (t = c * inv; (t + 128 + (t >> 8)) >> 8, which stays
    // within 16 bits), then the same 32-bit add; a clear source leaves the pixel alone.
    const __m128i zero = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(0x80);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i opaqueAlpha = _mm_set1_epi32(255);
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i a32 = _mm_srli_epi32(sv, 24);
        const __m128i clear = _mm_cmpeq_epi32(a32, zero);
        const int clearMask = _mm_movemask_epi8(clear);
        if (clearMask == 0xFFFF) continue;
        if (clearMask == 0 && _mm_movemask_epi8(_mm_cmpeq_epi32(a32, opaqueAlpha)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), sv);
            continue;
        }
        const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
        const __m128i invLo = _mm_sub_epi16(full, _mm_unpacklo_epi32(a16, a16));
        const __m128i invHi = _mm_sub_epi16(full, _mm_unpackhi_epi32(a16, a16));
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), invLo);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), invHi);
        lo = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(lo, half), _mm_srli_epi16(lo, 8)), 8);
        hi = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(hi, half), _mm_srli_epi16(hi, 8)), 8);
        const __m128i over = _mm_add_epi32(sv, _mm_packus_epi16(lo, hi));
        const __m128i out = _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, over));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#elif defined(__ARM_NEON)
    // The same arithmetic: t = c * (255 - a) by a widening byte multiply, and vraddhn's (t + (t >> 8) + 128)
    // >> 8 is Blend::ScaleInv's rounding (the sum stays within 16 bits). Only intrinsics that 32-bit ARM
    // has too.
    for (; i + 4 <= n; i += 4) {
        const uint32x4_t sv = vld1q_u32(s + i);
        const uint32x4_t a32 = vshrq_n_u32(sv, 24);
        // The four alphas side by side in one 64-bit word: 0 when all are clear, all 0xFF when all opaque.
        const uint64_t alphas = vget_lane_u64(vreinterpret_u64_u16(vmovn_u32(a32)), 0);
        if (alphas == 0) continue;
        if (alphas == 0x00FF00FF00FF00FFull) {
            vst1q_u32(d + i, sv);
            continue;
        }
        const uint32x4_t dv = vld1q_u32(d + i);
        const uint8x16_t inv = vmvnq_u8(vreinterpretq_u8_u32(vmulq_n_u32(a32, 0x01010101u))); // 255 - a
        const uint8x16_t d8 = vreinterpretq_u8_u32(dv);
        const uint16x8_t lo = vmull_u8(vget_low_u8(d8), vget_low_u8(inv));
        const uint16x8_t hi = vmull_u8(vget_high_u8(d8), vget_high_u8(inv));
        const uint8x16_t scaled =
            vcombine_u8(vraddhn_u16(lo, vshrq_n_u16(lo, 8)), vraddhn_u16(hi, vshrq_n_u16(hi, 8)));
        const uint32x4_t over = vaddq_u32(sv, vreinterpretq_u32_u8(scaled));
        vst1q_u32(d + i, vbslq_u32(vceqq_u32(a32, vdupq_n_u32(0)), dv, over));
    }
#endif
    for (; i < n; ++i)
        Blend::Over(d[i], s[i]);
}

#if defined(__GNUC__) && defined(__x86_64__) && defined(__SSE2__)
#define VELMO_BLEND_AVX2 1
// OverRow eight pixels a step, for processors that have AVX2 (the same arithmetic in each 128-bit half).
__attribute__((target("avx2"))) void OverRowAvx2(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    const __m256i zero = _mm256_setzero_si256();
    const __m256i half = _mm256_set1_epi16(0x80);
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i opaqueAlpha = _mm256_set1_epi32(255);
    for (; i + 8 <= n; i += 8) {
        const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i a32 = _mm256_srli_epi32(sv, 24);
        const __m256i clear = _mm256_cmpeq_epi32(a32, zero);
        const int clearMask = _mm256_movemask_epi8(clear);
        if (clearMask == -1) continue;
        if (clearMask == 0 && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a32, opaqueAlpha)) == -1) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), sv);
            continue;
        }
        const __m256i dv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d + i));
        const __m256i a16 = _mm256_or_si256(a32, _mm256_slli_epi32(a32, 16));
        const __m256i invLo = _mm256_sub_epi16(full, _mm256_unpacklo_epi32(a16, a16));
        const __m256i invHi = _mm256_sub_epi16(full, _mm256_unpackhi_epi32(a16, a16));
        __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(dv, zero), invLo);
        __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(dv, zero), invHi);
        lo = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(lo, half), _mm256_srli_epi16(lo, 8)), 8);
        hi = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(hi, half), _mm256_srli_epi16(hi, 8)), 8);
        const __m256i over = _mm256_add_epi32(sv, _mm256_packus_epi16(lo, hi));
        const __m256i out = _mm256_or_si256(_mm256_and_si256(clear, dv), _mm256_andnot_si256(clear, over));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + i), out);
    }
    OverRow(d + i, s + i, n - i);
}
#endif

// Eight pixels a step where the processor can (unless turned off, to hold the two against each other).
std::atomic<bool> g_wide{[] {
#if defined(VELMO_BLEND_AVX2)
    return __builtin_cpu_supports("avx2") != 0;
#else
    return false;
#endif
}()};

} // namespace

void BlendRows::Modulate(const uint32_t* s, uint32_t* out, int n, const Blend::Tint& t) {
    ModulateRow(s, out, n, t);
}

void BlendRows::Over(uint32_t* d, const uint32_t* s, int n) {
#if defined(VELMO_BLEND_AVX2)
    if (g_wide.load(std::memory_order_relaxed)) return OverRowAvx2(d, s, n);
#endif
    OverRow(d, s, n);
}

bool BlendRows::SetWideVectors(bool on) {
#if defined(VELMO_BLEND_AVX2)
    if (on && !__builtin_cpu_supports("avx2")) return false;
#else
    if (on) return false;
#endif
    g_wide = on;
    return true;
}

bool BlendRows::WideVectors() {
    return g_wide;
}

} // namespace velmo
