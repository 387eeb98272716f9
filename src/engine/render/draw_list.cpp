#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {

void DrawList::Begin(SDL_Renderer* renderer, int targetHeight) {
    renderer_ = renderer;
    height_ = targetHeight;
    texture_ = nullptr;
    clipped_ = false;
    vertices_.clear();
    indices_.clear();
    base_ = 0;
    drawCalls_ = triangles_ = 0;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
    if (clipped && r.w == 0) {
        // An empty clip hides everything; SDL treats a zero rect as none.
        r = {-10, -10, 1, 1};
    }
    SDL_RenderSetClipRect(renderer_, clipped ? &r : nullptr);
}

void DrawList::UseTexture(SDL_Texture* texture) {
    if (texture == texture_) return;
    Flush();
    texture_ = texture;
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
    if (SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h) != 0 || std::max(w, h) <= kLargeTextureSide) return;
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

void DrawList::Flush() {
    if (!indices_.empty() && renderer_) {
        if (texture_) SplitLargeTriangles();
        SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size()));
        ++drawCalls_;
        triangles_ += indices_.size() / 3;
    }
    base_ += int(vertices_.size());
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
