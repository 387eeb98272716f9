#include "engine/render/draw_list.h"

#include <cmath>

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

void DrawList::Flush() {
    if (!indices_.empty() && renderer_) {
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
