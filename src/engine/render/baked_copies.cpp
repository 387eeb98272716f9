#include "engine/render/baked_copies.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

// A request repeated within this many frames gets its copy: a pulse comes
// back to the same whole-pixel sizes every period, a fade passes each alpha
// once.
constexpr uint64_t kRepeatFrames = 60;
// A copy not drawn for this many frames goes.
constexpr uint64_t kUnseenFrames = 600;
// One texture remembers this many copies and requests at most (past it,
// the requests go), and its copies hold this many pixels at most (two
// screens), the least recently drawn going first: a slow fade of a large
// picture would otherwise keep a copy for every step.
constexpr size_t kMostEntries = 4096;
constexpr size_t kMostPixels = 1u << 20;

size_t g_made = 0;

bool Plain(const SDL_Color& c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// The channel order of what is drawn into: the frame's back buffer, the
// window, or a renderer's surface, which here is the engine's own RGBA32
// off-screen screen.
Uint32 ScreenFormat(SDL_Renderer* renderer) {
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer))
        SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    else if (SDL_Window* window = SDL_RenderGetWindow(renderer)) format = SDL_GetWindowPixelFormat(window);
    return format;
}

// A copy whose channel order differs from the screen's is blended as
// d + ((s - d) * a >> 8), and keeps the screen's alpha within a level of
// the modulated blend's; one in the screen's order would take the packed
// blend, whose alpha falls two levels short.
Uint32 BlendedFormat(SDL_Renderer* renderer) {
    int bpp = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormatEnumToMasks(ScreenFormat(renderer), &bpp, &r, &g, &b, &a);
    return r == 0x000000FFu ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
}

// A pixel of the piece, c its channels and a its alpha (both modulated
// already), as stored for the plain blend. The modulated blend gives
// c * a / 255 + (255 - a) * d / 255 over a screen value d, each product
// rounded down. The plain blend of the stored s at alpha a + 1 gives
// d + ((s - d) * (a + 1) >> 8); with s = (256 * (c * a / 255) + 255) / (a + 1)
// it comes out the same or one level brighter, whatever d is. At a + 1
// the screen's alpha comes out 254, against the modulated blend's 255.
void StoreForBlend(uint8_t* px, int a) {
    if (a == 255 || a == 0) {
        if (a == 0) px[0] = px[1] = px[2] = 0;
        px[3] = uint8_t(a);
        return;
    }
    for (int k = 0; k < 3; ++k) px[k] = uint8_t((256 * (px[k] * a / 255) + 255) / (a + 1));
    px[3] = uint8_t(a + 1);
}

}  // namespace

bool BakedCopies::Serves(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

size_t BakedCopies::KeyHash::operator()(const Key& k) const noexcept {
    uint64_t h = 0xcbf29ce484222325ull;
    for (uint64_t v : {uint64_t(k.x), uint64_t(k.y), uint64_t(k.srcW), uint64_t(k.srcH), uint64_t(k.w),
                       uint64_t(k.h), uint64_t(k.color)})
        h = (h ^ v) * 0x100000001b3ull;
    return size_t(h ^ (h >> 32));
}

BakedCopies::Key BakedCopies::KeyOf(const Request& r) {
    const uint32_t color = uint32_t(r.color.r) | uint32_t(r.color.g) << 8 | uint32_t(r.color.b) << 16 |
                           uint32_t(r.color.a) << 24;
    return {r.src.x, r.src.y, r.src.w, r.src.h, r.w, r.h, color};
}

BakedCopies::Copy BakedCopies::Find(const Request& request, uint64_t frame, bool& due) {
    due = false;
    const Key key = KeyOf(request);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        if (entries_.size() >= kMostEntries) Sweep(frame);
        if (entries_.size() >= kMostEntries)
            std::erase_if(entries_, [](const auto& item) { return !item.second.copy; });
        if (entries_.size() < kMostEntries) entries_.emplace(key, Entry{nullptr, false, frame});
        return {};
    }
    Entry& entry = it->second;
    due = !entry.copy && entry.lastAsked < frame && entry.lastAsked + kRepeatFrames >= frame;
    entry.lastAsked = frame;
    return {entry.copy, entry.opaque};
}

