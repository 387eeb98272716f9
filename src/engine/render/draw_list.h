#pragma once
// DrawList: triangles gathered into batches that share a texture and a clip
// rectangle. Upright rectangles of one colour are copied as rectangles; the
// other triangles of a batch go to the renderer together.
// Input positions are screen pixels with the origin at the bottom left.

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

class DrawList {
public:
    void Begin(SDL_Renderer* renderer, int targetHeight);
    // The clip for what follows (screen pixels, origin bottom left).
    void SetClip(bool clipped, Rect clip);
    // One vertex; uv with v from the bottom, colour already final.
    int AddVertex(Vec2 screen, Color32 color, Vec2 uv);
    void AddIndex(int index) { indices_.push_back(index - base_); }
    // Starts a batch for this texture (none: untextured) when it differs;
    // an opaque one is copied without blending where drawn at full alpha.
    void UseTexture(SDL_Texture* texture, bool opaque = false, Texture* owner = nullptr);
    void Flush();

    SDL_Renderer* Renderer() const { return renderer_; }
    // Begun without a renderer: batches are gathered, nothing is drawn.
    bool Recording() const { return renderer_ == nullptr; }
    size_t DrawCalls() const { return drawCalls_; }
    size_t TrianglesDrawn() const { return triangles_; }
    // Everything flushed since Begin that reaches the pixels (geometry,
    // colours, pictures and their contents, clips), folded into one value,
    // the same whether drawn or only recorded: two lists with one
    // fingerprint draw the same frame.
    uint64_t Fingerprint() const { return fingerprint_; }
    // Folds in state drawn outside the batches (a clear colour).
    void Mix(const void* data, size_t bytes);

private:
    struct Rectangle {
        SDL_FRect dst{};
        SDL_Color color{};
        float u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // left, right, top, bottom
    };
    bool AsRectangle(size_t first, Rectangle& out) const;
    void DrawRectangle(const Rectangle& r);
    void DrawTriangles(const std::vector<int>& indices);
    void SplitLargeTriangles();

    SDL_Renderer* renderer_ = nullptr;
    int height_ = 0;
    SDL_Texture* texture_ = nullptr;
    bool opaque_ = false;
    Texture* owner_ = nullptr;  // for its scaled copies
    bool clipped_ = false;
    SDL_Rect clip_{};
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int base_ = 0;
    size_t drawCalls_ = 0;
    size_t triangles_ = 0;
    uint64_t fingerprint_ = 0;
};

}  // namespace engine
