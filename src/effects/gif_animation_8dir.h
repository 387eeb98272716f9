#pragma once
// GifAnimation8Dir: a flip-book with one sprite list per compass direction.
// A requested turn is taken at the next frame change and starts the new
// direction's list at its first frame. It plays only when told to.

#include "effects/gif_playback.h"
#include "engine/core/ref.h"

namespace veltra {

class GifAnimation8Dir : public GifPlayback {
    ENGINE_COMPONENT(GifAnimation8Dir)

    engine::Ref<engine::Image> m_animationImage;
    SpriteListPtr m_upSprite;
    SpriteListPtr m_downSprite;
    SpriteListPtr m_leftSprite;
    SpriteListPtr m_rightSprite;
    SpriteListPtr m_leftUpSprite;
    SpriteListPtr m_rightUpSprite;
    SpriteListPtr m_leftDownSprite;
    SpriteListPtr m_rightDownSprite;
    GifDirection m_curDirection = GifDirection::UD_UNKNOWN;
    GifDirection m_nextDirection = GifDirection::UD_UNKNOWN;  // UD_UNKNOWN: no turn asked

    GifAnimation8Dir() : GifPlayback(0, GifPlayMode::UART_UNKNOWN) {}

    // False when ignored (already playing) or refused (no list for `dir`).
    bool PlayAnimation(GifDirection dir, bool loop);
    bool PlayAnimationByLoopTime(GifDirection dir, int32_t times);
    bool PlayAnimationByTimes(GifDirection dir, float seconds);
    // Stops on the first frame of the current direction; a pending turn is
    // dropped.
    void StopAnimation() override;
    // Asks for a turn at the next frame change; a later ask replaces it.
    void ChangeDirection(GifDirection dir);
    // The list of `dir`; none for UD_UNKNOWN or a value outside 1 to 8.
    SpriteList* GetImagesByDirection(GifDirection dir) const;

protected:
    const SpriteList* CurrentList() const override { return GetImagesByDirection(m_curDirection); }
    engine::Image* TargetImage() const override { return m_animationImage.Get(); }
    bool TakePendingTurn() override;

private:
    // The play calls all aim at `dir` once accepted; the pending turn stays.
    bool Aimed(bool accepted, GifDirection dir);
};

}  // namespace veltra
