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

void DragThrough(const std::vector<engine::Vec2>& points, const std::function<void()>& frame) {
    if (points.empty()) return;
    engine::Input::PressPointer(points[0]);
    frame();
    for (size_t i = 1; i < points.size(); ++i) {
        engine::Input::MovePointer(points[i]);
        frame();
    }
    engine::Input::ReleasePointer(points.back());
    frame();
}

}  // namespace testsupport
