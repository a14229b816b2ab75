#pragma once
#include "engine/core/Asset.h"
#include "engine/ui/Glyph.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace velmo {

struct LoadContext;

// A TrueType/OpenType font for text labels, drawn through SDL_ttf at any size (quarter-pixel steps).
// Loaded from a ".ttf"/".otf" resource as it is, or from a JSON {"type": "Font", "file": "X.ttf",
// "bold": "Fonts/X-Bold", "italic": ..., "fallbacks": ["Fonts/Misaki"], "antialiasing": true} beside the
// file. Bold and italic use the given faces, else SDL_ttf's synthetic styles; characters the font lacks
// come from the first fallback that has them. Without antialiasing glyphs are hinted for pixel fonts
// and drawn fully on or off. Rasterised glyphs stay cached for the run.
class Font : public Asset {
public:
    enum Style { Regular = 0, Bold = 1, Italic = 2 };
    static constexpr size_t MAX_FILE_BYTES = 64u << 20;
    static constexpr float MIN_SIZE = 1, MAX_SIZE = 512;

    struct Metrics {
        float ascent = 0;  // above the baseline
        float descent = 0; // below it, negative
        float height = 0;  // ascent - descent
        float lineSkip = 0;
    };

    std::string file;
    std::shared_ptr<Font> bold;
    std::shared_ptr<Font> italic;
    std::vector<std::shared_ptr<Font>> fallbacks;
    bool antialiasing = true;

    template <class V> void Fields(V& v) {
        Asset::Fields(v);
        v("file", file);
        v("bold", bold);
        v("italic", italic);
        v("fallbacks", fallbacks);
        v("antialiasing", antialiasing);
    }

    Font();
    ~Font() override;
    void OnLoaded(LoadContext& ctx) override;
    // Null with `error` set when the file is missing, too large or not a font.
    static std::shared_ptr<Font> LoadFile(const std::filesystem::path& path, std::string& error);
    bool LoadBytes(std::vector<uint8_t> bytes, std::string& error);

    Metrics MetricsAt(float size, int style = Regular);
    // The glyph of `codepoint` at this size and style: from this font, else a fallback that has it, else
    // this font's missing-glyph box. Pointers stay valid for the font's life.
    const Glyph* GetGlyph(uint32_t codepoint, float size, int style = Regular);
    // Kerning between two glyphs of the same face and size, in pixels.
    float Kerning(const Glyph& left, const Glyph& right, float size, int style = Regular);
    bool HasGlyph(uint32_t codepoint);
    // Rasterised glyphs held (for tests and benchmarks).
    size_t CachedGlyphCount() const { return glyphs_.size(); }

    static int SizeKey(float size);

private:
    _TTF_Font* Face(int sizeKey, int style);
    // The font that draws `style` (a real bold face, or this one) and the style bits left to synthesise.
    Font& StyledFont(int style, int& synth);
    std::unique_ptr<Glyph> Rasterise(_TTF_Font* face, uint32_t codepoint);

    std::shared_ptr<std::vector<uint8_t>> bytes_;
    std::map<int, _TTF_Font*> faces_;
    std::unordered_map<uint64_t, std::unique_ptr<Glyph>> glyphs_;
};

} // namespace velmo
