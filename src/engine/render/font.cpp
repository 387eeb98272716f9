/*
 * Turns the bytes of one font file into glyph metrics, kerning and cropped glyph bitmaps. Fonts
 * come from Load, FromBytes or Default, and FromBytes has Probe open a first face, so a Font that
 * is handed out has been opened at least once. Later queries go through FaceFor, which finds or
 * opens the face for a size and style and keeps the open faces in order of use. Opening a face can
 * close the least recently used one, so a Face pointer is not to be kept across calls for other
 * sizes or styles.
 */
#include "engine/render/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>

#include "engine/assets/file_system.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Faces are cheap to reopen from memory; this bounds what best-fit searches
// over many sizes leave open.
constexpr size_t kMaxOpenFaces = 32;

// A failed TTF_Init leaves ready false, so the next font to load tries again; after one success
// this returns at once.
Result<void> EnsureTtf() {
    static bool ready = false;
    if (ready) return {};
    if (TTF_Init() != 0) return Fail(std::string("the font library did not start: ") + TTF_GetError());
    ready = true;
    return {};
}

// The style fills the low two bits, so neighbouring sizes cannot collide: 16 normal is 64, 16 with
// both styles is 67 and 17 normal is 68. With sizes capped at kMaxPixelSize no key reaches
// UINT32_MAX, which lastKey_ holds when there is no last face.
uint32_t FaceKey(int pixelSize, FontStyle style) { return (uint32_t(pixelSize) << 2) | uint32_t(style); }

int TtfStyle(FontStyle style) {
    return (HasStyle(style, FontStyle::Bold) ? TTF_STYLE_BOLD : 0) |
           (HasStyle(style, FontStyle::Italic) ? TTF_STYLE_ITALIC : 0);
}

std::string CodeName(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
    return buf;
}

// "fonts/DejaVuSans.ttf" gives "DejaVuSans". A name whose only dot comes first, such as ".ttf", is
// kept whole rather than cut to nothing.
std::string StemOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

struct DefaultState {
    std::shared_ptr<Font> font;
    // Remembers a failed load, so Default does not read the disk and warn again for each text;
    // SetDefault clears it.
    bool failed = false;
};
DefaultState& Defaults() {
    static DefaultState state;
    return state;
}

}  // namespace

Font::Font(std::string bytes, std::string name) : bytes_(std::move(bytes)), name_(std::move(name)) {}

Font::~Font() {
    // The atlas holds a reference to this font, so it goes first. The faces are closed here, in
    // the body, because bytes_ must still exist while SDL_ttf lets go of them.
    atlas_.reset();
    for (auto& [key, face] : faces_) Close(face);
}

Result<std::shared_ptr<Font>> Font::Load(const std::string& path) {
    auto bytes = FileSystem::ReadAll(path);
    if (!bytes) {
        Log::Warning("Font \"" + path + "\" could not be read: " + bytes.Reason());
        return Fail("font \"" + path + "\" could not be read: " + bytes.Reason());
    }
    return FromBytes(std::move(bytes).Value(), StemOf(path));
}

Result<std::shared_ptr<Font>> Font::FromBytes(std::string bytes, std::string name) {
    if (auto ttf = EnsureTtf(); !ttf) {
        Log::Warning("Font \"" + name + "\" could not be loaded: " + ttf.Reason());
        return Fail("font \"" + name + "\" could not be loaded: " + ttf.Reason());
    }
    // Atlas pages are textures; making one now sets up the texture registry
    // before any font, so it outlives fonts kept in statics until exit.
    Texture::White();
    // The constructor is private, which rules out make_shared. Both arguments are moved from here
    // on, so the messages below read font->name_.
    std::shared_ptr<Font> font(new Font(std::move(bytes), std::move(name)));
    if (auto probed = font->Probe(); !probed) {
        Log::Warning("Font \"" + font->name_ + "\" is not a usable font file: " + probed.Reason());
        return Fail("font \"" + font->name_ + "\" is not a usable font file: " + probed.Reason());
    }
    return font;
}

