/*
 * Chooses one of eight sprite lists by direction and lets GifPlayback time the frames. A play call
 * sets the current direction at once, while ChangeDirection only notes a turn, which the base's
 * step functions collect through TakePendingTurn when a frame is due.
 */
#include "effects/gif_animation_8dir.h"

namespace veltra {

// The Begin call has run by the time this is entered, so a refused request leaves the current
// direction, and the picture list that goes with it, untouched.
bool GifAnimation8Dir::Aimed(bool accepted, GifDirection dir) {
    if (accepted) m_curDirection = dir;
    return accepted;
}

bool GifAnimation8Dir::PlayAnimation(GifDirection dir, bool loop) {
    if (!loop) return PlayAnimationByLoopTime(dir, 1);
    return Aimed(BeginLoop(GetImagesByDirection(dir), "GifAnimation8Dir.PlayAnimation"), dir);
}

bool GifAnimation8Dir::PlayAnimationByLoopTime(GifDirection dir, int32_t times) {
    return Aimed(BeginByLoopTime(GetImagesByDirection(dir), times, "GifAnimation8Dir.PlayAnimationByLoopTime"), dir);
}

bool GifAnimation8Dir::PlayAnimationByTimes(GifDirection dir, float seconds) {
    return Aimed(BeginByTimes(GetImagesByDirection(dir), seconds, "GifAnimation8Dir.PlayAnimationByTimes"), dir);
}

void GifAnimation8Dir::StopAnimation() {
    ClearPlay();
    // Dropped here because ClearPlay knows nothing of turns; otherwise the next play would swing
    // round at its first frame change.
    m_nextDirection = GifDirection::UD_UNKNOWN;
    if (const SpriteList* list = CurrentList(); list && !list->empty())
        PutFrame(m_animationImage.Get(), list->front());
}

void GifAnimation8Dir::ChangeDirection(GifDirection dir) {
    // Compared with the direction on show, not with a pending one.
    if (dir != GifDirection::UD_UNKNOWN && dir != m_curDirection) m_nextDirection = dir;
}

bool GifAnimation8Dir::TakePendingTurn() {
    if (m_nextDirection == GifDirection::UD_UNKNOWN) return false;
    m_curDirection = m_nextDirection;
    m_nextDirection = GifDirection::UD_UNKNOWN;
    // The step functions skip Advance after a turn, so index 0 is the frame shown next, not 1.
    m_frameIndex = 0;
    return true;
}

SpriteList* GifAnimation8Dir::GetImagesByDirection(GifDirection dir) const {
    switch (dir) {
        case GifDirection::UD_UP: return m_upSprite.get();
        case GifDirection::UD_DOWN: return m_downSprite.get();
        case GifDirection::UD_LEFT: return m_leftSprite.get();
        case GifDirection::UD_RIGHT: return m_rightSprite.get();
        case GifDirection::UD_LEFT_UP: return m_leftUpSprite.get();
        case GifDirection::UD_RIGHT_UP: return m_rightUpSprite.get();
        case GifDirection::UD_LEFT_DOWN: return m_leftDownSprite.get();
        case GifDirection::UD_RIGHT_DOWN: return m_rightDownSprite.get();
        // Accept treats this null as a missing list, logs an error and refuses to play.
        default: return nullptr;
    }
}

}  // namespace veltra
