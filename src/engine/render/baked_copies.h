#pragma once
// BakedCopies: one texture's pictures made ready the way draws ask for them,
// a piece scaled to its drawn size with the draw's colour and alpha
// multiplied in, so that the software renderer copies them with a plain
// blend. That renderer sends every copy whose colour or alpha it modulates
// down a generic per-pixel blit, several times a plain blend, and scales a
// scaled one into a fresh surface on every draw. A draw asked for again in
// a later frame, within a second or so, gets its copy (one asked for once
// may be a passing step of an animation); a copy not drawn for a while
// goes, and the texture drops them all when its pixels change.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace engine {

class BakedCopies {
public:
    // A draw: `src` of the texture (top-left origin) at w x h, modulated by `color`.
    struct Request {
        SDL_Rect src{};
        int w = 0, h = 0;
        SDL_Color color{255, 255, 255, 255};
    };

    BakedCopies() = default;
    ~BakedCopies() { Clear(); }
    BakedCopies(const BakedCopies&) = delete;
    BakedCopies& operator=(const BakedCopies&) = delete;

    // A copy, drawn 1:1 with a plain blend, or a plain copy when `opaque`
    // (every pixel is): it shows what the modulated draw shows, within a
    // level a channel.
    struct Copy {
        SDL_Texture* texture = nullptr;
        bool opaque = false;
    };

    // Whether copies serve this renderer: only the software one is slow at
    // such draws.
    static bool Serves(SDL_Renderer* renderer);
    // The copy for `request`, if made. Notes the request in `frame` (frames
    // drawn so far); `due` tells whether it was asked for in a recent
    // earlier frame, so that its copy is worth making.
    Copy Find(const Request& request, uint64_t frame, bool& due);
    // Makes the copy from `base` (the texture's upload) while the screen or
    // the frame's back buffer is the render target (another target's
    // viewport would be lost); none when it cannot be made.
    Copy Make(SDL_Renderer* renderer, SDL_Texture* base, const Request& request);
    // Lets go of copies not drawn for a while and of requests not repeated.
    void Sweep(uint64_t frame);
    void Clear();
    bool HoldsCopies() const { return pixels_ != 0; }
    size_t CopyCount() const;
    // Copies made by every texture since the program started.
    static size_t MadeCount();

private:
    struct Key {
        int x, y, srcW, srcH, w, h;
        uint32_t color;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const noexcept;
    };
    struct Entry {
        SDL_Texture* copy = nullptr;
        bool opaque = false;
        uint64_t lastAsked = 0;
        size_t pixels = 0;
    };
    static Key KeyOf(const Request& request);
    void Drop(Entry& entry);
    bool DropLeastRecent();

    std::unordered_map<Key, Entry, KeyHash> entries_;
    size_t pixels_ = 0;  // held by the copies
};

}  // namespace engine
