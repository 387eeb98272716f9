/*
 * Feeds a single sprite list to the GifPlayback base, which checks each request and steps the
 * frames in its Update.
 */
#include "effects/gif_animation.h"

#include "engine/core/game_object.h"

namespace veltra {

bool GifAnimation::PlayAnimation(bool loop) {
    if (!loop) return PlayAnimationByLoopTime(1);
    return BeginLoop(m_sprites.get(), "GifAnimation.PlayAnimation");
}

bool GifAnimation::PlayAnimationByLoopTime(int32_t times) {
    return BeginByLoopTime(m_sprites.get(), times, "GifAnimation.PlayAnimationByLoopTime");
}

bool GifAnimation::PlayAnimationByTimes(float seconds) {
    return BeginByTimes(m_sprites.get(), seconds, "GifAnimation.PlayAnimationByTimes");
}

void GifAnimation::StopAnimation() {
    // Also zeroes m_loopTimes, so the limit has to be set again before another counted auto play.
    ClearPlay();
    if (m_sprites && !m_sprites->empty()) PutFrame(m_gifAnimation.Get(), m_sprites->front());
}

void GifAnimation::ShowAnimation(bool show) { GetGameObject()->SetActive(show); }

void GifAnimation::UpdatePlay() {
    if (!m_autoPlay) return;
    ShowAnimation(true);
    // Accept refuses while this flag is set, so clearing it lets a running animation restart.
    m_isPlaying = false;  // the timer keeps its value
    // A limit of 3 stops at the third wrap; -1 or 0 never stops.
    if (m_loopTimes <= 0) PlayAnimation(true);
    else PlayAnimationByLoopTime(m_loopTimes);
}

}  // namespace veltra
