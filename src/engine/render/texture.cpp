#include "engine/render/texture.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

#include "engine/assets/bitmap.h"
#include "engine/core/log.h"
#include "engine/render/baked_copies.h"
#include "engine/render/decode_queue.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

std::set<Texture*>& Live() {
    static std::set<Texture*> live;
    return live;
}

uint64_t g_frame = 0;
SDL_Texture* g_backBuffer = nullptr;
// A picture this large, unseen this long, gives its copy back. Smaller ones
// are cheap to keep; a dialog closed and opened again within the time
// finds its pictures ready.
constexpr int64_t kLargeArea = 512 * 512;
constexpr uint64_t kUnseenFrames = 600;
constexpr uint64_t kSweepEvery = 60;
uint64_t g_lastVersion = 0;

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> rgba, std::string name) : name_(std::move(name)) {
    SetPixels(width, height, std::move(rgba));
    Live().insert(this);
}

Texture::Texture(int width, int height, Source source, std::string name)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), source_(std::move(source)), name_(std::move(name)) {
    MarkContentChanged();
    Live().insert(this);
}

Texture::~Texture() {
    DropUploads();
    Live().erase(this);
}

void Texture::DropUploads() {
    DropScaledCopies();
    if (uploaded_) SDL_DestroyTexture(uploaded_);
    uploaded_ = nullptr;
    uploadedFor_ = nullptr;
}

size_t Texture::LiveCount() { return Live().size(); }

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba, std::string name) {
    return std::make_shared<Texture>(width, height, std::move(rgba), std::move(name));
}

std::shared_ptr<Texture> Texture::White() {
    static std::shared_ptr<Texture> white = FromPixels(1, 1, {255, 255, 255, 255}, "white");
    return white;
}

std::shared_ptr<Texture> Texture::FromSource(int width, int height, Source source, std::string name) {
    return std::shared_ptr<Texture>(new Texture(width, height, std::move(source), std::move(name)));
}

Result<std::shared_ptr<Texture>> Texture::FromEncoded(std::shared_ptr<const std::vector<uint8_t>> bytes,
                                                     std::string name) {
    if (!bytes) return Fail("no bytes");
    auto view = [bytes] { return std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()); };
    if (auto size = Bitmap::HeaderSize(view())) {
        // Many pictures never show in a run; those that do wait for it.
        return FromSource(
            size->width, size->height,
            [view]() -> Result<std::vector<uint8_t>> {
                auto bitmap = Bitmap::Decode(view());
                if (!bitmap) return Fail(bitmap.Reason());
                return std::move(bitmap->Pixels());
            },
            std::move(name));
    }
    auto bitmap = Bitmap::Decode(view());
    if (!bitmap) return Fail(bitmap.Reason());
    if (bitmap->Empty()) return Fail("it has no pixels");
    return FromPixels(bitmap->Width(), bitmap->Height(), std::move(bitmap->Pixels()), std::move(name));
}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    source_ = nullptr;
    prefetch_ = nullptr;
    DropScaledCopies();
    TakePixels(width, height, std::move(rgba));
    dirty_ = true;
}

void Texture::TakePixels(int width, int height, std::vector<uint8_t> rgba) {
    size_t expected = size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 4;
    if (width <= 0 || height <= 0 || rgba.size() != expected) {
        Log::Warning("Texture \"" + name_ + "\" was given " + std::to_string(rgba.size()) + " bytes for " +
                     std::to_string(width) + " x " + std::to_string(height) + " pixels; it is left blank.");
        width = height = 1;
        rgba.assign(4, 0);
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    MarkContentChanged();
    opaque_ = true;
    for (size_t i = 3; i < pixels_.size() && opaque_; i += 4) opaque_ = pixels_[i] == 255;
}

void Texture::Prefetch() {
    // A picture shown through its scaled copy needs no decode to be drawn.
    if (!source_ || !pixels_.empty() || uploaded_ || HasCopies() || prefetch_) return;
    // Smaller pictures decode in a millisecond or two: decoded ahead too,
    // they saved little and raised the peak memory of a run through three
    // levels by some 4 MiB.
    if (int64_t(width_) * height_ < kLargeArea) return;
    auto job = std::make_shared<DecodeJob>(source_);
    if (!DecodeQueue::Shared().Submit(job)) return;
    prefetch_ = std::move(job);
    prefetchedAt_ = g_frame;
}

void Texture::Decode() {
    if (!pixels_.empty() || !source_) return;
    // A prefetch not started yet is taken back and done here.
    std::optional<Result<std::vector<uint8_t>>> prefetched;
    if (prefetch_) prefetched = std::exchange(prefetch_, nullptr)->Take();
    auto decoded = prefetched ? std::move(*prefetched) : source_();
    const size_t expected = size_t(width_) * size_t(height_) * 4;
    if (decoded && decoded->size() == expected) {
        TakePixels(width_, height_, std::move(*decoded));
        return;
    }
    Log::Warning("Texture \"" + name_ + "\" could not be decoded: " +
                 (decoded ? "it gave " + std::to_string(decoded->size()) + " bytes for " + std::to_string(width_) +
                                " x " + std::to_string(height_) + " pixels"
                          : decoded.Reason()) +
                 "; it is left blank.");
    // Blank from now on: one transparent pixel, not a buffer of a size a
    // broken source named.
    source_ = nullptr;
    TakePixels(1, 1, std::vector<uint8_t>(4, 0));
}

void Texture::SetFilter(Filter filter) {
    // Copies scaled with the other filter would go on showing it.
    if (filter != filter_) DropScaledCopies();
    filter_ = filter;
    dirty_ = true;
    MarkContentChanged();
}

void Texture::MarkContentChanged() { version_ = ++g_lastVersion; }

bool Texture::ProbeOpaque() {
    if (!uploaded_ && scaled_.empty()) Decode();
    return opaque_;
}

const std::vector<uint8_t>& Texture::Pixels() const {
    DecodeForRead();
    return pixels_;
}

Color Texture::GetPixel(int x, int y) const {
    DecodeForRead();
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Rows are stored top first; texture space counts from the bottom.
    size_t i = (size_t(height_ - 1 - y) * size_t(width_) + size_t(x)) * 4;
    return Color::Rgba8(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]);
}