Result<void> Font::Probe() {
    if (bytes_.empty()) return Fail("the file is empty");
    if (!Open(16, FontStyle::Normal)) return Fail(TTF_GetError());
    return {};
}

std::shared_ptr<Font> Font::Default() {
    DefaultState& d = Defaults();
    if (d.font || d.failed) return d.font;
    std::string path = Paths::AssetsRoot() + "/fonts/DejaVuSans.ttf";
    auto loaded = Load(path);
    if (!loaded) {
        d.failed = true;
        Log::Warning("The default font is missing (" + loaded.Reason() + "); texts without a font draw nothing.");
        return nullptr;
    }
    d.font = std::move(loaded).Value();
    return d.font;
}

void Font::SetDefault(std::shared_ptr<Font> font) {
    Defaults().font = std::move(font);
    Defaults().failed = false;
}

int Font::ClampPixelSize(int pixelSize) { return std::clamp(pixelSize, 1, kMaxPixelSize); }

Font::Face* Font::Open(int pixelSize, FontStyle style) {
    // This wraps bytes_ without copying it, so the string must stay unchanged for as long as any
    // face is open.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), int(bytes_.size()));
    if (!rw) return nullptr;
    // The 1 hands rw over to SDL_ttf, which frees it with the font and also when opening fails.
    TTF_Font* handle = TTF_OpenFontRW(rw, 1, pixelSize);
    if (!handle) return nullptr;
    TTF_SetFontStyle(handle, TtfStyle(style));
    // Eviction also discards the face's cached metrics and kerning, and the last-face shortcut is
    // reset because it may point at the erased entry.
    if (faces_.size() >= kMaxOpenFaces) {
        uint32_t oldest = lru_.back();
        Close(faces_.at(oldest));
        faces_.erase(oldest);
        lastFace_ = nullptr, lastKey_ = UINT32_MAX;
    }
    uint32_t key = FaceKey(pixelSize, style);
    // The key must not be open already, or the old handle would be overwritten and its list entry
    // orphaned. FaceFor looks it up first, and Probe runs on a font with no faces. Map elements
    // keep their address when the table grows, so the returned pointer survives later insertions.
    Face& face = faces_[key];
    face.handle = handle;
    face.ascent = TTF_FontAscent(handle);
    face.descent = TTF_FontDescent(handle);
    face.lineHeight = TTF_FontLineSkip(handle);
    lru_.push_front(key);
    face.lru = lru_.begin();
    return &face;
}

// Takes the face out of lru_ but leaves it in faces_, so the destructor can call this while
// looping over the map; Open erases the map entry itself.
void Font::Close(Face& face) {
    if (face.handle) TTF_CloseFont(face.handle);
    face.handle = nullptr;
    lru_.erase(face.lru);
}

Font::Face* Font::FaceFor(int pixelSize, FontStyle style) {
    pixelSize = ClampPixelSize(pixelSize);
    uint32_t key = FaceKey(pixelSize, style);
    // The last face is already at the front of lru_, so the shortcut needs no reordering.
    if (key == lastKey_ && lastFace_) return lastFace_;
    Face* face = nullptr;
    if (auto it = faces_.find(key); it != faces_.end()) {
        face = &it->second;
        // Splicing moves the node without invalidating the iterator stored in the face.
        lru_.splice(lru_.begin(), lru_, face->lru);
    } else {
        face = Open(pixelSize, style);
        if (!face) {
            Log::Warning("Font \"" + name_ + "\" could not open size " + std::to_string(pixelSize) + ": " +
                         TTF_GetError());
            return nullptr;
        }
    }
    lastKey_ = key, lastFace_ = face;
    return face;
}

