#pragma once
// DrawList: triangles gathered into batches that share a texture and a clip
// rectangle. Upright rectangles of one colour are copied as rectangles; the
// other triangles of a batch go to the renderer together. Begun with a
// renderer, each batch is drawn as it is flushed; begun without one, the
// batches are recorded, so the frame can be compared and then replayed.
// Input positions are screen pixels with the origin at the bottom left.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Texture;

class DrawList {
public:
    // `targetWidth` 0: unknown, so every clear is drawn.
    void Begin(SDL_Renderer* renderer, int targetHeight, int targetWidth = 0);
    // Clears the whole target before what follows. Left out when the first
    // thing drawn after it is opaque and covers the target (a full-screen
    // background): the clear would be painted over pixel for pixel.
    void Clear(Color32 color);
    // Draws a clear still waiting; call once everything is flushed.
    void End();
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
    // Draws what was recorded since Begin, uploading each batch's picture
    // now. Whatever lies under the last opaque rectangle covering the
    // whole target (a full-screen background) is left out: it would be
    // painted over pixel for pixel. The fingerprint stays the recorded one.
    void Replay(SDL_Renderer* renderer);
    size_t DrawCalls() const { return drawCalls_; }
    size_t TrianglesDrawn() const { return triangles_; }
    // Pixels written with blending, and without (clears, opaque copies);
    // triangles count their area before clipping.
    size_t BlendedPixels() const { return blendedPixels_; }
    size_t CopiedPixels() const { return copiedPixels_; }
    // Everything flushed since Begin that reaches the pixels (geometry,
    // colours, pictures and their contents, clips), folded into one value,
    // the same whether drawn or only recorded: two lists with one
    // fingerprint draw the same frame.
    uint64_t Fingerprint() const { return fingerprint_; }
    // Folds in state drawn outside the batches (a clear colour).
    void Mix(const void* data, size_t bytes);

    // What one drawn thing (a UI item, a world pass's drawing, a clear)
    // covers in target pixels (origin top left) and a fingerprint of how it
    // draws. Recorded lists keep one per thing, in order; what was added
    // since the last piece ends with the next or at a flush.
    struct Piece {
        SDL_Rect bounds{};
        uint64_t fingerprint = 0;
        uint64_t state = 0;  // of the batch: picture, clip
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;  // recorded
        size_t offset = 0;  // of its first vertex in its batch, which its indices count from
        // Drawn by a stretching copy, whose texels land elsewhere when a
        // clip cuts through it: redrawn whole or not at all.
        bool stretched = false;
        bool operator==(const Piece& o) const {
            return fingerprint == o.fingerprint && SDL_RectEquals(&bounds, &o.bounds);
        }
    };
    void EndPiece();
    // Pieces serve only a changed-area redraw; a list no such redraw reads
    // keeps none, so its frames skip their fingerprints and bounds.
    void TrackPieces(bool on) { trackPieces_ = on; }
    const std::vector<Piece>& Pieces() const { return pieces_; }
    // The pixels where two recordings of one target differ, as a few
    // rectangles: the bounds of the pieces that changed, came or went,
    // before and after; of a piece that only moved some of its vertices
    // (snowflakes of one mesh), just the triangles that moved. None when
    // they draw the same. `clipsStretch`: the renderer's stretching copy
    // lands its texels elsewhere when clipped (the software one), so the
    // stretched pieces a rectangle cuts are taken in whole.
    static std::vector<SDL_Rect> Damage(const DrawList& before, const DrawList& after, bool clipsStretch = true);
    // The most rectangles a damage is cut into: each is one more replay.
    static constexpr size_t kMostDamageRects = 8;
    // Grows each rectangle over the stretched pieces it cuts.
    static void CoverStretched(const DrawList& list, std::vector<SDL_Rect>& rects);
    // Replays only within `damage` (target pixels, origin top left): every
    // clip is cut to it and a clear fills just it.
    void Replay(SDL_Renderer* renderer, const SDL_Rect& damage);

private:
    struct Rectangle {
        SDL_FRect dst{};
        SDL_Color color{};
        float u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // left, right, top, bottom
    };
    bool AsRectangle(size_t first, Rectangle& out) const;
    // Whether the open piece has a picture copied at another size.
    bool PieceStretched() const;
    void DrawRectangle(const Rectangle& r);
    void DrawTriangles(const std::vector<int>& indices);
    void SplitLargeTriangles();
    // Draws or drops the waiting clear before `next` (null: anything else).
    void ResolveClear(const Rectangle* next);
    bool CoversTarget(const Rectangle& r) const;
    void CountPixels(const SDL_FRect& dst, bool blended);

    // One flushed batch of a recording, with the clear drawn before it.
    struct Batch {
        Texture* owner = nullptr;
        bool clipped = false;
        SDL_Rect clip{};
        std::optional<SDL_Color> clear;
        size_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        SDL_Rect bounds{};  // of its vertices, in target pixels
    };
    void Record();
    // Makes a recorded batch the one gathered, its picture not uploaded.
    void Load(const Batch& batch);
    // The batch's picture, uploaded when first asked for; null when it
    // cannot be.
    SDL_Texture* Picture();
    bool Textured() const { return texture_ || owner_; }
    bool LoadedCoversTarget();
    void ApplyClip();
    // The clip in force, cut to the damage: false when nothing is.
    bool EffectiveClip(SDL_Rect& out) const;
    // Drawing within a damage: whether `r` (target pixels) meets it.
    bool MeetsDamage(const SDL_Rect& r) const;
    static void AddChangedTriangles(const DrawList& before, const Piece& a, const DrawList& after, const Piece& b,
                                    std::vector<SDL_Rect>& out);

    SDL_Renderer* renderer_ = nullptr;
    int height_ = 0;
    int width_ = 0;
    std::optional<SDL_Color> pendingClear_;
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
    size_t blendedPixels_ = 0;
    size_t copiedPixels_ = 0;
    uint64_t fingerprint_ = 0;
    std::vector<Batch> batches_;
    std::vector<SDL_Vertex> recordedVertices_;
    std::vector<int> recordedIndices_;
    bool replaying_ = false;
    std::optional<SDL_Rect> damage_;
    std::vector<Piece> pieces_;
    bool trackPieces_ = true;
    size_t pieceVertex_ = 0, pieceIndex_ = 0;  // where the open piece starts
};

}  // namespace engine
