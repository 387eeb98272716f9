// The game on a short, wide window: the cards, ribbon and all, stay inside
// the screen with room to spare.

#include <algorithm>

#include "engine/app/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "play/game_driver.h"

using namespace engine;

namespace {

constexpr float kMinMarginPx = 8;

class GameSmallScreen : public playtest::GameRun {
protected:
    // The object's rectangle on the screen, in pixels.
    static Rect OnScreen(GameObject* go) {
        auto* rt = dynamic_cast<RectTransform*>(go->GetTransform());
        Canvas* canvas = Canvas::FindParentCanvas(rt);
        Vec3 corners[4];
        rt->GetWorldCorners(corners);
        Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
        for (const Vec3& corner : corners) {
            Vec2 p = RectTransformUtility::WorldToScreenPoint(canvas->EffectiveCamera(), corner);
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // The ribbon on top and the button at the foot of the card.
    void ExpectInsideTheScreen(const std::string& dialog, const std::string& button) {
        for (const std::string& part : {std::string("card/ribbon"), "card/" + button}) {
            SCOPED_TRACE(dialog + "/" + part);
            GameObject* go = GameObject::Find("MainCanvas/MainDialogs/" + dialog + "/" + part);
            ASSERT_NE(go, nullptr);
            Rect r = OnScreen(go);
            EXPECT_GE(r.x, kMinMarginPx);
            EXPECT_GE(r.y, kMinMarginPx);
            EXPECT_LE(r.x + r.width, Application::ScreenWidth() - kMinMarginPx);
            EXPECT_LE(r.y + r.height, Application::ScreenHeight() - kMinMarginPx);
        }
    }
};

TEST_F(GameSmallScreen, CardsStayInsideAShortScreenWithAMargin) {
    OpenBackend(720, 700);
    StartGame();
    // The first-run room stands at start; its leave panel is a card.
    ASSERT_EQ(ShownDialogs(), std::vector<std::string>{"home_story"});
    GameObject* counter = GameObject::Find("MainCanvas/MainDialogs/home_story/room/star_counter");
    ASSERT_NE(counter, nullptr);
    const Rect stars = OnScreen(counter);
    EXPECT_GE(stars.y, 0);
    EXPECT_LE(stars.y + stars.height, Application::ScreenHeight()) << "the star counter stays on a short screen";
    PressBack();
    Step(20);
    SaveScreenshot("home_story_720x700");
    ExpectInsideTheScreen("home_story/room/main_panel", "next");

    PressBack();
    TapPath("MainCanvas/screens/main/menu/feature_icons/spin/plate");
    ASSERT_EQ(ShownDialogs(), std::vector<std::string>{"spin"});
    Step(20);
    SaveScreenshot("spin_720x700");
    ExpectInsideTheScreen("spin", "close");
}

}  // namespace
