#pragma once
// Font: a TrueType font read through SDL_ttf. One file serves every pixel
// size and style (normal, bold, italic, both); the font opens a face per size
// and style as they are asked for, and caches glyph metrics and kerning.
// Characters the font lacks are drawn as its missing-glyph box, with one
// warning per character. Main thread only.

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/result.h"

struct _TTF_Font;

namespace engine {

class GlyphAtlas;

// Flags: bold and italic combine.
enum class FontStyle : uint8_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
inline FontStyle operator|(FontStyle a, FontStyle b) { return FontStyle(uint8_t(a) | uint8_t(b)); }
inline bool HasStyle(FontStyle s, FontStyle flag) { return (uint8_t(s) & uint8_t(flag)) != 0; }

// Pixels around the pen position, y up from the baseline.
struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    int advance = 0;
    bool provided = true;  // false: the font's missing-glyph box stands in
};

// A rendered glyph: white with coverage in alpha, rows top first, cropped to
// its ink. left/top place its top-left corner from the pen (y up).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<uint8_t> rgba;
};

class Font {
public:
    // Sizes are clamped to this; larger glyphs would not fit an atlas page.
    static constexpr int kMaxPixelSize = 512;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static Result<std::shared_ptr<Font>> Load(const std::string& path);
    static Result<std::shared_ptr<Font>> FromBytes(std::string bytes, std::string name);

    // <assets root>/fonts/DejaVuSans.ttf, loaded on first use. Null (with one
    // warning) when it cannot be loaded.
    static std::shared_ptr<Font> Default();
    // Replaces the default; null loads it from the assets again on next use.
    static void SetDefault(std::shared_ptr<Font> font);

    const std::string& Name() const { return name_; }

    bool HasGlyph(char32_t c);
    // Metrics of c; a character the font lacks warns once and gives the
    // metrics of the missing-glyph box.
    GlyphMetrics Glyph(char32_t c, int pixelSize, FontStyle style);
    int Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style);
    int Ascent(int pixelSize, FontStyle style);
    int Descent(int pixelSize, FontStyle style);  // negative: below the baseline
    int LineHeight(int pixelSize, FontStyle style);

    // Renders one glyph (an empty bitmap for spaces and other inkless ones).
    Result<GlyphBitmap> RenderGlyph(char32_t c, int pixelSize, FontStyle style);

    // The glyph atlas every text in this font draws from.
    GlyphAtlas& Atlas();

    static int ClampPixelSize(int pixelSize);
    size_t OpenFaceCount() const { return faces_.size(); }

private:
    struct Face {
        _TTF_Font* handle = nullptr;
        int ascent = 0, descent = 0, lineHeight = 0;
        std::unordered_map<char32_t, GlyphMetrics> glyphs;
        std::unordered_map<uint64_t, int> kerning;
        std::list<uint32_t>::iterator lru;
    };

    Font(std::string bytes, std::string name);
    Result<void> Probe();
    Face* FaceFor(int pixelSize, FontStyle style);
    Face* Open(int pixelSize, FontStyle style);
    void Close(Face& face);

    std::string bytes_;  // SDL_ttf reads the faces from here
    std::string name_;
    std::unordered_map<uint32_t, Face> faces_;
    std::list<uint32_t> lru_;  // most recent first
    uint32_t lastKey_ = UINT32_MAX;
    Face* lastFace_ = nullptr;
    std::unordered_set<char32_t> warnedMissing_;
    std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace engine