BakedCopies::Copy BakedCopies::Make(SDL_Renderer* renderer, SDL_Texture* base, const Request& request) {
    auto it = entries_.find(KeyOf(request));
    if (it == entries_.end() || it->second.copy || !base || request.w <= 0 || request.h <= 0) return {};
    const size_t pixels = size_t(request.w) * size_t(request.h);
    if (pixels > kMostPixels) return {};
    while (pixels_ + pixels > kMostPixels && DropLeastRecent()) {
    }
    // The piece at its drawn size, scaled as the renderer scales it on
    // every draw, and its pixels.
    SDL_Texture* scaled =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, request.w, request.h);
    if (!scaled) return {};
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(base, 255, 255, 255);
    SDL_SetTextureAlphaMod(base, 255);
    // The target drawn into and its clip are put back after.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    const Uint32 format = BlendedFormat(renderer);
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    std::vector<uint8_t> px(pixels * 4);
    const bool drawn = SDL_SetRenderTarget(renderer, scaled) == 0 &&
                       SDL_RenderCopy(renderer, base, &request.src, nullptr) == 0 &&
                       SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), request.w * 4) == 0;
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
    const SDL_Color c = request.color;
    // Every pixel opaque once faded: the blend is a copy, and the copy is
    // drawn as one.
    bool opaque = drawn && c.a == 255;
    for (size_t i = 3; i < px.size() && opaque; i += 4) opaque = px[i] == 255;
    SDL_Texture* copy = nullptr;
    if (drawn && Plain(c)) {
        // Only scaled: blended as the renderer blends its own scaled surface.
        copy = std::exchange(scaled, nullptr);
    } else if (drawn) {
        // The renderer's modulation: each channel times its colour, then
        // stored for the blend unless every pixel stays opaque.
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = uint8_t(px[i] * c.r / 255), px[i + 1] = uint8_t(px[i + 1] * c.g / 255);
            px[i + 2] = uint8_t(px[i + 2] * c.b / 255);
            if (!opaque) StoreForBlend(&px[i], px[i + 3] * c.a / 255);
        }
        const Uint32 stored = opaque ? Uint32(SDL_PIXELFORMAT_RGBA32) : format;
        std::vector<uint8_t> out(px.size());
        copy = SDL_CreateTexture(renderer, stored, SDL_TEXTUREACCESS_STATIC, request.w, request.h);
        if (copy && (SDL_ConvertPixels(request.w, request.h, SDL_PIXELFORMAT_RGBA32, px.data(), request.w * 4, stored,
                                       out.data(), request.w * 4) != 0 ||
                     SDL_UpdateTexture(copy, nullptr, out.data(), request.w * 4) != 0)) {
            SDL_DestroyTexture(copy);
            copy = nullptr;
        }
    }
    if (scaled) SDL_DestroyTexture(scaled);
    if (!copy) return {};
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    Entry& entry = it->second;
    entry.copy = copy;
    entry.opaque = opaque;
    entry.pixels = pixels;
    pixels_ += pixels;
    ++g_made;
    return {copy, opaque};
}

void BakedCopies::Drop(Entry& entry) {
    if (!entry.copy) return;
    SDL_DestroyTexture(entry.copy);
    entry.copy = nullptr;
    pixels_ -= entry.pixels;
    entry.pixels = 0;
}

bool BakedCopies::DropLeastRecent() {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
        if (it->second.copy && (oldest == entries_.end() || it->second.lastAsked < oldest->second.lastAsked))
            oldest = it;
    if (oldest == entries_.end()) return false;
    Drop(oldest->second);
    entries_.erase(oldest);
    return true;
}

void BakedCopies::Sweep(uint64_t frame) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        if (e.lastAsked + (e.copy ? kUnseenFrames : kRepeatFrames) >= frame) {
            ++it;
            continue;
        }
        Drop(e);
        it = entries_.erase(it);
    }
}

void BakedCopies::Clear() {
    for (auto& [key, entry] : entries_) Drop(entry);
    entries_.clear();
}

size_t BakedCopies::CopyCount() const {
    return size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& item) { return item.second.copy; }));
}

size_t BakedCopies::MadeCount() { return g_made; }

}  // namespace engine
