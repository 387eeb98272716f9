/*
 * Turns vertices and indices into SDL draws, or, with a null renderer, into recorded batches that
 * Replay draws later. Begin resets the list, UseTexture and SetClip flush the batch held when the
 * state changes, and End flushes the rest. Flush ends the current piece, hashes the batch into the
 * fingerprint, then records it or draws it, sending upright rectangles through SDL's copies and
 * other triangles through SDL_RenderGeometry. Damage compares the pieces of two lists and returns
 * rectangles to redraw; Replay can redraw within one. A clear waits until the next draw shows
 * whether it is needed.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/render/texture.h"

namespace engine {

// A null renderer makes the list record. A width of zero or less means the width is not known: no
// rectangle then counts as covering the target, and pixel counts are not cut to it.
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
    damage_.reset();
    pieces_.clear();
    pieceVertex_ = pieceIndex_ = 0;
    // Part of the fingerprint from the start, so lists for targets of different heights differ
    // even when nothing is drawn.
    Mix(&targetHeight, sizeof targetHeight);
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Flushes first, since triangles already held belong under the clear. The alpha given is not used
// for drawing: the target is cleared to 255.
void DrawList::Clear(Color32 color) {
    Flush();
    Mix(&color, sizeof color);
    // The clear is a piece over the whole target with its packed colour as fingerprint, so in
    // Damage a changed colour marks everything. Red 255 with green 128 packs to 255 + 128 * 256 =
    // 33023.
    pieces_.push_back({{0, 0, width_ > 0 ? width_ : INT_MAX / 2, height_}, uint64_t(color.r) | uint64_t(color.g) << 8u | uint64_t(color.b) << 16u});
    pendingClear_ = SDL_Color{color.r, color.g, color.b, 255};
    if (!renderer_) {
        // Recorded as a batch of its own without indices, which Replay turns back into a pending
        // clear at the same place in the order.
        batches_.push_back({});
        batches_.back().clear = pendingClear_;
        pendingClear_.reset();
    }
}

// A clear still pending here has nothing drawn after it to hide it, so it is carried out.
void DrawList::End() {
    Flush();
    ResolveClear(nullptr);
}

// True when a draw leaves no trace of what lay below: full alpha, an opaque picture or none, no
// clip, and edges at or past the target's.
bool DrawList::CoversTarget(const Rectangle& r) const {
    if (r.color.a != 255 || (Textured() && !opaque_) || width_ <= 0 || clipped_) return false;
    return r.dst.x <= 0 && r.dst.y <= 0 && r.dst.x + r.dst.w >= float(width_) && r.dst.y + r.dst.h >= float(height_);
}

// Settles the pending clear before a draw; next is the rectangle about to be drawn, or null when
// the draw cannot stand in for the clear. One that covers the target makes the clear pointless,
// and it is dropped.
void DrawList::ResolveClear(const Rectangle* next) {
    if (!pendingClear_ || !renderer_) return;
    const SDL_Color c = *pendingClear_;
    pendingClear_.reset();
    if (next && CoversTarget(*next)) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (damage_) {
        // A clear ignores the clip: the damage is filled instead.
        SDL_RenderSetClipRect(renderer_, &*damage_);
        // The fill then replaces pixels instead of blending. Blending is the mode the list
        // otherwise keeps, so it is set again right after.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &*damage_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        // The renderer's clip was just set to the bare damage; this brings back the list's own
        // clip within it.
        ApplyClip();
        copiedPixels_ += size_t(damage_->w) * size_t(damage_->h);
        return;
    }
    SDL_RenderClear(renderer_);
    copiedPixels_ += size_t(std::max(width_, 0)) * size_t(std::max(height_, 0));
}

// Adds the visible area of a rectangle to one of two counters and draws nothing. A 100 x 50
// rectangle at x = -20 on a target of known width, otherwise inside it, counts 80 * 50 = 4000
// pixels.
void DrawList::CountPixels(const SDL_FRect& dst, bool blended) {
    float x0 = dst.x, y0 = dst.y, x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    if (clipped_ || damage_) {
        SDL_Rect clip;
        if (!EffectiveClip(clip)) return;
        x0 = std::max(x0, float(clip.x)), y0 = std::max(y0, float(clip.y));
        x1 = std::min(x1, float(clip.x + clip.w)), y1 = std::min(y1, float(clip.y + clip.h));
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
        // The clip comes with its origin at the bottom, so its top edge gives the smaller y. With
        // a height of 100, a clip from 10 to 30.5 becomes y0 = floor(69.5) = 69 and y1 = 90, 21
        // rows.
        int y0 = int(std::floor(height_ - clip.YMax())), y1 = int(std::ceil(height_ - clip.YMin()));
        r = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    // An unchanged clip keeps the batch going. While both are unclipped the rectangles are not
    // compared.
    if (clipped == clipped_ && (!clipped || (r.x == clip_.x && r.y == clip_.y && r.w == clip_.w && r.h == clip_.h)))
        return;
    // Must come before the new clip is stored: the triangles held were added under the old one,
    // and Flush hashes, records and draws with clip_.
    Flush();
    clipped_ = clipped;
    clip_ = r;
    ApplyClip();
}

// Hands the renderer the clip and the damage together. An intersection with nothing in it becomes
// a pixel outside the target, so the draws still run but show nothing.
void DrawList::ApplyClip() {
    if (!renderer_) return;
    // An empty clip hides everything; SDL treats a zero rect as none.
    const SDL_Rect hidden{-10, -10, 1, 1};
    SDL_Rect clip;
    if (!clipped_ && !damage_) SDL_RenderSetClipRect(renderer_, nullptr);
    else SDL_RenderSetClipRect(renderer_, EffectiveClip(clip) ? &clip : &hidden);
}

// Without a damage this is true without looking at the clip, which the renderer applies itself.
bool DrawList::MeetsDamage(const SDL_Rect& r) const {
    if (!damage_) return true;
    SDL_Rect clip;
    return EffectiveClip(clip) && SDL_HasIntersection(&r, &clip);
}

// Returns false when nothing can show, and out is then not to be used as a clip. With neither clip
// nor damage the rectangle is huge; half of INT_MAX leaves room to add an offset without overflow.
bool DrawList::EffectiveClip(SDL_Rect& out) const {
    if (clipped_ && damage_) return SDL_IntersectRect(&clip_, &*damage_, &out) == SDL_TRUE;
    out = clipped_ ? clip_ : damage_ ? *damage_ : SDL_Rect{0, 0, INT_MAX / 2, INT_MAX / 2};
    return out.w > 0 && out.h > 0;
}

void DrawList::UseTexture(SDL_Texture* texture, bool opaque, Texture* owner) {
    // Recording, no picture is uploaded: the owner tells the batches apart.
    if (texture == texture_ && (renderer_ || owner == owner_)) return;
    // The triangles held use the old picture, so they go out before the members change.
    Flush();
    texture_ = texture;
    opaque_ = opaque;
    owner_ = owner;
}

// Takes bottom-left coordinates and stores SDL's top-left ones, flipping both the position and v.
// The number returned counts on across flushes: with base_ at 100 and two vertices held, the third
// gets 102. The indices in indices_, by contrast, are places in the current batch.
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
// Compared with a strict greater-than, so a right triangle with legs of 128 and 64, exactly 4096,
// stays whole.
constexpr float kLargestTriangleArea = 4096;  // square pixels

// Half the cross product of two edges, made positive so that the winding does not matter.
float Area(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (c.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5f;
}

// Gives the same result with a and b swapped, so two triangles that share an edge and are both cut
// get matching midpoints. Colours round halves up: 0 and 255 give 128.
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

// Rewrites indices_ and appends the new corners to vertices_, leaving existing vertices where they
// are. It leaves early when the picture's longer side is at most 256 or no triangle is too large.
void DrawList::SplitLargeTriangles() {
    int w = 0, h = 0;
    if (SDL_QueryTexture(Picture(), nullptr, nullptr, &w, &h) != 0 || std::max(w, h) <= kLargeTextureSide) return;
    bool any = false;
    for (size_t i = 0; i + 2 < indices_.size() && !any; i += 3)
        any = Area(vertices_[indices_[i]], vertices_[indices_[i + 1]], vertices_[indices_[i + 2]]) > kLargestTriangleArea;
    if (!any) return;
    std::vector<int> out;
    out.reserve(indices_.size() * 4);
    // Cuts at the edge midpoints into four triangles of a quarter of the area each: 16384 square
    // pixels become four of 4096 in one step. The depth ends the recursion after eight cuts,
    // whatever the size.
    std::function<void(int, int, int, int)> cut = [&](int a, int b, int c, int depth) {
        if (depth == 0 || Area(vertices_[a], vertices_[b], vertices_[c]) <= kLargestTriangleArea) {
            out.insert(out.end(), {a, b, c});
            return;
        }
        // Growing vertices_ may move it in memory. Midpoint has returned a value of its own by the
        // time add runs, so no reference into the vector is still in use.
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

// For positions this is a hundredth of a pixel, enough to absorb float rounding from layout sums.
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
        // A fifth different vertex means that the two triangles do not share an edge by index.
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
    // Without this a flat shape would have its left and right, or top and bottom, fall on the same
    // line, and the corner tests below could not tell them apart.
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
        // One bit a corner: 1 top left, 2 top right, 4 bottom left, 8 bottom right. Two vertices
        // on one corner leave a bit unset, and the sum misses 0xF.
        corner |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
        float& u = left ? uLeft : uRight;
        float& w = top ? vTop : vBottom;
        // Scaled by 4096 so that the tolerance means a hundredth of a texel on a picture 4096
        // wide; unscaled, 0.01 would let through differences of 40 texels. The starting -1 stands
        // for a side not seen yet.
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
    // The width comes from the rounded edges, not from rounding the width: edges at 10.4 and 20.6
    // give 10 and 21, 11 wide, and a neighbour starting at 20.6 starts at 21.
    out.dst = {left, top, std::round(x1) - left, std::round(y1) - top};
    // A sliver whose edges round to the same pixel is left to the triangle path.
    if (out.dst.w <= 0 || out.dst.h <= 0) return false;
    out.color = a.color;
    out.u0 = uLeft, out.u1 = uRight, out.v0 = vTop, out.v1 = vBottom;
    return true;
}

void DrawList::DrawRectangle(const Rectangle& r) {
    // Returns before the pending clear is touched, so a later rectangle can still make it
    // unnecessary.
    if (r.color.a == 0) return;  // blending leaves every pixel as it was
    // A picture never decoded learns whether it is opaque from its pixels,
    // before any upload: an opaque one may be drawn from a scaled copy.
    if (owner_ && !opaque_) opaque_ = owner_->ProbeOpaque();
    // Needs opaque_ settled just above, since CoversTarget reads it, and must come before anything
    // reaches the renderer.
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
    // A mirrored picture has u0 above u1 or v0 above v1. The source rectangle takes them sorted,
    // and the flip below brings the mirroring back.
    float su0 = std::min(r.u0, r.u1), su1 = std::max(r.u0, r.u1);
    float sv0 = std::min(r.v0, r.v1), sv1 = std::max(r.v0, r.v1);
    // Whole texels, each edge rounded alone: u from 0.25 to 0.5 on a picture 256 wide gives x = 64
    // and w = 64. At least one texel is kept, so a narrow strip still has something to sample.
    SDL_Rect src{int(std::lround(su0 * w)), int(std::lround(sv0 * h)), 0, 0};
    src.w = std::max(1, int(std::lround(su1 * w)) - src.x);
    src.h = std::max(1, int(std::lround(sv1 * h)) - src.y);
    int flip = (r.u0 > r.u1 ? SDL_FLIP_HORIZONTAL : 0) | (r.v0 > r.v1 ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* texture = nullptr;
    const SDL_Rect* from = &src;
    SDL_Color mod = r.color;
    bool blend = !opaque_ || r.color.a < 255;
    const int dw = int(r.dst.w), dh = int(r.dst.h);
    // Tinted, faded or scaled and blended, a picture drawn the same way
    // again is copied from a copy with that done once: the renderer's
    // modulated and scaled blends are its slowest paths.
    const bool plain = SameColor(mod, SDL_Color{255, 255, 255, 255});
    // An untinted picture that is opaque, or blended at its own size, gains nothing here and is
    // passed on. Mirrored draws are left out because the request for a copy carries no flip.
    if (owner_ && !flip && (!plain || (!opaque_ && (dw != src.w || dh != src.h)))) {
        bool opaqueCopy = false;
        if (SDL_Texture* baked = owner_->BakedCopy(renderer_, src, dw, dh, mod, opaqueCopy)) {
            texture = baked;
            // The copy holds just the piece, so all of it is the source. Its colour and alpha are
            // multiplied in already, and modulating again would apply them twice.
            from = nullptr;
            mod = {255, 255, 255, 255};
            blend = !opaqueCopy;
        }
    }
    // A large opaque picture drawn smaller (a background) is copied from
    // its scaled copy: the renderer's scaling is its slowest path. Only
    // opaque ones: the copy's stretch rounds edges apart from a scaled
    // blend. Small pieces of a large texture are not: they would take
    // turns at the few copies kept.
    if (!texture && owner_ && opaque_ && src.w * src.h >= kLargeTextureSide * kLargeTextureSide && dw < src.w &&
        dh < src.h) {
        if (SDL_Texture* scaled = owner_->ScaledCopy(renderer_, src, dw, dh)) {
            texture = scaled;
            from = nullptr;
        }
    }
    // The first place on this path that may upload the full picture; a copy found above makes
    // asking for it here unnecessary.
    if (!texture) texture = Picture();
    if (!texture) return;  // a picture that cannot be uploaded is left out
    SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    SDL_SetTextureAlphaMod(texture, mod.a);
    // Blend mode, colour and alpha are stored on the SDL texture, which later draws use again. The
    // code below puts back blending and white, the state the other paths expect to find.
    if (!blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    if (flip) SDL_RenderCopyExF(renderer_, texture, from, &r.dst, 0, nullptr, SDL_RendererFlip(flip));
    else SDL_RenderCopyF(renderer_, texture, from, &r.dst);
    CountPixels(r.dst, blend);
    if (!blend) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

// The indices are places in vertices_. The picture is checked before the clear is resolved, so a
// draw left out leaves the clear pending.
void DrawList::DrawTriangles(const std::vector<int>& all) {
    if (all.empty()) return;
    if (Textured() && !Picture()) return;  // a picture that cannot be uploaded is left out
    ResolveClear(nullptr);
    // Drawing within a damage, the triangles wholly outside it go.
    std::vector<int> met;
    if (damage_) {
        SDL_Rect clip;
        if (!EffectiveClip(clip)) return;
        for (size_t i = 0; i + 2 < all.size(); i += 3) {
            float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
            for (size_t k = i; k < i + 3; ++k) {
                const SDL_FPoint& p = vertices_[all[k]].position;
                x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
            }
            // Touching edges count as a meeting, so a triangle ending exactly on the clip's border
            // is kept rather than lost to rounding.
            if (x1 >= float(clip.x) && x0 <= float(clip.x + clip.w) && y1 >= float(clip.y) && y0 <= float(clip.y + clip.h))
                met.insert(met.end(), {all[i], all[i + 1], all[i + 2]});
        }
        if (met.empty()) return;
    }
    const std::vector<int>& indices = damage_ ? met : all;
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        area += Area(vertices_[indices[i]], vertices_[indices[i + 1]], vertices_[indices[i + 2]]);
    // An estimate: the plain geometric area, with neither clip nor target edges taken off.
    blendedPixels_ += size_t(area);
    // The whole vertex array goes along even when few triangles are left, because the indices
    // still refer to places in it.
    SDL_RenderGeometry(renderer_, Picture(), vertices_.data(), int(vertices_.size()), indices.data(), int(indices.size()));
    ++drawCalls_;
}

namespace {

// FNV-1a over the bytes, eight at a time.
uint64_t Hash(uint64_t h, const void* data, size_t bytes) {
    const auto* p = static_cast<const uint8_t*>(data);
    // Mixing in the start constant lets 0 serve as a seed, while passing an earlier result chains
    // blocks into one hash that depends on their order.
    h ^= 0xcbf29ce484222325ull;
    size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        // Copied rather than read through a cast pointer, since the data need not be aligned to
        // eight bytes.
        std::memcpy(&word, p + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        // A multiplication carries changes towards the high bits alone; the shift brings them back
        // down before the next word.
        h ^= h >> 29;
    }
    // The tail goes byte by byte: 20 bytes are two words and four single bytes.
    for (; i < bytes; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

// How a batch's triangles are drawn, besides their vertices.
struct BatchState {
    const Texture* owner;
    // Changes the hash when the picture's pixels change while its address and the vertices stay
    // the same.
    uint64_t version;
    // Kept as ints, which leaves no gap between the fields where pointers have eight bytes. The
    // struct is hashed as raw memory, and padding would bring in bytes with no set value.
    int opaque, clipped;
    SDL_Rect clip;
};

}  // namespace

void DrawList::Mix(const void* data, size_t bytes) { fingerprint_ = Hash(fingerprint_, data, bytes); }

// Closes the run of vertices and indices added since the last piece and stores what Damage needs
// to compare it: state, fingerprint, bounds and its place in the recorded arrays.
void DrawList::EndPiece() {
    // Replay passes through Flush with batches whose pieces are stored already; adding them again
    // would spoil a later comparison.
    if (replaying_) return;
    if (trackPieces_ && indices_.size() > pieceIndex_ && vertices_.size() > pieceVertex_) {
        const BatchState state{owner_, owner_ ? owner_->ContentVersion() : 0, opaque_, clipped_,
                               clipped_ ? clip_ : SDL_Rect{}};
        Piece piece;
        piece.state = Hash(0, &state, sizeof state);
        // Where the vertices will land: Record appends the batch at the next flush, so the
        // recorded size now plus the place in the batch is the final position.
        piece.firstVertex = recordedVertices_.size() + pieceVertex_;
        piece.vertexCount = vertices_.size() - pieceVertex_;
        piece.firstIndex = recordedIndices_.size() + pieceIndex_;
        // Indices count from the batch's first vertex. Taking this offset away makes them local:
        // in a piece that starts at vertex 40, index 42 becomes 2.
        piece.offset = pieceVertex_;
        piece.stretched = PieceStretched();
        piece.indexCount = indices_.size() - pieceIndex_;
        piece.fingerprint = Hash(piece.state, vertices_.data() + pieceVertex_,
                                 (vertices_.size() - pieceVertex_) * sizeof(SDL_Vertex));
        float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
        for (size_t v = pieceVertex_; v < vertices_.size(); ++v) {
            const SDL_FPoint& p = vertices_[v].position;
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        // Indices from the piece's first vertex, so its place in a batch
        // does not tell it apart.
        for (size_t k = pieceIndex_; k < indices_.size(); ++k) {
            const int local = indices_[k] - int(pieceVertex_);
            piece.fingerprint = Hash(piece.fingerprint, &local, sizeof local);
        }
        // Rounded outwards, with a pixel to spare for the rasteriser's
        // rounding of edges.
        SDL_Rect r{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
        // For x from 10.2 to 20.3 the left edge is 10 - 1 = 9 and the right 21 + 1 = 22, so the
        // width is 13.
        r.w = int(std::ceil(x1)) + 1 - r.x;
        r.h = int(std::ceil(y1)) + 1 - r.y;
        const SDL_Rect target{0, 0, width_ > 0 ? width_ : INT_MAX / 2, height_};
        // A piece wholly outside the target keeps empty bounds but stays in the list, where it
        // still takes part in matching.
        if (!SDL_IntersectRect(&r, &target, &piece.bounds)) piece.bounds = {};
        if (clipped_ && !SDL_IntersectRect(&piece.bounds, &clip_, &piece.bounds)) piece.bounds = {};
        pieces_.push_back(piece);
    }
    // Moved on even when no piece was stored, so the next piece starts after these vertices.
    pieceVertex_ = vertices_.size();
    pieceIndex_ = indices_.size();
}

namespace {

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

// An empty rectangle adds nothing. Taking its position into account would stretch the result to a
// place where nothing is drawn.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// In 64 bits, because a target of unknown width gives rectangles INT_MAX / 2 wide, and times a
// height of 720 that overflows an int.
int64_t AreaOf(const SDL_Rect& r) { return Empty(r) ? 0 : int64_t(r.w) * r.h; }

// A triangle's pixels, rounded outwards with one to spare, within `bounds`
// (its piece's, which holds the clip).
SDL_Rect TriangleBounds(const SDL_Vertex* v, const int* idx, const SDL_Rect& bounds) {
    // The same rounding as a piece's bounds in EndPiece; a narrower one here could leave the edge
    // pixels of a moved triangle undrawn.
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (int k = 0; k < 3; ++k) {
        const SDL_FPoint& p = v[idx[k]].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    SDL_Rect r{int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
    r.w = int(std::ceil(x1)) + 1 - r.x;
    r.h = int(std::ceil(y1)) + 1 - r.y;
    SDL_Rect out{};
    if (!SDL_IntersectRect(&r, &bounds, &out)) return {};
    return out;
}

// Compares bytes, so 0.0 and -0.0 count as different. That costs at most a needless redraw.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Expects two pieces with equal state, equal counts and equal local indices, as Damage checks
// before calling. Triangle t of one can then be held against triangle t of the other.
void DrawList::AddChangedTriangles(const DrawList& before, const Piece& a, const DrawList& after, const Piece& b,
                                   std::vector<SDL_Rect>& out) {
    const SDL_Vertex* va = before.recordedVertices_.data() + a.firstVertex;
    const SDL_Vertex* vb = after.recordedVertices_.data() + b.firstVertex;
    const int* ia = before.recordedIndices_.data() + a.firstIndex;
    const int* ib = after.recordedIndices_.data() + b.firstIndex;
    const int baseA = int(a.offset), baseB = int(b.offset);
    SDL_Rect run{};
    for (size_t t = 0; t + 2 < a.indexCount; t += 3) {
        const int ta[3] = {ia[t] - baseA, ia[t + 1] - baseA, ia[t + 2] - baseA};
        const int tb[3] = {ib[t] - baseB, ib[t + 1] - baseB, ib[t + 2] - baseB};
        bool inside = true;
        for (int k = 0; k < 3; ++k)
            inside &= ta[k] >= 0 && size_t(ta[k]) < a.vertexCount && tb[k] >= 0 && size_t(tb[k]) < b.vertexCount;
        // The vertex pointers start at the piece, so an index below zero or past its count would
        // read another piece's vertices.
        if (!inside) {  // a triangle reaching outside its piece: all of it
            out.push_back(Union(a.bounds, b.bounds));
            return;
        }
        bool same = true;
        for (int k = 0; k < 3 && same; ++k) same = SameVertex(va[ta[k]], vb[tb[k]]);
        if (same) continue;
        // Both places are needed: the old one to uncover what lay beneath, the new one to draw the
        // triangle.
        const SDL_Rect r = Union(TriangleBounds(va, ta, a.bounds), TriangleBounds(vb, tb, b.bounds));
        if (Empty(r)) continue;
        // Neighbouring triangles (one flake's) go into one rectangle.
        SDL_Rect near = run;
        // Two pixels more on each side: a run over x 10 to 20 reaches from 8 to 22 and takes in a
        // triangle starting at 21.
        near.x -= 2, near.y -= 2, near.w += 4, near.h += 4;
        if (!Empty(run) && SDL_HasIntersection(&near, &r)) {
            run = Union(run, r);
        } else {
            if (!Empty(run)) out.push_back(run);
            run = r;
        }
    }
    // The last run has no triangle after it to push it out.
    if (!Empty(run)) out.push_back(run);
}

// Tells whether the open piece holds a rectangle whose picture is drawn at another size than its
// source, which CoverStretched then keeps from being redrawn in part.
bool DrawList::PieceStretched() const {
    if (!Textured()) return false;
    int w = 0, h = 0;
    if (owner_) w = owner_->Width(), h = owner_->Height();
    else SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h);
    Rectangle r;
    for (size_t k = pieceIndex_; k + 2 < indices_.size(); k += 3) {
        if (!AsRectangle(k, r)) continue;  // triangles are drawn alike clipped or not
        // With the loop's own step this passes the six indices of the rectangle.
        k += 3;
        const float sw = std::fabs(r.u1 - r.u0) * float(w), sh = std::fabs(r.v1 - r.v0) * float(h);
        if (std::fabs(sw - r.dst.w) < 0.01f && std::fabs(sh - r.dst.h) < 0.01f) continue;
        // A large opaque picture drawn smaller is copied from its copy at
        // the drawn size.
        const bool scaledCopy = (owner_ && owner_->IsOpaque()) && sw * sh >= float(kLargeTextureSide * kLargeTextureSide) &&
                                r.dst.w < sw && r.dst.h < sh;
        // The test above follows the one for ScaledCopy in DrawRectangle; a change to either
        // threshold belongs in both.
        if (!scaledCopy) return true;
    }
    return false;
}

// Grows each rectangle until it holds whole every stretched piece it touches. It goes round again
// after growing, because the larger rectangle may now touch pieces it missed before.
void DrawList::CoverStretched(const DrawList& list, std::vector<SDL_Rect>& rects) {
    for (SDL_Rect& rect : rects) {
        for (bool grown = true; grown;) {
            grown = false;
            for (const Piece& p : list.pieces_) {
                if (!p.stretched || Empty(p.bounds) || !SDL_HasIntersection(&rect, &p.bounds)) continue;
                const SDL_Rect u = Union(rect, p.bounds);
                // A piece already inside adds nothing; skipping it is what lets the loop end.
                if (SDL_RectEquals(&u, &rect)) continue;
                rect = u;
                grown = true;
            }
        }
    }
}

// Matches the pieces that are equal at the start and at the end, and pairs what remains in the
// middle by position. With ten pieces of which the fourth changed, head is 3 and tail is 6,
// leaving one pair.
std::vector<SDL_Rect> DrawList::Damage(const DrawList& before, const DrawList& after, bool clipsStretch) {
    const std::vector<Piece>& was = before.pieces_;
    const std::vector<Piece>& is = after.pieces_;
    size_t head = 0;
    while (head < was.size() && head < is.size() && was[head] == is[head]) ++head;
    // Counted within what head left over, so no piece is matched twice. Going from one piece to
    // two equal ones gives head 1 and tail 0, and the second is the change.
    size_t tail = 0;
    while (tail < was.size() - head && tail < is.size() - head &&
           was[was.size() - 1 - tail] == is[is.size() - 1 - tail])
        ++tail;
    std::vector<SDL_Rect> rects;
    const size_t changedWas = was.size() - head - tail, changedIs = is.size() - head - tail;
    // The longer middle sets the count; past the end of the shorter one a or b is null, a piece
    // that went or came.
    for (size_t i = 0; i < std::max(changedWas, changedIs); ++i) {
        const Piece* a = i < changedWas ? &was[head + i] : nullptr;
        const Piece* b = i < changedIs ? &is[head + i] : nullptr;
        if (a && b && *a == *b) continue;
        // The same mesh with some vertices moved: only its moved triangles.
        if (changedWas == changedIs && a->indexCount > 0 && a->state == b->state && a->vertexCount == b->vertexCount &&
            a->indexCount == b->indexCount &&
            std::equal(before.recordedIndices_.begin() + a->firstIndex,
                       before.recordedIndices_.begin() + a->firstIndex + a->indexCount,
                       after.recordedIndices_.begin() + b->firstIndex,
                       [&](int x, int y) { return x - int(a->offset) == y - int(b->offset); })) {
            AddChangedTriangles(before, *a, after, *b, rects);
            continue;
        }
        // Marks the old place and the new one, since what was drawn before must be uncovered too.
        for (const Piece* p : {a, b})
            if (p && !Empty(p->bounds)) rects.push_back(p->bounds);
    }
    // Overlapping rectangles become one; then the closest pairs, by the
    // area a merge adds, until few are left.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    // The union may reach rectangles that neither part touched, so the search
                    // starts over after each merge.
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + long(j));
                    merged = true;
                }
    }
    while (rects.size() > kMostDamageRects) {
        // The pair whose union adds least to the area.
        size_t bi = 0, bj = 1;
        int64_t best = INT64_MAX;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                // The area a union brings in beyond its two parts: 10 x 10 squares at x = 0 and x
                // = 20 in one row join to 30 x 10, adding 300 - 200 = 100.
                const int64_t added = AreaOf(Union(rects[i], rects[j])) - AreaOf(rects[i]) - AreaOf(rects[j]);
                if (added < best) best = added, bi = i, bj = j;
            }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + long(bj));
    }
    // Done last, on the final rectangles, as merging can make one touch a stretched piece. The
    // results may overlap after this.
    if (clipsStretch) CoverStretched(after, rects);
    return rects;
}

// Draws the recorded batches within one rectangle. damage_ is set just for this pass, and clips,
// clears and skipped draws follow from it.
void DrawList::Replay(SDL_Renderer* renderer, const SDL_Rect& damage) {
    damage_ = damage;
    Replay(renderer);
    damage_.reset();
}

// Appends the batch's vertices and indices to the recorded arrays and notes where they start. The
// indices stay relative to the batch, so Load can copy them back unchanged.
void DrawList::Record() {
    Batch batch;
    batch.owner = owner_;
    batch.clipped = clipped_;
    batch.clip = clip_;
    batch.firstVertex = recordedVertices_.size();
    batch.vertexCount = vertices_.size();
    batch.firstIndex = recordedIndices_.size();
    batch.indexCount = indices_.size();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const SDL_Vertex& v : vertices_) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    // Without vertices the limits are still infinite, and converting those to int is undefined.
    if (!vertices_.empty()) {
        batch.bounds = {int(std::floor(x0)) - 1, int(std::floor(y0)) - 1, 0, 0};
        batch.bounds.w = int(std::ceil(x1)) + 1 - batch.bounds.x;
        batch.bounds.h = int(std::ceil(y1)) + 1 - batch.bounds.y;
    }
    recordedVertices_.insert(recordedVertices_.end(), vertices_.begin(), vertices_.end());
    recordedIndices_.insert(recordedIndices_.end(), indices_.begin(), indices_.end());
    batches_.push_back(batch);
}

// Makes a recorded batch the current one, but in the members alone: the renderer's clip changes
// with the ApplyClip that follows in Replay.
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

// Uploads at the first use and keeps the result, so batches hidden or outside the damage need no
// upload. Null while recording or when the upload fails; a later call then tries again.
SDL_Texture* DrawList::Picture() {
    if (!texture_ && owner_ && renderer_) texture_ = owner_->Upload(renderer_);
    return texture_;
}

// Looks just at the rectangle formed by the first six indices of the loaded batch.
bool DrawList::LoadedCoversTarget() {
    Rectangle r;
    if (!AsRectangle(0, r)) return false;
    // A picture never decoded cannot tell whether it is opaque until it is
    // decoded; it is drawn anyway.
    if (owner_ && !opaque_) opaque_ = owner_->ProbeOpaque();
    return CoversTarget(r);
}

// Searches from the back for the last batch that covers the target and starts there, as nothing
// drawn earlier could show. With ten batches and a full background at index 4, drawing starts at
// 4. If none covers the target, it starts at 0.
void DrawList::Replay(SDL_Renderer* renderer) {
    renderer_ = renderer;
    if (!renderer_) return;
    replaying_ = true;
    drawCalls_ = triangles_ = 0;
    blendedPixels_ = copiedPixels_ = 0;
    size_t start = 0;
    bool covered = false;
    for (size_t b = batches_.size(); b-- > 0 && !covered;) {
        // Fewer than two triangles cannot form a rectangle, which also passes over recorded
        // clears.
        if (batches_[b].indexCount < 6) continue;
        Load(batches_[b]);
        covered = LoadedCoversTarget();
        if (covered) start = b;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (size_t b = start; b < batches_.size(); ++b) {
        const Batch& batch = batches_[b];
        // Taken up before the skip below: a recorded clear has no indices, and its colour would be
        // lost.
        if (batch.clear) pendingClear_ = batch.clear;
        if (batch.indexCount == 0 || (damage_ && !SDL_HasIntersection(&batch.bounds, &*damage_))) continue;
        Load(batch);
        // Needed after each Load, since the clip just loaded has not reached the renderer.
        ApplyClip();
        Flush();
    }
    vertices_.clear();
    indices_.clear();
    // Covers a list whose last clear had no draw after it, or whose later batches all lay outside
    // the damage.
    ResolveClear(nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    replaying_ = false;
}

void DrawList::Flush() {
    EndPiece();
    if (!indices_.empty() && !replaying_) {
        // Hashed before anything is drawn, so vertices added by cutting large triangles do not
        // enter the fingerprint, and recording gives it the same form as drawing.
        const BatchState state{owner_, owner_ ? owner_->ContentVersion() : 0, opaque_, clipped_,
                               clipped_ ? clip_ : SDL_Rect{}};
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
        // Steps one triangle at a time, so a rectangle is found even after an odd number of loose
        // triangles.
        for (size_t k = 0; k + 2 < indices_.size(); k += 3) {
            if (AsRectangle(k, rect)) {
                k += 3;
                // A pixel wider than the rectangle, so one at the damage's edge is drawn rather
                // than missed.
                const SDL_Rect dst{int(std::floor(rect.dst.x)), int(std::floor(rect.dst.y)),
                                   int(std::ceil(rect.dst.w)) + 1, int(std::ceil(rect.dst.h)) + 1};
                if (!MeetsDamage(dst)) continue;
                // The loose triangles were added before this rectangle and must lie beneath it.
                DrawTriangles(pending);
                pending.clear();
                DrawRectangle(rect);
                ++drawCalls_;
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
    // Keeps the numbers AddVertex hands out rising: after a batch of 40 vertices the next one
    // starts 40 higher.
    base_ += int(vertices_.size());
    vertices_.clear();
    indices_.clear();
    // Piece starts are places in the batch and must return to zero along with the emptied vectors.
    pieceVertex_ = pieceIndex_ = 0;
}

}  // namespace engine
