#include "engine/ui/Font.h"

#include "engine/core/ContentError.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace velmo {

namespace fs = std::filesystem;

namespace {

// SDL_ttf sizes are whole points; at 18 dpi a point is a quarter pixel.
constexpr unsigned QUARTER_DPI = 18;

bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    return TTF_Init() == 0;
}

bool ReadFile(const fs::path& path, std::vector<uint8_t>& out, std::string& error) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec) {
        error = "cannot read font '" + path.filename().string() + "'";
        return false;
    }
    if (size > Font::MAX_FILE_BYTES) {
        error = "font '" + path.filename().string() + "' is too large";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    out.resize(static_cast<size_t>(size));
    if (!in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
        error = "cannot read font '" + path.filename().string() + "'";
        return false;
    }
    return true;
}

bool IsBlank(uint32_t cp) {
    return cp == ' ' || cp == 0xA0 || cp == 0x3000 || cp == '\t' || cp < 0x20 ||
           (cp >= 0x2000 && cp <= 0x200B);
}

} // namespace

Font::Font() = default;

Font::~Font() {
    if (TTF_WasInit())
        for (auto& [k, f] : faces_)
            TTF_CloseFont(f);
}

int Font::SizeKey(float size) {
    return static_cast<int>(std::lround(std::clamp(size, MIN_SIZE, MAX_SIZE) * 4.0f));
}

bool Font::LoadBytes(std::vector<uint8_t> bytes, std::string& error) {
    if (!EnsureTtf()) {
        error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
        return false;
    }
    bytes_ = std::make_shared<std::vector<uint8_t>>(std::move(bytes));
    // Open once to reject what is not a font now rather than at the first draw.
    if (!Face(SizeKey(12), Regular)) {
        error = std::string("not a font: ") + TTF_GetError();
        bytes_.reset();
        return false;
    }
    return true;
}

std::shared_ptr<Font> Font::LoadFile(const fs::path& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes, error)) return nullptr;
    auto font = std::make_shared<Font>();
    if (!font->LoadBytes(std::move(bytes), error)) {
        error = path.filename().string() + ": " + error;
        return nullptr;
    }
    return font;
}

void Font::OnLoaded(LoadContext& ctx) {
    const std::string where = ctx.file;
    const fs::path ext = fs::path(file).extension();
    if (file.empty() || !Resources::IsSafePath(file) || (ext != ".ttf" && ext != ".otf"))
        throw ContentError(where + ": field 'file' must name a .ttf or .otf file beside it, got '" + file +
                           "'");
    if (!ctx.resources) throw ContentError(where + ": resources are not available here");
    std::string rel = ctx.file;
    const std::string prefix = "Resources/";
    if (rel.rfind(prefix, 0) == 0) rel = rel.substr(prefix.size());
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFile(ctx.resources->Root() / fs::path(rel).parent_path() / file, bytes, error) ||
        !LoadBytes(std::move(bytes), error))
        throw ContentError(where + ": " + error);
}

_TTF_Font* Font::Face(int sizeKey, int style) {
    const int key = sizeKey * 4 + style;
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    if (!bytes_) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
    TTF_Font* f = rw ? TTF_OpenFontDPIRW(rw, 1, sizeKey, QUARTER_DPI, QUARTER_DPI) : nullptr;
    if (!f) return nullptr;
    int ttfStyle = TTF_STYLE_NORMAL;
    if (style & Bold) ttfStyle |= TTF_STYLE_BOLD;
    if (style & Italic) ttfStyle |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(f, ttfStyle);
    TTF_SetFontHinting(f, antialiasing ? TTF_HINTING_LIGHT : TTF_HINTING_MONO);
    faces_[key] = f;
    return f;
}

Font& Font::StyledFont(int style, int& synth) {
    synth = style;
    Font* f = this;
    if ((style & Bold) && bold && bold.get() != this) {
        f = bold.get();
        synth &= ~Bold;
    }
    if ((style & Italic) && italic && italic.get() != this && f == this) {
        f = italic.get();
        synth &= ~Italic;
    }
    return *f;
}