SDL_Texture* Texture::Upload(SDL_Renderer* renderer) {
    if (!renderer) return nullptr;  // a draw list that only records
    lastDrawn_ = baseUsed_ = g_frame;
    if (uploadedFor_ != renderer && (uploaded_ || HasCopies())) DropUploads();
    // First: a source that fails changes the size.
    if (!uploaded_ || dirty_) Decode();
    if (uploaded_ && dirty_) {
        // New pixels of another size need a copy of that size.
        int w = 0, h = 0;
        SDL_QueryTexture(uploaded_, nullptr, nullptr, &w, &h);
        if (w != width_ || h != height_) DropUploads();
    }
    if (!uploaded_) {
        uploaded_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!uploaded_) {
            Log::Warning("Texture \"" + name_ + "\" could not be uploaded: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(uploaded_, SDL_BLENDMODE_BLEND);
        uploadedFor_ = renderer;
        dirty_ = true;
    }
    if (dirty_) {
        SDL_UpdateTexture(uploaded_, nullptr, Pixels().data(), width_ * 4);
        SDL_SetTextureScaleMode(uploaded_, filter_ == Filter::Linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        dirty_ = false;
        // The source gives them again should the renderer's copy go.
        if (source_) std::vector<uint8_t>().swap(pixels_);
    }
    return uploaded_;
}

bool Texture::HasCopies() const { return !scaled_.empty() || (baked_ && baked_->HoldsCopies()); }

void Texture::DropScaledCopies() {
    for (const Scaled& copy : scaled_) SDL_DestroyTexture(copy.texture);
    scaled_.clear();
    if (baked_) baked_->Clear();
}

SDL_Texture* Texture::ScaledCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h) {
    if (!renderer || w <= 0 || h <= 0) return nullptr;
    if (uploadedFor_ == renderer && !dirty_) {
        for (const Scaled& copy : scaled_) {
            if (copy.w == w && copy.h == h && copy.x == src.x && copy.y == src.y && copy.srcW == src.w &&
                copy.srcH == src.h) {
                lastDrawn_ = g_frame;
                // Drawn the same size frame after frame (a background),
                // the full-size copy serves nothing: it goes, and the
                // source gives it again should the picture be drawn
                // another way.
                if (uploaded_ && source_ && g_frame - baseUsed_ >= 2 && int64_t(width_) * height_ >= kLargeArea) {
                    SDL_DestroyTexture(uploaded_);
                    uploaded_ = nullptr;
                }
                return copy.texture;
            }
        }
    }
    if (SDL_Texture* halved = HalvedCopy(renderer, src, w, h)) return halved;
    SDL_Texture* base = Upload(renderer);
    if (!base) return nullptr;
    // Made only while drawing to the screen or the frame's back buffer
    // (which has no viewport of its own): another target's viewport would
    // be lost. The clip is put back.
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    if (target && target != g_backBuffer) return nullptr;
    SDL_Rect clip{};
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    if (clipped) SDL_RenderGetClipRect(renderer, &clip);
    constexpr size_t kMostCopies = 4;  // a picture shown at a few sizes, not an animated one
    if (scaled_.size() >= kMostCopies) DropScaledCopies();
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer, copy);
    SDL_RenderCopy(renderer, base, &src, nullptr);
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(base, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    scaled_.push_back({src.x, src.y, src.w, src.h, w, h, copy});
    return copy;
}

void Texture::SetBackBuffer(SDL_Texture* target) { g_backBuffer = target; }

SDL_Texture* Texture::HalvedCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h) {
    const bool whole = src.x == 0 && src.y == 0 && src.w == width_ && src.h == height_;
    if (!source_ || uploaded_ || !whole || w * 2 != width_ || h * 2 != height_ ||
        int64_t(width_) * height_ < kLargeArea)
        return nullptr;
    if (uploadedFor_ != renderer && !scaled_.empty()) DropUploads();
    Decode();
    if (!source_ || width_ != w * 2 || height_ != h * 2) return nullptr;  // a source that failed
    // The renderer's linear scaling samples a half-size picture midway
    // between four pixels: their mean, rounded down as it rounds.
    std::vector<uint8_t> half(size_t(w) * size_t(h) * 4);
    const size_t row = size_t(width_) * 4;
    for (int y = 0; y < h; ++y) {
        const uint8_t* top = pixels_.data() + size_t(2 * y) * row;
        const uint8_t* bottom = top + row;
        uint8_t* out = half.data() + size_t(y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const size_t i = size_t(x) * 8 + size_t(c);
                out[size_t(x) * 4 + size_t(c)] = uint8_t((top[i] + top[i + 4] + bottom[i] + bottom[i + 4]) / 4);
            }
    }
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!copy) return nullptr;
    SDL_UpdateTexture(copy, nullptr, half.data(), w * 4);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    constexpr size_t kMostCopies = 4;
    if (scaled_.size() >= kMostCopies) DropScaledCopies();
    scaled_.push_back({src.x, src.y, src.w, src.h, w, h, copy});
    uploadedFor_ = renderer;
    dirty_ = false;  // nothing uploaded waits for these pixels; an upload still takes them
    lastDrawn_ = g_frame;
    std::vector<uint8_t>().swap(pixels_);  // the source gives them again
    return copy;
}

