#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/render/texture.h"

namespace engine {

void DrawList::Begin(SDL_Renderer* renderer, int targetHeight, int targetWidth) {
    renderer_ = renderer;
    height_ = targetHeight;
    width_ = targetWidth;
    pendingClear_.reset();
    texture_ = nullptr;
    clipped_ = false;
    vertices_.clear();
    indices_.clear();
    base_ = 0;
    drawCalls_ = triangles_ = 0;
    blendedPixels_ = copiedPixels_ = 0;
    fingerprint_ = 0;
    batches_.clear();
    recordedVertices_.clear();
    recordedIndices_.clear();
    Mix(&targetHeight, sizeof targetHeight);
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void DrawList::Clear(Color32 color) {
    Flush();
    Mix(&color, sizeof color);
    pendingClear_ = SDL_Color{color.r, color.g, color.b, 255};
    if (!renderer_) {
        batches_.push_back({});
        batches_.back().clear = pendingClear_;
        pendingClear_.reset();
    }
}

void DrawList::End() {
    Flush();
    ResolveClear(nullptr);
}

bool DrawList::CoversTarget(const Rectangle& r) const {
    if (r.color.a != 255 || (Textured() && !opaque_) || width_ <= 0 || clipped_) return false;
    return r.dst.x <= 0 && r.dst.y <= 0 && r.dst.x + r.dst.w >= float(width_) && r.dst.y + r.dst.h >= float(height_);
}

void DrawList::ResolveClear(const Rectangle* next) {
    if (!pendingClear_ || !renderer_) return;
    const SDL_Color c = *pendingClear_;
    pendingClear_.reset();
    if (next && CoversTarget(*next)) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    copiedPixels_ += size_t(std::max(width_, 0)) * size_t(std::max(height_, 0));
}

void DrawList::CountPixels(const SDL_FRect& dst, bool blended) {
    float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    if (clipped_) {
        x0 = std::max(x0, float(clip_.x)), y0 = std::max(y0, float(clip_.y));
        x1 = std::min(x1, float(clip_.x + clip_.w)), y1 = std::min(y1, float(clip_.y + clip_.h));
    }
    if (width_ > 0) {
        x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
        x1 = std::min(x1, float(width_)), y1 = std::min(y1, float(height_));
    }
    if (x1 <= x0 || y1 <= y0) return;
    (blended ? blendedPixels_ : copiedPixels_) += size_t((x1 - x0) * (y1 - y0));
}

void DrawList::SetClip(bool clipped, Rect clip) {
    SDL_Rect r{};
    if (clipped) {
        // To the renderer's top-left pixel grid, rounding outwards.
        int x0 = int(std::floor(clip.XMin())), x1 = int(std::ceil(clip.XMax()));
        int y0 = int(std::floor(height_ - clip.YMax())), y1 = int(std::ceil(height_ - clip.YMin()));
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    if (clipped == clipped_ && (!clipped || (r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h)))
        return;
    Flush();
    clipped_ = clipped;
    clip_ = r;
    ApplyClip();
}

void DrawList::ApplyClip() {
    if (!renderer_) return;
    // An empty clip hides everything; SDL treats a zero rect as none.
    const SDL_Rect hidden{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, !clipped_ ? nullptr : clip_.w == 0 ? &hidden : &clip_);
}

void DrawList::UseTexture(SDL_Texture* texture, bool opaque, Texture* owner) {
    // Recording, no picture is uploaded: the owner tells the batches apart.
    if (texture == texture_ && (renderer_ || owner == owner_)) return;
    Flush();
    texture_ = texture;
    opaque_ = opaque;
    owner_ = owner;
}

int DrawList::AddVertex(Vec2 screen, Color32 color, Vec2 uv) {
    SDL_Vertex v;
    v.position = {screen.x, float(height_) - screen.y};
    v.color = {color.r, color.g, color.b, color.a};
    v.tex_coord = {uv.x, 1.0f - uv.y};
    vertices_.push_back(v);
    return base_ + int(vertices_.size()) - 1;
}

namespace {

// SDL's software rasteriser goes wrong (smeared texels, reads past the
// texture) when a large triangle samples a large texture; such triangles
// are cut into quarters until they are small. The mapping is affine, so
// the cut changes no pixel.
constexpr int kLargeTextureSide = 256;
constexpr float kLargestTriangleArea = 4096;  // square pixels

float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5f;
}

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
    auto mix = [](Uint8 x, Uint8 y) { return Uint8((int(x) + int(y) + 1) / 2); };
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    m.color = {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
               mix(a.color.a, b.color.a)};
    return m;
}

}  // namespace

void DrawList::SplitLargeTriangles() {
    int w = 0, h = 0;
    if (SDL_QueryTexture(Picture(), nullptr, nullptr, &w, &h) != 0 || std::max(w, h) <= kLargeTextureSide) return;
    bool any = false;
    for (size_t i = 0; i + 2 < indices_.size() && !any; i += 3)
        any = Area(vertices_[indices_[i]], vertices_[indices_[i + 1]], vertices_[indices_[i + 2]]) > kLargestTriangleArea;
    if (!any) return;
    std::vector<int> out;
    out.reserve(indices_.size() * 4);
    std::function<void(int, int, int, int)> cut = [&](int a, int b, int c, int depth) {
        if (depth == 0 || Area(vertices_[a], vertices_[b], vertices_[c]) <= kLargestTriangleArea) {
            out.insert(out.end(), {a, b, c});
            return;
        }
        auto add = [&](const SDL_Vertex& v) {
            vertices_.push_back(v);
            return int(vertices_.size()) - 1;
        };
        int ab = add(Midpoint(vertices_[a], vertices_[b]));
        int bc = add(Midpoint(vertices_[b], vertices_[c]));
        int ca = add(Midpoint(vertices_[c], vertices_[a]));
        cut(a, ab, ca, depth - 1);
        cut(ab, b, bc, depth - 1);
        cut(ca, bc, c, depth - 1);
        cut(ab, bc, ca, depth - 1);
    };
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) cut(indices_[i], indices_[i + 1], indices_[i + 2], 8);
    indices_ = std::move(out);
}

