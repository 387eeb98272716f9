#pragma once
// The directions and play modes of the flip-book animations, and the stepping
// the one-list and the eight-direction animation share. The twins differ in
// where their frames come from and in taking a turn of direction; both step
// on scaled frame time, so they stand still while the time scale is 0.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"

namespace veltra {

enum class GifDirection : int32_t {
    UD_UNKNOWN = 0,
    UD_UP = 1,
    UD_DOWN = 2,
    UD_LEFT = 3,
    UD_RIGHT = 4,
    UD_LEFT_UP = 5,
    UD_RIGHT_UP = 6,
    UD_LEFT_DOWN = 7,
    UD_RIGHT_DOWN = 8,
};

enum class GifPlayMode : int32_t {
    UART_UNKNOWN = 0,       // no stepping
    UART_LOOP = 1,          // endless loop
    UART_BY_TIMES = 2,      // for a span of seconds
    UART_BY_LOOP_TIME = 3,  // a number of passes
};

using SpritePtr = std::shared_ptr<engine::Sprite>;
// Shared, not copied: the sprites belong to the image archive and the list
// to whoever filled it.
using SpriteList = std::vector<SpritePtr>;
using SpriteListPtr = std::shared_ptr<SpriteList>;

// Puts a frame on the image. A frame the archive could not supply shows no
// picture for its turn, rather than the image's plain rectangle.
inline void PutFrame(engine::Image* image, const SpritePtr& sprite) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetEnabled(sprite != nullptr);
}

class GifPlayback : public engine::Component {
public:
    int32_t m_frame = 10;  // frames per second
    float m_frameInterval = 0;
    bool m_isPlaying = false;
    int32_t m_frameIndex = 0;
    float m_frameTimer = 0;
    float m_playDuration = 0;
    float m_playTime = 0;
    int32_t m_loopTimes;
    int32_t m_loopCount = 0;
    GifPlayMode m_playMode;

    virtual void StopAnimation() = 0;

protected:
    GifPlayback(int32_t loopTimes, GifPlayMode mode) : m_loopTimes(loopTimes), m_playMode(mode) {}
    GifPlayback(const GifPlayback&) = default;

    // The play calls. A call while playing is ignored (false); one without a
    // list to play is refused with an Error line and changes nothing (false).
    // An accepted call leaves the image and the frame timer alone: the
    // sprite on show stands for frame 0.
    bool BeginLoop(const SpriteList* list, std::string_view call);
    bool BeginByLoopTime(const SpriteList* list, int32_t times, std::string_view call);
    bool BeginByTimes(const SpriteList* list, float seconds, std::string_view call);
    // The counters every stop clears.
    void ClearPlay();

    // The list now played, and the image the frames go on.
    virtual const SpriteList* CurrentList() const = 0;
    virtual engine::Image* TargetImage() const = 0;
    // Takes a requested turn of direction at a frame change (the frame
    // index back to 0); the one-list animation never turns.
    virtual bool TakePendingTurn() { return false; }

    void Update() override;

private:
    bool Accept(const SpriteList* list, GifPlayMode mode, std::string_view call);
    bool FrameDue();
    // One frame on; true when it wrapped to frame 0.
    bool Advance();
    void ShowChange();
    void LoopStep();
    void CountedStep();
    void TimedStep();
};

}  // namespace veltra
