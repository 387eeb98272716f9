#pragma once
// A UI image and named stand-in frames for the flip-book tests, with a way
// to step at a steady frame rate and read which frame is on show.

#include <memory>
#include <string>
#include <vector>

#include "effects/gif_playback.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "support/engine_fixture.h"

namespace effectstest {

// Frames named "<prefix>0", "<prefix>1", ...
inline veltra::SpriteListPtr Frames(const std::string& prefix, int count) {
    auto list = std::make_shared<veltra::SpriteList>();
    for (int i = 0; i < count; ++i) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = prefix + std::to_string(i);
        list->push_back(sprite);
    }
    return list;
}

class GifTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go_ = engine::CreateUIObject("flipbook");
        image_ = go_->AddComponent<engine::Image>();
        // What the users put on before they play: the frame-0 stand-in.
        auto before = std::make_shared<engine::Sprite>();
        before->name = "before";
        image_->SetSprite(before);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        EngineTest::TearDown();
    }

    // The name of the sprite on the image, "" for none.
    std::string Shown() const { return image_->GetSprite() ? image_->GetSprite()->name : ""; }

    // Steps `frames` frames at `fps` and gives what showed after each.
    std::vector<std::string> Run(int frames, int fps) {
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Step(1, 1.0f / static_cast<float>(fps));
            seen.push_back(Shown());
        }
        return seen;
    }

    // The 1-based frame numbers at which the picture changed, and to what.
    struct Change {
        int frame;
        std::string shown;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> Changes(int frames, int fps) {
        std::vector<Change> out;
        std::string last = Shown();
        const std::vector<std::string> seen = Run(frames, fps);
        for (size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] != last) out.push_back({static_cast<int>(i) + 1, seen[i]});
            last = seen[i];
        }
        return out;
    }

    engine::GameObject* go_ = nullptr;
    engine::Image* image_ = nullptr;
};

}  // namespace effectstest
