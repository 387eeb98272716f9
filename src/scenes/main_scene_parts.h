#pragma once
// The pieces of "mainGame" that its builders hand each other: the objects
// the shell's components hold, made by one builder and wired by another.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace scenes {

// Heights of the bands the top bar takes from every screen.
inline constexpr float kTopBarHeight = 180;

struct TopBarParts {
    engine::GameObject* container = nullptr;  // the whole bar
    engine::GameObject* backButton = nullptr;
    engine::Text* packText = nullptr;
    engine::Text* categoryText = nullptr;
    engine::Text* levelText = nullptr;
    engine::GameObject* coinsContainer = nullptr;
    engine::GameObject* homeStar = nullptr;  // first child, then its second child holds the count
};

struct HomeScreenParts {
    engine::GameObject* menu = nullptr;  // shown by the menu loader
    engine::Image* playImage = nullptr;
    engine::Image* dailyIcon = nullptr;
    engine::Image* questsIcon = nullptr;
    engine::Image* levelListIcon = nullptr;
    engine::Image* spinIcon = nullptr;
    engine::GameObject* dailyIconObj = nullptr;
    engine::GameObject* questsIconObj = nullptr;
    engine::GameObject* gameCopyIcon = nullptr;  // the second mode's entry, hidden until unlocked
    engine::GameObject* giftBox = nullptr;       // hidden until its timer shows it
    engine::GameObject* startGuide = nullptr;    // the first run's pointer at the play button
    engine::GameObject* settingsIcon = nullptr;  // opens the settings popup
};

// The bar across the top of every screen: back, titles, level, coins, stars.
// `flyLayer` is where flying coins travel.
TopBarParts BuildTopBar(engine::GameObject* canvas, engine::GameObject* flyLayer);

// The home screen's logo, play button and feature icons under `screen`.
HomeScreenParts BuildHomeScreen(engine::GameObject* screen);

}  // namespace scenes
