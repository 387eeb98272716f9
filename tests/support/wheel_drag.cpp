#include "support/wheel_drag.h"

#include <set>

#include "engine/app/input.h"
#include "engine/ui/event_system.h"

namespace testsupport {

std::vector<engine::Vec2> WheelPointsFor(const LetterWheel& wheel, const std::string& word) {
    std::vector<engine::Vec2> points;
    std::set<const LetterUI*> used;
    for (char letter : word) {
        for (const auto& tile : wheel.LetterUIs()) {
            if (!tile || used.count(tile.Get()) || tile->letterText->GetText() != std::string(1, letter)) continue;
            engine::Vec2 p;
            if (!engine::EventSystem::ScreenCenterOf(tile->GetGameObject(), p)) continue;
            points.push_back(p);
            used.insert(tile.Get());
            break;
        }
    }
    return points;
}

void PlaySwipe(const SwipeFrames& frames, const std::function<void()>& frame) {
    bool pressed = false;
    engine::Vec2 last;
    for (const auto& samples : frames) {
        for (engine::Vec2 p : samples) {
            if (pressed) engine::Input::MovePointer(p);
            else engine::Input::PressPointer(p);
            pressed = true;
            last = p;
        }
        frame();
    }
    if (!pressed) return;
    engine::Input::ReleasePointer(last);
    frame();
}

void DragThrough(const std::vector<engine::Vec2>& points, const std::function<void()>& frame) {
    SwipeFrames frames;
    for (engine::Vec2 p : points) frames.push_back({p});
    PlaySwipe(frames, frame);
}

}  // namespace testsupport
