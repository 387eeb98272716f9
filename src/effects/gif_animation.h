#pragma once
// GifAnimation: plays one list of sprites on a UI image as a flip-book, at
// m_frame frames a second: endlessly, for a number of passes, or for a span
// of seconds. With m_autoPlay it starts by itself when the component starts.

#include "effects/gif_playback.h"
#include "engine/core/ref.h"

namespace veltra {

class GifAnimation : public GifPlayback {
    ENGINE_COMPONENT(GifAnimation)

    // Set by the scene or the user before the component starts (with
    // m_frame and m_loopTimes).
    engine::Ref<engine::Image> m_gifAnimation;
    SpriteListPtr m_sprites;
    bool m_autoPlay = true;

    GifAnimation() : GifPlayback(-1, GifPlayMode::UART_LOOP) {}

    // False when ignored (already playing) or refused (no list).
    bool PlayAnimation(bool loop);
    bool PlayAnimationByLoopTime(int32_t times);
    bool PlayAnimationByTimes(float seconds);
    // Stops and shows the first frame.
    void StopAnimation() override;
    void ShowAnimation(bool show);
    // The auto-play entry the start runs: plays again even when playing,
    // endlessly when m_loopTimes is 0 or less.
    void UpdatePlay();

protected:
    void Start() override { UpdatePlay(); }
    const SpriteList* CurrentList() const override { return m_sprites.get(); }
    engine::Image* TargetImage() const override { return m_gifAnimation.Get(); }
};

}  // namespace veltra
