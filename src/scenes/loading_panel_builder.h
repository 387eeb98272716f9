#pragma once
// The loading look shared by the splash and the main scene's loading
// windows: a full-screen picture, a light bar track with its honey fill and
// percent figure, and a "Loading..." caption below it.

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace scenes {

struct LoadingPanel {
    engine::GameObject* panel = nullptr;  // fills its parent
    engine::Image* background = nullptr;  // sky blue until a picture is set
    engine::Image* bar = nullptr;         // filled horizontally, from 0
    engine::Text* percent = nullptr;      // "0%"
};

LoadingPanel BuildLoadingPanel(engine::GameObject* parent, const std::string& name);

}  // namespace scenes