SDL_Texture* Texture::BakedCopy(SDL_Renderer* renderer, const SDL_Rect& src, int w, int h, const SDL_Color& color,
                                bool& opaque) {
    opaque = false;
    // Copies are made for the screen (or the frame's back buffer) and drawn
    // onto it alone.
    SDL_Texture* target = renderer ? SDL_GetRenderTarget(renderer) : nullptr;
    if (w <= 0 || h <= 0 || !BakedCopies::Serves(renderer) || (target && target != g_backBuffer)) return nullptr;
    // Scaled, a nearest-sampled picture is sampled by the blit itself, not
    // by the stretch a copy is made with.
    if (filter_ == Filter::Nearest && (w != src.w || h != src.h)) return nullptr;
    // Copies of other pixels or for another renderer go first.
    if ((uploadedFor_ != renderer || dirty_) && !Upload(renderer)) return nullptr;
    if (!baked_) baked_ = std::make_unique<BakedCopies>();
    const BakedCopies::Request request{src, w, h, color};
    bool due = false;
    BakedCopies::Copy copy = baked_->Find(request, g_frame, due);
    if (!copy.texture && due) copy = baked_->Make(renderer, Upload(renderer), request);
    if (copy.texture) lastDrawn_ = g_frame;
    opaque = copy.opaque;
    return copy.texture;
}

size_t Texture::BakedCopyCount() const { return baked_ ? baked_->CopyCount() : 0; }

void Texture::ReleaseAllUploads() {
    RenderTexture::ReleaseAll();
    FrameRenderer::DropBackBuffer();
    for (Texture* t : Live()) t->DropUploads();
}

void Texture::EndFrame() {
    if (++g_frame % kSweepEvery != 0) return;
    for (Texture* t : Live()) {
        // Decoded ahead for a draw that never came (the picture stayed
        // hidden): the pixels go rather than wait as long as the texture.
        if (t->prefetch_ && g_frame - t->prefetchedAt_ > kUnseenFrames) t->prefetch_ = nullptr;
        if (t->baked_) t->baked_->Sweep(g_frame);
        if (!t->source_ || int64_t(t->width_) * t->height_ < kLargeArea) continue;
        if (g_frame - t->lastDrawn_ > kUnseenFrames) t->DropUploads();
    }
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       Vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->name = texture ? texture->Name() : std::string();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    s->border = border;
    return s;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture, Vec4 border) {
    Rect r(0, 0, texture ? float(texture->Width()) : 1.f, texture ? float(texture->Height()) : 1.f);
    return Create(std::move(texture), r, {0.5f, 0.5f}, 100, border);
}

Vec4 Sprite::OuterUV() const {
    float w = texture ? float(texture->Width()) : 1.f, h = texture ? float(texture->Height()) : 1.f;
    return {rect.x / w, rect.y / h, rect.XMax() / w, rect.YMax() / h};
}

}  // namespace engine
