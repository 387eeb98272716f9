/*
 * Decodes UTF-8 text and packs rendered glyphs into square texture pages, so that a whole text can
 * draw from one texture. Acquire looks for a page that already has every glyph asked for; failing
 * that, Place renders the missing ones through the font, Pack finds room and Grow enlarges the
 * page. Fill then turns the slots into texture coordinates, which fit only the texture returned
 * with them. Newly placed pixels wait in memory until Flush or Grow hands them to the texture, so
 * Flush has to run before the glyphs are drawn.
 */
#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {

// Malformed input never fails; a broken sequence becomes one U+FFFD. Each output character has one
// entry in byteOffsets, the position of its first byte. The bytes E2 82 AC build up 0x2, 0x82 and
// then 0x20AC, with a single offset for all three.
void DecodeUtf8(std::string_view text, std::u32string& out, std::vector<uint32_t>* byteOffsets) {
    out.clear();
    if (byteOffsets) byteOffsets->clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size(), i = 0;
    auto emit = [&](char32_t c, size_t at) {
        out.push_back(c);
        if (byteOffsets) byteOffsets->push_back(uint32_t(at));
    };
    while (i < n) {
        size_t start = i;
        unsigned char b = s[i++];
        if (b < 0x80) {
            emit(b, start);
            continue;
        }
        int extra;
        char32_t c;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1, c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2, c = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;  // overlong
            if (b == 0xED) hi = 0x9F;  // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3, c = b & 0x07;
            if (b == 0xF0) lo = 0x90;  // overlong
            if (b == 0xF4) hi = 0x8F;  // past U+10FFFF
        } else {
            emit(0xFFFD, start);  // stray continuation or a byte never used
            continue;
        }
        bool ok = true;
        for (int k = 0; k < extra; ++k) {
            unsigned char min = k == 0 ? lo : 0x80, max = k == 0 ? hi : 0xBF;
            // A sequence cut short by the end of the text also lands here. For E2 82 41 the result
            // is U+FFFD followed by "A", because 41 is not consumed.
            if (i >= n || s[i] < min || s[i] > max) {
                ok = false;  // the offending byte starts the next sequence
                break;
            }
            c = (c << 6) | (s[i++] & 0x3F);
        }
        emit(ok ? c : 0xFFFD, start);
    }
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    DecodeUtf8(text, out);
    return out;
}

// maxPageSize_ is computed from firstPageSize_, so it must be declared after it in the class. A
// maximum below the first size is raised to it.
GlyphAtlas::GlyphAtlas(Font& font, int firstPageSize, int maxPageSize)
    : font_(font), firstPageSize_(std::max(16, firstPageSize)), maxPageSize_(std::max(firstPageSize_, maxPageSize)) {}

GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::PageSize(int page) const {
    return page >= 0 && page < PageCount() ? pages_[size_t(page)]->size : 0;
}

std::shared_ptr<Texture> GlyphAtlas::PageTexture(int page) const {
    return page >= 0 && page < PageCount() ? pages_[size_t(page)]->texture : nullptr;
}

// A glyph present on two pages counts twice.
size_t GlyphAtlas::GlyphCount() const {
    size_t n = 0;
    for (const auto& p : pages_) n += p->glyphs.size();
    return n;
}

// Pages stand in order of age with the newest last. Dropping the first one shifts the index of
// each page after it.
GlyphAtlas::Page& GlyphAtlas::NewPage() {
    if (int(pages_.size()) >= kMaxPages) {
        // Texts drawing from the oldest page hold its texture; they move to a
        // newer page when they next rebuild.
        Log::Info("Glyph atlas of font \"" + font_.Name() + "\" is full; its oldest page is dropped.");
        pages_.erase(pages_.begin());
    }
    auto page = std::make_unique<Page>();
    page->size = firstPageSize_;
    page->pixels.assign(size_t(page->size) * size_t(page->size) * 4, 0);
    // The running number keeps texture names distinct even after pages have been dropped.
    page->texture = Texture::FromPixels(page->size, page->size, page->pixels,
                                        "glyphs " + font_.Name() + " " + std::to_string(pagesMade_++));
    pages_.push_back(std::move(page));
    return *pages_.back();
}

// True for an empty key list, so an empty text gets the newest page and no glyphs.
bool GlyphAtlas::HasAll(const Page& page, std::span<const GlyphKey> keys) const {
    for (const GlyphKey& k : keys)
        if (!page.glyphs.count(k)) return false;
    return true;
}

std::shared_ptr<Texture> GlyphAtlas::Acquire(std::span<const GlyphKey> keys, std::vector<AtlasGlyph>& out) {
    if (pages_.empty()) NewPage();
    for (auto it = pages_.rbegin(); it != pages_.rend(); ++it)
        if (HasAll(**it, keys)) return Fill(**it, keys, out);
    // The first round adds to the newest page, the second to a new one. Glyphs placed before a
    // round fails stay on their page, and the whole text is placed again on the next, since its
    // glyphs must share one texture.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Page& page = *pages_.back();
        bool wasEmpty = page.glyphs.empty();
        bool ok = true;
        for (const GlyphKey& k : keys)
            if (!page.glyphs.count(k) && !Place(page, k)) {
                ok = false;
                break;
            }
        if (ok) return Fill(page, keys, out);
        if (wasEmpty) break;  // a fresh page would do no better
        if (attempt == 0) NewPage();
    }
    Log::Warning("The glyphs of one text in font \"" + font_.Name() +
                 "\" do not fit one atlas page; some are left out. Use fewer sizes or shorter texts.");
    return Fill(*pages_.back(), keys, out);
}

