#pragma once
// Texture: RGBA8 pixels uploaded to the renderer on first draw (and again
// after the renderer changes). A texture made from a source decodes its
// pixels only when they are first needed (or, prefetched, on a decode
// thread just before) and lets them go once uploaded, so the renderer's
// copy is the only one. Sprite: a rectangle of a texture with a pivot and
// slicing borders.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/result.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_Color;

namespace engine {

class BakedCopies;
class DecodeJob;

class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<uint8_t> rgba,
                                               std::string name = {});
    // Gives width * height RGBA pixels each time it is called, on the main
    // thread or a decode thread: it reads only data of its own that nothing
    // changes.
    using Source = std::function<Result<std::vector<uint8_t>>()>;
    static std::shared_ptr<Texture> FromSource(int width, int height, Source source, std::string name = {});
    // PNG or JPEG bytes: decoded when first needed where the header gives
    // the size, at once otherwise; fails for bytes that do not decode.
    static Result<std::shared_ptr<Texture>> FromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                        std::string name = {});
    // A 1 x 1 opaque white texture, the stand-in for "no texture".
    static std::shared_ptr<Texture> White();

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    // Decoded again if they were let go.
    const std::vector<uint8_t>& Pixels() const;
    // Replaces the pixels (same or new size) and any source; uploaded again
    // on next draw.
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    Color GetPixel(int x, int y) const;  // y from the bottom, as texture space
    // No pixel lets anything through: drawn at full alpha it needs no
    // blending. False for a source's pixels never decoded yet.
    bool IsOpaque() const { return opaque_; }
    // The same, a source's pixels decoded first if they never were (but not
    // uploaded: a picture drawn through a scaled copy needs no full-size
    // copy in the renderer).
    bool ProbeOpaque();
    // Pixels held in memory beside the renderer's copy.
    bool HoldsPixels() const { return !pixels_.empty(); }
    // For a picture about to be drawn: a large source's pixels, not held
    // and not uploaded, start decoding on a decode thread. The draw or read
    // that needs them takes them (waiting for a decode under way) and
    // applies them on the main thread, as a decode of its own would. Not
    // taken within the frames a large picture may go unseen, they go.
    void Prefetch();

    enum class Filter { Linear, Nearest };
    void SetFilter(Filter filter);
    // Changes whenever what the texture shows may have changed (its pixels,
    // its filter, a camera drawing into it); unique among all textures.
    uint64_t ContentVersion() const { return version_; }
    void MarkContentChanged();

    // The renderer's copy, made or refreshed as needed.
    SDL_Texture* Upload(SDL_Renderer* renderer);
    // A copy of the `src` pixels (top-left origin) already scaled to w x h,
    // made once while the screen is the render target and kept until the
    // pixels change; null when none can be made. Software renderers scale
    // slowly on every draw; a picture drawn the same size every frame is
    // then copied as it is. A whole large picture from a source drawn at
    // half its size is halved from its pixels, each output pixel the mean
    // of four as the software renderer's linear scaling gives it, so the renderer
    // never holds it at full size.
    SDL_Texture* ScaledCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h);
    // The target the frame is drawn into before it goes to the screen:
    // scaled copies may be made while it is set.
    static void SetBackBuffer(SDL_Texture* target);
    // A copy of the `src` pixels drawn at w x h with `color` as the colour
    // and alpha modulation already done, for the software renderer to draw
    // 1:1 without modulation (see BakedCopies): blended, or copied when
    // `opaque` comes back true. Kept until the pixels change. Null on other
    // renderers, before the same draw has been asked for again, or when
    // none can be made.
    SDL_Texture* BakedCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h, const SDL_Color& color,
                           bool& opaque);
    // Baked copies this texture holds now.
    size_t BakedCopyCount() const;
    // Drops every uploaded copy (before a renderer is destroyed).
    static void ReleaseAllUploads();
    // Ends a drawn frame. Now and then, the renderer's copies of large
    // pictures that a source can give again and that have not been drawn
    // for a while are let go.
    static void EndFrame();
    // Textures alive now, to check that work gave back what it made.
    static size_t LiveCount();

private:
    // A sourced texture: its size known, its pixels not decoded yet.
    Texture(int width, int height, Source source, std::string name);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    Source source_;
    std::shared_ptr<DecodeJob> prefetch_;  // the source's pixels on their way
    uint64_t prefetchedAt_ = 0;            // the frame it was asked for
    std::string name_;
    Filter filter_ = Filter::Linear;
    SDL_Renderer* uploadedFor_ = nullptr;
    SDL_Texture* uploaded_ = nullptr;
    bool dirty_ = true;
    bool opaque_ = false;
    uint64_t lastDrawn_ = 0;  // the frame it was last drawn, a scaled copy counting
    uint64_t baseUsed_ = 0;   // the frame the full-size copy was last asked for
    uint64_t version_ = 0;
    struct Scaled {
        int x, y, srcW, srcH;  // the source pixels
        int w, h;
        SDL_Texture* texture;
    };
    std::vector<Scaled> scaled_;
    std::unique_ptr<BakedCopies> baked_;
    bool HasCopies() const;
    void DropScaledCopies();
    SDL_Texture* HalvedCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h);
    void DropUploads();
    void TakePixels(int width, int height, std::vector<uint8_t> rgba);
    // Brings back a source's pixels; a source that fails leaves one blank pixel.
    void Decode();
    // Reading pixels is const to callers, though it may decode them.
    void DecodeForRead() const { const_cast<Texture*>(this)->Decode(); }
};

// Borders are in pixels: left, bottom, right, top.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Rect rect;                    // pixels of the texture, origin bottom-left
    Vec2 pivot{0.5f, 0.5f};       // fraction of rect
    Vec4 border{};                // x left, y bottom, z right, w top
    float pixelsPerUnit = 100;
    std::string name;

    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100, Vec4 border = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, Vec4 border = {});
    // UV corners of rect in [0, 1], v from the bottom.
    Vec4 OuterUV() const;
};

}  // namespace engine
