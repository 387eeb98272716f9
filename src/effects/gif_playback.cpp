#include "effects/gif_playback.h"

#include <limits>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace veltra {

bool GifPlayback::Accept(const SpriteList* list, GifPlayMode mode, std::string_view call) {
    if (m_isPlaying) return false;
    // An empty list counts as missing: there would be no frame to show.
    if (!list || list->empty()) {
        const engine::GameObject* go = GetGameObject();
        engine::Log::Error(std::string(call) + ": no sprite list to play on \"" + (go ? go->Name() : "") + "\"");
        return false;
    }
    m_frameIndex = 0;
    // A rate of 0 never changes the picture: an endless interval.
    m_frameInterval = m_frame == 0 ? std::numeric_limits<float>::infinity() : 1.0f / static_cast<float>(m_frame);
    m_isPlaying = true;
    m_playMode = mode;
    return true;
}

bool GifPlayback::BeginLoop(const SpriteList* list, std::string_view call) {
    return Accept(list, GifPlayMode::UART_LOOP, call);
}

bool GifPlayback::BeginByLoopTime(const SpriteList* list, int32_t times, std::string_view call) {
    if (!Accept(list, GifPlayMode::UART_BY_LOOP_TIME, call)) return false;
    m_loopTimes = times;
    m_loopCount = 0;
    return true;
}

bool GifPlayback::BeginByTimes(const SpriteList* list, float seconds, std::string_view call) {
    if (!Accept(list, GifPlayMode::UART_BY_TIMES, call)) return false;
    m_playDuration = seconds;
    m_playTime = 0;
    return true;
}

void GifPlayback::ClearPlay() {
    m_isPlaying = false;
    m_frameIndex = 0;
    m_frameTimer = 0;
    m_playDuration = 0;
    m_playTime = 0;
    m_loopTimes = 0;  // a later auto play then loops endlessly
    m_loopCount = 0;
}

void GifPlayback::Update() {
    if (!m_isPlaying) return;
    switch (m_playMode) {
        case GifPlayMode::UART_LOOP: LoopStep(); break;
        case GifPlayMode::UART_BY_LOOP_TIME: CountedStep(); break;
        case GifPlayMode::UART_BY_TIMES: TimedStep(); break;
        case GifPlayMode::UART_UNKNOWN: break;
    }
}

bool GifPlayback::FrameDue() {
    m_frameTimer += engine::Time::DeltaTime();
    return m_frameTimer >= m_frameInterval;
}

bool GifPlayback::Advance() {
    const SpriteList* list = CurrentList();
    const int32_t count = list ? static_cast<int32_t>(list->size()) : 0;
    if (++m_frameIndex < count) return false;
    m_frameIndex = 0;
    return true;
}

void GifPlayback::ShowChange() {
    // The surplus over the interval is dropped, not carried over.
    m_frameTimer = 0;
    const SpriteList* list = CurrentList();
    if (list && m_frameIndex < static_cast<int32_t>(list->size()))
        PutFrame(TargetImage(), (*list)[static_cast<size_t>(m_frameIndex)]);
}

void GifPlayback::LoopStep() {
    if (!FrameDue()) return;
    if (!TakePendingTurn()) Advance();
    ShowChange();
}

void GifPlayback::CountedStep() {
    if (!FrameDue()) return;
    // A turn of direction ends a pass as a wrap does.
    if (TakePendingTurn() || Advance()) ++m_loopCount;
    // Tested at every change, so a limit of 0 or less stops at the first.
    if (m_loopCount >= m_loopTimes) {
        StopAnimation();
        return;
    }
    ShowChange();
}

void GifPlayback::TimedStep() {
    m_playTime += engine::Time::DeltaTime();
    if (!FrameDue()) return;
    // The span is tested only when a change is due.
    if (m_playTime >= m_playDuration) {
        StopAnimation();
        return;
    }
    if (!TakePendingTurn()) Advance();
    ShowChange();
}

}  // namespace veltra
