#pragma once
// GlyphAtlas: the glyphs of one font, rendered white on transparent and
// packed in rows into RGBA page textures. A page starts small and doubles
// up to the maximum size; a full page is followed by a new one. Every size
// and style of the font shares the pages, so a text mixing bold and sized
// runs still draws from a single texture (a graphic has one).
//
// Glyph pixels never move once placed. A page that grows gets a new Texture
// object; meshes built against the old one keep drawing from it correctly.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine {

class Texture;

// UTF-8 to code points. Each malformed sequence (stray or missing
// continuation bytes, overlong forms, surrogates, values past U+10FFFF)
// becomes one U+FFFD. byteOffsets, when given, gets the first byte of each.
void DecodeUtf8(std::string_view text, std::u32string& out, std::vector<uint32_t>* byteOffsets = nullptr);
std::u32string DecodeUtf8(std::string_view text);

struct GlyphKey {
    char32_t codepoint = 0;
    int pixelSize = 0;
    FontStyle style = FontStyle::Normal;
    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const noexcept {
        return std::hash<uint64_t>{}((uint64_t(k.codepoint) << 16) ^ (uint64_t(k.pixelSize) << 2) ^
                                     uint64_t(k.style));
    }
};

// Where a glyph is drawn from and how its quad sits from the pen (pixels).
struct AtlasGlyph {
    Vec4 uv;                    // xMin, yMin, xMax, yMax in [0, 1], v from the bottom
    int left = 0, top = 0;      // quad's top-left corner from the pen, y up
    int width = 0, height = 0;  // zero: nothing to draw (a space)
    int advance = 0;
    bool placed = true;         // false: too large for a page, left out
};

class GlyphAtlas {
public:
    static constexpr int kFirstPageSize = 256;
    static constexpr int kMaxPageSize = 2048;
    static constexpr int kMaxPages = 8;
    static constexpr int kPadding = 1;  // keeps filtering from bleeding between glyphs

    explicit GlyphAtlas(Font& font, int firstPageSize = kFirstPageSize, int maxPageSize = kMaxPageSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Puts every key on one page, rendering the glyphs it lacks, and fills
    // out[i] for keys[i]. Returns that page's texture, which the UVs refer
    // to. Call Flush before drawing with it.
    std::shared_ptr<Texture> Acquire(std::span<const GlyphKey> keys, std::vector<AtlasGlyph>& out);
    // Hands newly placed glyph pixels to the page textures.
    void Flush();

    int PageCount() const { return int(pages_.size()); }
    int PageSize(int page) const;
    std::shared_ptr<Texture> PageTexture(int page) const;
    size_t GlyphCount() const;
    // Times any glyph was rendered (a page reuses what it has).
    size_t RenderCount() const { return renders_; }

private:
    struct Slot {
        int x = 0, y = 0;  // pixels, rows from the top
        int width = 0, height = 0;
        int left = 0, top = 0, advance = 0;
        bool placed = true;
    };
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        int size = 0;
        std::vector<uint8_t> pixels;
        std::shared_ptr<Texture> texture;
        bool dirty = false;
        std::vector<Shelf> shelves;
        int nextShelfY = kPadding;
        std::unordered_map<GlyphKey, Slot, GlyphKeyHash> glyphs;
    };

    Page& NewPage();
    bool Place(Page& page, const GlyphKey& key);
    bool Pack(Page& page, int width, int height, int& x, int& y);
    void Grow(Page& page);
    void Commit(Page& page);
    bool HasAll(const Page& page, std::span<const GlyphKey> keys) const;
    std::shared_ptr<Texture> Fill(Page& page, std::span<const GlyphKey> keys, std::vector<AtlasGlyph>& out);

    Font& font_;
    int firstPageSize_, maxPageSize_;
    std::vector<std::unique_ptr<Page>> pages_;
    int pagesMade_ = 0;
    size_t renders_ = 0;
    std::unordered_set<GlyphKey, GlyphKeyHash> warnedTooLarge_;
};

}  // namespace engine