// Returns false only when the page is at its largest and has no room. Inkless, failed and
// oversized glyphs are recorded without pixels and count as done, so they are not rendered again
// for this page.
bool GlyphAtlas::Place(Page& page, const GlyphKey& key) {
    Slot slot;
    slot.advance = font_.Glyph(key.codepoint, key.pixelSize, key.style).advance;
    auto bitmap = font_.RenderGlyph(key.codepoint, key.pixelSize, key.style);
    ++renders_;
    if (!bitmap || bitmap->width == 0) {
        page.glyphs.emplace(key, slot);
        return true;
    }
    const GlyphBitmap& b = *bitmap;
    slot.width = b.width, slot.height = b.height, slot.left = b.left, slot.top = b.top;
    // The first glyph on a shelf starts at kPadding and needs the same gap after it, hence the
    // padding on both sides.
    if (b.width + 2 * kPadding > maxPageSize_ || b.height + 2 * kPadding > maxPageSize_) {
        if (warnedTooLarge_.insert(key).second)
            Log::Warning("A glyph of font \"" + font_.Name() + "\" at size " + std::to_string(key.pixelSize) +
                         " is larger than an atlas page; it is left out.");
        slot.placed = false;
        page.glyphs.emplace(key, slot);
        return true;
    }
    int x = 0, y = 0;
    // Slots found before a growth stay valid, as the old pixels keep their place in the top left
    // corner. The copy below must use the page size as it is after this loop.
    while (!Pack(page, b.width + kPadding, b.height + kPadding, x, y)) {
        if (page.size >= maxPageSize_) return false;
        Grow(page);
    }
    for (int row = 0; row < b.height; ++row)
        std::memcpy(&page.pixels[(size_t(y + row) * size_t(page.size) + size_t(x)) * 4],
                    &b.rgba[size_t(row) * size_t(b.width) * 4], size_t(b.width) * 4);
    slot.x = x, slot.y = y;
    page.glyphs.emplace(key, slot);
    page.dirty = true;
    return true;
}

// Tries a snug shelf, then a new shelf, then any shelf with room. A glyph 10 high takes a shelf of
// 18 but passes over one of 24 while a new shelf still fits. On failure the page, x and y are
// unchanged.
bool GlyphAtlas::Pack(Page& page, int width, int height, int& x, int& y) {
    auto fits = [&](const Shelf& s) { return s.height >= height && s.x + width <= page.size; };
    int best = -1;
    // Prefer a shelf not much taller than the glyph, so rows stay dense.
    for (int i = 0; i < int(page.shelves.size()); ++i) {
        const Shelf& s = page.shelves[size_t(i)];
        if (fits(s) && s.height <= height * 2 && (best < 0 || s.height < page.shelves[size_t(best)].height)) best = i;
    }
    if (best < 0 && page.nextShelfY + height <= page.size) {
        page.shelves.push_back({page.nextShelfY, height, kPadding});
        page.nextShelfY += height;
        best = int(page.shelves.size()) - 1;
    }
    for (int i = 0; best < 0 && i < int(page.shelves.size()); ++i)
        if (fits(page.shelves[size_t(i)])) best = i;
    if (best < 0) return false;
    Shelf& s = page.shelves[size_t(best)];
    x = s.x, y = s.y;
    s.x += width;
    return true;
}

void GlyphAtlas::Grow(Page& page) {
    // Meshes built so far keep the old texture: give it every glyph placed.
    if (page.dirty) Commit(page);
    int size = std::min(page.size * 2, maxPageSize_);
    std::vector<uint8_t> pixels(size_t(size) * size_t(size) * 4, 0);
    // Rows are copied one by one because the row length differs between the two buffers.
    for (int row = 0; row < page.size; ++row)
        std::memcpy(&pixels[size_t(row) * size_t(size) * 4], &page.pixels[size_t(row) * size_t(page.size) * 4],
                    size_t(page.size) * 4);
    page.size = size;
    page.pixels = std::move(pixels);
    // A new texture is made rather than the old one resized: meshes built earlier hold coordinates
    // for the old size. It already has all pixels, so the page is no longer dirty.
    page.texture = Texture::FromPixels(size, size, page.pixels, page.texture->Name());
    page.dirty = false;
}

void GlyphAtlas::Commit(Page& page) {
    page.texture->SetPixels(page.size, page.size, page.pixels);
    page.dirty = false;
}

void GlyphAtlas::Flush() {
    for (auto& p : pages_)
        if (p->dirty) Commit(*p);
}

std::shared_ptr<Texture> GlyphAtlas::Fill(Page& page, std::span<const GlyphKey> keys, std::vector<AtlasGlyph>& out) {
    out.resize(keys.size());
    float inv = 1.0f / float(page.size);
    for (size_t i = 0; i < keys.size(); ++i) {
        AtlasGlyph& g = out[i];
        auto it = page.glyphs.find(keys[i]);
        // Reached when Acquire gave up on fitting the whole text; the entry stays in out, so its
        // indices still match keys.
        if (it == page.glyphs.end()) {
            g = AtlasGlyph{};
            g.placed = false;
            continue;
        }
        const Slot& s = it->second;
        // Pixel rows run downwards and v runs upwards, hence the subtraction from 1. On a 256
        // page, a slot at x 64, y 32, 16 wide and 24 high gives 0.25, 0.78125, 0.3125, 0.875.
        g.uv = {float(s.x) * inv, 1.0f - float(s.y + s.height) * inv, float(s.x + s.width) * inv,
                1.0f - float(s.y) * inv};
        g.left = s.left, g.top = s.top, g.width = s.width, g.height = s.height;
        g.advance = s.advance;
        g.placed = s.placed;
    }
    return page.texture;
}

}  // namespace engine