namespace {

bool Near(float a, float b) { return std::fabs(a - b) < 0.01f; }

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

// Two triangles that cover an upright rectangle of one colour, whose
// picture is upright too (mirroring allowed), as SDL rectangles.
bool DrawList::AsRectangle(size_t first, Rectangle& out) const {
    if (first + 6 > indices_.size()) return false;
    int corners[4];
    int found = 0;
    for (size_t k = first; k < first + 6; ++k) {
        int index = indices_[k];
        bool seen = false;
        for (int j = 0; j < found; ++j) seen |= corners[j] == index;
        if (seen) continue;
        if (found == 4) return false;
        corners[found++] = index;
    }
    if (found != 4) return false;
    const SDL_Vertex& a = vertices_[corners[0]];
    float x0 = a.position.x, x1 = a.position.x, y0 = a.position.y, y1 = a.position.y;
    for (int index : corners) {
        const SDL_Vertex& v = vertices_[index];
        if (!SameColor(v.color, a.color)) return false;
        x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
        y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
    }
    if (x1 - x0 < 0.01f || y1 - y0 < 0.01f) return false;
    // Each corner on the rectangle's corners, and the picture following the
    // axes: one u for each side's x, one v for each side's y.
    float uLeft = -1, uRight = -1, vTop = -1, vBottom = -1;
    int corner = 0;
    for (int index : corners) {
        const SDL_Vertex& v = vertices_[index];
        bool left = Near(v.position.x, x0), right = Near(v.position.x, x1);
        bool top = Near(v.position.y, y0), bottom = Near(v.position.y, y1);
        if ((!left && !right) || (!top && !bottom)) return false;
        corner |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        float& u = left ? uLeft : uRight;
        float& w = top ? vTop : vBottom;
        if ((u >= 0 && !Near(u * 4096, v.tex_coord.x * 4096)) || (w >= 0 && !Near(w * 4096, v.tex_coord.y * 4096)))
            return false;
        u = v.tex_coord.x;
        w = v.tex_coord.y;
    }
    if (corner != 0xF) return false;
    // The triangles must cover it, not fold over one diagonal twice.
    float area = 0;
    for (size_t k = first; k < first + 6; k += 3) {
        const SDL_Vertex& p = vertices_[indices_[k]];
        const SDL_Vertex& q = vertices_[indices_[k + 1]];
        const SDL_Vertex& r = vertices_[indices_[k + 2]];
        area += std::fabs((q.position.x - p.position.x) * (r.position.y - p.position.y) -
                          (r.position.x - p.position.x) * (q.position.y - p.position.y)) * 0.5f;
    }
    if (!Near(area / ((x1 - x0) * (y1 - y0)), 1.0f)) return false;
    // Whole pixels, each edge rounded alone: the pieces of a sliced image
    // then meet without a gap or an overlap.
    const float left = std::round(x0), top = std::round(y0);
    out.dst = {left, top, std::round(x1) - left, std::round(y1) - top};
    if (out.dst.w <= 0 || out.dst.h <= 0) return false;
    out.color = a.color;
    out.u0 = uLeft, out.u1 = uRight, out.v0 = vTop, out.v1 = vBottom;
    return true;
}

void DrawList::DrawRectangle(const Rectangle& r) {
    if (r.color.a == 0) return;  // blending leaves every pixel as it was
    // A picture never decoded learns whether it is opaque on upload; one
    // that is not opaque is drawn from its upload anyway.
    if (owner_ && !opaque_ && Picture()) opaque_ = owner_->IsOpaque();
    ResolveClear(&r);
    if (!Textured()) {
        // Opaque fills replace the pixels: blending them is the slow path.
        const bool blend = r.color.a < 255;
        SDL_SetRenderDrawColor(renderer_, r.color.r, r.color.g, r.color.b, r.color.a);
        if (!blend) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r.dst);
        if (!blend) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        CountPixels(r.dst, blend);
        return;
    }
    // The picture's size, without uploading it: a scaled copy may do.
    int w = 0, h = 0;
    if (owner_) w = owner_->Width(), h = owner_->Height();
    else SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h);
    float su0 = std::min(r.u0, r.u1), su1 = std::max(r.u0, r.u1);
    float sv0 = std::min(r.v0, r.v1), sv1 = std::max(r.v0, r.v1);
    SDL_Rect src{int(std::lround(su0 * w)), int(std::lround(sv0 * h)), 0, 0};
    src.w = std::max(1, int(std::lround(su1 * w)) - src.x);
    src.h = std::max(1, int(std::lround(sv1 * h)) - src.y);
    int flip = (r.u0 > r.u1 ? SDL_FLIP_HORIZONTAL : 0) | (r.v0 > r.v1 ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* texture = nullptr;
    const SDL_Rect* from = &src;
    // A large opaque picture drawn smaller (a background) is copied from
    // its scaled copy: the renderer's scaling is its slowest path. Only
    // opaque ones: the copy's stretch rounds edges apart from a scaled
    // blend. Small pieces of a large texture are not: they would take
    // turns at the few copies kept.
    const int dw = int(r.dst.w), dh = int(r.dst.h);
    if (owner_ && opaque_ && src.w * src.h >= kLargeTextureSide * kLargeTextureSide && dw < src.w && dh < src.h) {
        if (SDL_Texture* scaled = owner_->ScaledCopy(renderer_, src, dw, dh)) {
            texture = scaled;
            from = nullptr;
        }
    }
    if (!texture) texture = Picture();
    if (!texture) return;  // a picture that cannot be uploaded is left out
    const bool blend = !opaque_ || r.color.a < 255;
    SDL_SetTextureColorMod(texture, r.color.r, r.color.g, r.color.b);
    SDL_SetTextureAlphaMod(texture, r.color.a);
    if (!blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (flip) SDL_RenderCopyExF(renderer_, texture, from, &r.dst, 0, nullptr, SDL_RendererFlip(flip));
    else SDL_RenderCopyF(renderer_, texture, from, &r.dst);
    CountPixels(r.dst, blend);
    if (!blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void DrawList::DrawTriangles(const std::vector<int>& indices) {
    if (indices.empty()) return;
    if (Textured() && !Picture()) return;  // a picture that cannot be uploaded is left out
    ResolveClear(nullptr);
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += Area(vertices_[indices[i]], vertices_[indices[i + 1]], vertices_[indices[i + 2]]);
    blendedPixels_ += size_t(area);
    SDL_RenderGeometry(renderer_, Picture(), vertices_.data(), int(vertices_.size()), indices.data(), int(indices.size()));
    ++drawCalls_;
}

void DrawList::Mix(const void* data, size_t bytes) {
    // FNV-1a over the bytes, eight at a time.
    const auto* p = static_cast<const uint8_t*>(data);
    uint64_t h = fingerprint_ ^ 0xcbf29ce484222325ull;
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        h ^= h >> 29;
    }
    for (; i < bytes; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    fingerprint_ = h;
}

void DrawList::Record() {
    Batch batch;
    batch.owner = owner_;
    batch.clipped = clipped_;
    batch.clip = clip_;
    batch.firstVertex = recordedVertices_.size();
    batch.vertexCount = vertices_.size();
    batch.firstIndex = recordedIndices_.size();
    batch.indexCount = indices_.size();
    recordedVertices_.insert(recordedVertices_.end(), vertices_.begin(), vertices_.end());
    recordedIndices_.insert(recordedIndices_.end(), indices_.begin(), indices_.end());
    batches_.push_back(batch);
}

void DrawList::Load(const Batch& batch) {
    vertices_.assign(recordedVertices_.begin() + batch.firstVertex,
                     recordedVertices_.begin() + batch.firstVertex + batch.vertexCount);
    indices_.assign(recordedIndices_.begin() + batch.firstIndex,
                    recordedIndices_.begin() + batch.firstIndex + batch.indexCount);
    owner_ = batch.owner;
    texture_ = nullptr;  // uploaded when first needed
    opaque_ = owner_ && owner_->IsOpaque();
    clipped_ = batch.clipped;
    clip_ = batch.clip;
}

SDL_Texture* DrawList::Picture() {
    if (!texture_ && owner_ && renderer_) texture_ = owner_->Upload(renderer_);
    return texture_;
}

bool DrawList::LoadedCoversTarget() {
    Rectangle r;
    if (!AsRectangle(0, r)) return false;
    // A picture never decoded cannot tell whether it is opaque until it is
    // uploaded; it is drawn anyway.
    if (owner_ && !opaque_ && Picture()) opaque_ = owner_->IsOpaque();
    return CoversTarget(r);
}

void DrawList::Replay(SDL_Renderer* renderer) {
    renderer_ = renderer;
    if (!renderer_) return;
    replaying_ = true;
    size_t start = 0;
    bool covered = false;
    for (size_t b = batches_.size(); b-- > 0 && !covered;) {
        if (batches_[b].indexCount < 6) continue;
        Load(batches_[b]);
        covered = LoadedCoversTarget();
        if (covered) start = b;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t b = start; b < batches_.size(); ++b) {
        const Batch& batch = batches_[b];
        if (batch.clear) pendingClear_ = batch.clear;
        if (batch.indexCount == 0) continue;
        Load(batch);
        ApplyClip();
        Flush();
    }
    vertices_.clear();
    indices_.clear();
    ResolveClear(nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    replaying_ = false;
}

void DrawList::Flush() {
    if (!indices_.empty() && !replaying_) {
        struct {
            const Texture* owner;
            uint64_t version;
            int opaque, clipped;
            SDL_Rect clip;
        } state{owner_, owner_ ? owner_->ContentVersion() : 0, opaque_, clipped_, clipped_ ? clip_ : SDL_Rect{}};
        Mix(&state, sizeof state);
        Mix(vertices_.data(), vertices_.size() * sizeof(SDL_Vertex));
        Mix(indices_.data(), indices_.size() * sizeof(int));
        if (!renderer_) Record();
    }
    if (!indices_.empty() && renderer_) {
        // Upright rectangles (most of a UI: plain and sliced images, glyphs)
        // go through the renderer's rectangle copy, far cheaper in software
        // than its triangle rasteriser; the rest stay triangles, in order.
        std::vector<int> pending;
        Rectangle rect;
        for (size_t k = 0; k + 2 < indices_.size(); k += 3) {
            if (AsRectangle(k, rect)) {
                DrawTriangles(pending);
                pending.clear();
                DrawRectangle(rect);
                ++drawCalls_;
                k += 3;
                continue;
            }
            pending.insert(pending.end(), {indices_[k], indices_[k + 1], indices_[k + 2]});
        }
        if (!pending.empty()) {
            indices_ = std::move(pending);
            if (Textured()) SplitLargeTriangles();
            DrawTriangles(indices_);
        }
        triangles_ += indices_.size() / 3;
    }
    base_ += int(vertices_.size());
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