Font::Metrics Font::MetricsAt(float size, int style) {
    int synth;
    Font& f = StyledFont(style, synth);
    Metrics m;
    TTF_Font* face = f.Face(SizeKey(size), synth);
    if (!face) return m;
    m.ascent = static_cast<float>(TTF_FontAscent(face));
    m.descent = static_cast<float>(TTF_FontDescent(face));
    m.height = m.ascent - m.descent;
    m.lineSkip = static_cast<float>(TTF_FontLineSkip(face));
    return m;
}

bool Font::HasGlyph(uint32_t codepoint) {
    TTF_Font* face = Face(SizeKey(12), Regular);
    return face && TTF_GlyphIsProvided32(face, codepoint);
}

const Glyph* Font::GetGlyph(uint32_t codepoint, float size, int style) {
    const int sk = SizeKey(size);
    const uint64_t key = static_cast<uint64_t>(codepoint) | (static_cast<uint64_t>(style & 3) << 32) |
                         (static_cast<uint64_t>(sk) << 34);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.get();
    int synth;
    Font* owner = &StyledFont(style, synth);
    if (!owner->HasGlyph(codepoint) && !IsBlank(codepoint)) {
        for (auto& fb : fallbacks)
            if (fb && fb.get() != this && fb->HasGlyph(codepoint)) {
                owner = &fb->StyledFont(style, synth);
                break;
            }
    }
    TTF_Font* face = owner->Face(sk, synth);
    std::unique_ptr<Glyph> g = face ? owner->Rasterise(face, codepoint) : std::make_unique<Glyph>();
    g->codepoint = codepoint;
    g->face = face;
    const Glyph* out = g.get();
    glyphs_[key] = std::move(g);
    return out;
}

std::unique_ptr<Glyph> Font::Rasterise(TTF_Font* face, uint32_t cp) {
    auto g = std::make_unique<Glyph>();
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(face, cp, &minx, &maxx, &miny, &maxy, &advance) == 0)
        g->advance = static_cast<float>(advance);
    if (IsBlank(cp)) return g;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s =
        antialiasing ? TTF_RenderGlyph32_Blended(face, cp, white) : TTF_RenderGlyph32_Solid(face, cp, white);
    if (!s) return g;
    SDL_LockSurface(s);
    const int w = s->w, h = s->h;
    std::vector<uint8_t> cov(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            uint8_t c;
            if (s->format->BytesPerPixel == 4)
                c = static_cast<uint8_t>(reinterpret_cast<const uint32_t*>(row)[x] >> s->format->Ashift);
            else
                c = row[x] ? 255 : 0;
            cov[static_cast<size_t>(y) * w + x] = c;
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (cov[static_cast<size_t>(y) * w + x]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return g;
    g->width = x1 - x0 + 1;
    g->height = y1 - y0 + 1;
    // The surface starts at the pen, or at the ink when it reaches left of the pen.
    g->left = x0 + std::min(0, minx);
    g->top = TTF_FontAscent(face) - y0;
    g->coverage.resize(static_cast<size_t>(g->width) * g->height);
    for (int y = 0; y < g->height; ++y) {
        int run = -1;
        for (int x = 0; x <= g->width; ++x) {
            const uint8_t c = x < g->width ? cov[static_cast<size_t>(y + y0) * w + x + x0] : 0;
            if (x < g->width) g->coverage[static_cast<size_t>(y) * g->width + x] = c;
            if (c && run < 0) run = x;
            if (!c && run >= 0) {
                g->spans.push_back(
                    {static_cast<uint16_t>(y), static_cast<uint16_t>(run), static_cast<uint16_t>(x)});
                run = -1;
            }
        }
    }
    return g;
}

float Font::Kerning(const Glyph& left, const Glyph& right, float size, int style) {
    if (!left.face || left.face != right.face) return 0;
    (void)size;
    (void)style;
    auto* face = static_cast<TTF_Font*>(const_cast<void*>(left.face));
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, left.codepoint, right.codepoint));
}

} // namespace velmo
