#include "play/game_driver.h"

#include <chrono>
#include <thread>

namespace playtest {

using namespace engine;

bool GameDriver::FramesUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        Frame();
        if (i % 4 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void GameDriver::Tap(Vec2 point) {
    Input::PressPointer(point);
    Frame();
    Input::ReleasePointer(point);
    Frame();
}

void GameDriver::Tap(GameObject* go) {
    ASSERT_NE(go, nullptr);
    Vec2 point;
    ASSERT_TRUE(EventSystem::ScreenCenterOf(go, point)) << go->Name() << " is not on screen";
    Tap(point);
}

void GameDriver::TapPath(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    ASSERT_NE(go, nullptr) << "no object at " << path;
    Tap(go);
}

void GameDriver::DragWord(const LetterWheel& wheel, const std::string& word) {
    std::vector<Vec2> points;
    std::set<const LetterUI*> used;
    for (char letter : word) {
        for (const auto& tile : wheel.LetterUIs()) {
            if (!tile || used.count(tile.Get()) || tile->letterText->GetText() != std::string(1, letter)) continue;
            Vec2 p;
            ASSERT_TRUE(EventSystem::ScreenCenterOf(tile->GetGameObject(), p));
            points.push_back(p);
            used.insert(tile.Get());
            break;
        }
    }
    ASSERT_EQ(points.size(), word.size()) << "the wheel cannot spell " << word;
    Input::PressPointer(points[0]);
    Frame();
    for (size_t i = 1; i < points.size(); ++i) {
        Input::MovePointer(points[i]);
        Frame();
    }
    Input::ReleasePointer(points.back());
    Frame();
}

}  // namespace playtest