// Which characters a font covers does not depend on size or style, so one fixed face answers for
// all. Nothing is logged here, unlike in Glyph.
bool Font::HasGlyph(char32_t c) {
    Face* face = FaceFor(16, FontStyle::Normal);
    return face && TTF_GlyphIsProvided32(face->handle, c) != 0;
}

GlyphMetrics Font::Glyph(char32_t c, int pixelSize, FontStyle style) {
    static const GlyphMetrics kNone{0, 0, 0, 0, 0, false};
    Face* face = FaceFor(pixelSize, style);
    if (!face) return kNone;
    auto [it, inserted] = face->glyphs.try_emplace(c);
    GlyphMetrics& m = it->second;
    // Failed lookups are cached too, as kNone, so SDL_ttf is asked once per character for as long
    // as the face stays open.
    if (!inserted) return m;
    m.provided = TTF_GlyphIsProvided32(face->handle, c) != 0;
    if (TTF_GlyphMetrics32(face->handle, c, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) m = kNone;
    if (!m.provided && warnedMissing_.insert(c).second)
        Log::Warning("Font \"" + name_ + "\" has no glyph for " + CodeName(c) +
                     "; its missing-glyph box is drawn instead.");
    return m;
}

int Font::Kerning(char32_t left, char32_t right, int pixelSize, FontStyle style) {
    Face* face = FaceFor(pixelSize, style);
    if (!face) return 0;
    // The pair is ordered: left takes the high 32 bits, so "AV" and "VA" have separate entries.
    uint64_t key = (uint64_t(left) << 32) | uint64_t(right);
    auto [it, inserted] = face->kerning.try_emplace(key, 0);
    if (inserted) it->second = TTF_GetFontKerningSizeGlyphs32(face->handle, left, right);
    return it->second;
}

int Font::Ascent(int pixelSize, FontStyle style) {
    Face* face = FaceFor(pixelSize, style);
    return face ? face->ascent : 0;
}

int Font::Descent(int pixelSize, FontStyle style) {
    Face* face = FaceFor(pixelSize, style);
    return face ? face->descent : 0;
}

int Font::LineHeight(int pixelSize, FontStyle style) {
    Face* face = FaceFor(pixelSize, style);
    return face ? face->lineHeight : 0;
}

Result<GlyphBitmap> Font::RenderGlyph(char32_t c, int pixelSize, FontStyle style) {
    Face* face = FaceFor(pixelSize, style);
    if (!face) return Fail("font \"" + name_ + "\" has no face at size " + std::to_string(pixelSize));
    GlyphMetrics m = Glyph(c, pixelSize, style);
    GlyphBitmap out;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(face->handle, c, SDL_Color{255, 255, 255, 255});
    if (!surface) return out;  // nothing to draw (SDL_ttf refuses zero-width glyphs)
    // The pen starts where a negative left bearing fits and the baseline
    // sits at the ascent, as SDL_ttf lays out a single glyph.
    int originX = std::max(0, -m.minX), baseline = face->ascent;
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        SDL_FreeSurface(surface);
        return Fail(std::string("glyph could not be converted: ") + SDL_GetError());
    }
    SDL_LockSurface(argb);
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        return uint8_t(row[x] >> 24);
    };
    // The box starts inside out, so the first inked pixel sets all four sides; x1 still at -1
    // afterwards means no ink, and the bitmap stays empty.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 >= 0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.left = x0 - originX;
        out.top = baseline - y0;
        out.rgba.resize(size_t(out.width) * size_t(out.height) * 4);
        uint8_t* dst = out.rgba.data();
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, dst += 4) dst[0] = dst[1] = dst[2] = 255, dst[3] = alphaAt(x, y);
    }
    SDL_UnlockSurface(argb);
    // Without a conversion argb is the same surface, which must be freed only once.
    if (argb != surface) SDL_FreeSurface(argb);
    SDL_FreeSurface(surface);
    return out;
}

GlyphAtlas& Font::Atlas() {
    if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>(*this);
    return *atlas_;
}

}  // namespace engine
