// How the game's cards and labels read to a player, headless, on the built
// art: button labels clear of their buttons' edges and readable on them,
// the quests' progress numbers on their bars, the second mode's icon saying
// what it counts, and the logo whole on a short, wide screen.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text.h"
#include "guide/home_story.h"
#include "play/game_driver.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_item_dialog.h"
#include "screens/not_enough_star_dialog.h"
#include "secondmode/start_game_copy_dialog.h"
#include "shell/game_screen_dialog.h"
#include "support/screen_sample.h"

using namespace engine;
using testsupport::LabelContrast;
using testsupport::Overlaps;

namespace {

// A label of bold capitals and small letters reads at 3:1; the quests'
// small numbers need the 4.5:1 of ordinary text.
constexpr float kLabelContrast = 3, kSmallTextContrast = 4.5f;

// A UI object's rectangle in screen pixels {min x, min y, max x, max y},
// through its canvas's camera.
Vec4 OnScreen(GameObject* go) {
    auto* rect = RectOf(go);
    Camera* camera = Canvas::FindParentCanvas(rect)->EffectiveCamera();
    Vec3 corners[4];
    rect->GetWorldCorners(corners);
    Vec4 r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec3& corner : corners) {
        const Vec2 p = RectTransformUtility::WorldToScreenPoint(camera, corner);
        r = {std::min(r.x, p.x), std::min(r.y, p.y), std::max(r.z, p.x), std::max(r.w, p.y)};
    }
    return r;
}

class CardLook : public playtest::GameDriver {
protected:
    void PlayerAtLevel(int level) {
        data_.Write("save.json",
                    nlohmann::json{{"save", {{"version", 2}, {"last_completed_level_number", level}}}}.dump());
    }
    // The main screen with the install day's room and the second mode's
    // introduction put away.
    void StartAtTheMenu() {
        StartFromSplash();
        if (HomeStory* story = GameObject::FindObjectOfType<HomeStory>()) story->CloseDialog();
        if (auto* entry = GameObject::FindObjectOfType<StartGameCopyDialog>()) entry->OcClickClose();
        Step(10);
    }

    float Contrast(Text& label) { return LabelContrast(label, [this] { Frame(); }); }

    // The room between the glyphs of a button's label and the button's
    // sides, in canvas units, the narrower of the two.
    static float LabelMargin(GameObject* button) {
        Text* label = button->GetComponentInChildren<Text>();
        EXPECT_NE(label, nullptr) << button->Name() << " has no label";
        if (!label) return 0;
        const auto& vertices = label->CachedTextGenerator().Vertices();
        EXPECT_FALSE(vertices.empty()) << button->Name() << "'s label draws nothing";
        if (vertices.empty()) return 0;
        float left = 1e9f, right = -1e9f;
        for (const auto& v : vertices) {
            left = std::min(left, v.position.x);
            right = std::max(right, v.position.x);
        }
        // The label is centred on its button, so its plane's origin is the button's middle.
        const float half = RectOf(button)->GetRect().width / 2;
        return std::min(left + half, half - right);
    }

    // Each named button of a shown card keeps its label inside its rounded
    // ends and readable on its face.
    void ExpectButtonsRead(GameObject* card, const std::vector<std::string>& buttons) {
        for (const std::string& name : buttons) {
            SCOPED_TRACE(name);
            GameObject* button = card->FindChild(name);
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->ActiveInHierarchy());
            EXPECT_GE(LabelMargin(button), 0.2f * RectOf(button)->GetRect().height)
                << "the label runs into the button's rounded end";
            EXPECT_GE(Contrast(*button->GetComponentInChildren<Text>()), kLabelContrast);
        }
    }
};

TEST_F(CardLook, TheRoomsCardsKeepTheirButtonLabelsClearOfTheEdgesAndReadable) {
    PlayerAtLevel(5);
    StartFromSplash();
    HomeStory* story = GameObject::FindObjectOfType<HomeStory>();
    ASSERT_NE(story, nullptr);
    if (!story->GetGameObject()->ActiveInHierarchy()) GameScreenDialog::GetInstance()->OnClickOpenHomeStoryDialog();
    Step(10);
    // The leave panel, as the back key brings it.
    PressBack();
    Step(20);
    GameObject* leave = GameObject::Find("MainCanvas/MainDialogs/home_story/room/main_panel/card");
    ASSERT_TRUE(leave && leave->ActiveInHierarchy());
    SaveScreenshot("card_leave_the_room");
    ExpectButtonsRead(leave, {"help", "next"});

    // Too few stars for the window: the notice offers more.
    PressBack();
    Step(5);
    story->OnClickBtnObj(int(GameConstants::HomeStoryItem::WINDOW));
    Step(20);
    auto* notice = GameObject::FindObjectOfType<NotEnoughStarDialog>();
    ASSERT_NE(notice, nullptr) << "no notice of too few stars";
    SaveScreenshot("card_more_stars");
    ExpectButtonsRead(notice->GetGameObject()->FindChild("card"), {"close", "continue"});
}

TEST_F(CardLook, QuestsProgressNumbersReadOnTheirBarsEmptyOrFull) {
    PlayerAtLevel(5);
    StartAtTheMenu();
    TapPath("MainCanvas/screens/main/menu/feature_icons/quests/plate");
    ASSERT_TRUE(FramesUntil([] { return QuestsDialog::GetInstance() != nullptr; }, 60));
    Step(20);
    SaveScreenshot("card_quests");
    auto& rows = QuestsDialog::GetInstance()->m_questsItemObjList;
    ASSERT_FALSE(rows.empty());
    for (auto& row : rows) {
        auto* item = row ? row->GetComponent<QuestsItemDialog>() : nullptr;
        if (!item || !item->m_barObj || !item->m_barObj->ActiveInHierarchy()) continue;
        Text* count = item->m_barObj->Child(1)->GetComponent<Text>();
        SCOPED_TRACE(count->GetText());
        EXPECT_GE(Contrast(*count), kSmallTextContrast);
    }
}

TEST_F(CardLook, TheSecondModesIconSaysWhatItCounts) {
    PlayerAtLevel(40);
    StartAtTheMenu();
    GameObject* icon = GameObject::Find("MainCanvas/screens/main/menu/second_mode");
    ASSERT_TRUE(icon && icon->ActiveInHierarchy()) << "the second mode's icon is not on the main screen";
    SaveScreenshot("card_main_menu_second_mode");
    std::vector<Text*> labels;
    icon->GetComponentsInChildren(labels);
    std::erase_if(labels, [](Text* label) { return !label->GetGameObject()->ActiveInHierarchy(); });
    // Read left to right, as the player does.
    std::sort(labels.begin(), labels.end(),
              [](Text* a, Text* b) { return OnScreen(a->GetGameObject()).x < OnScreen(b->GetGameObject()).x; });
    std::string caption;
    for (Text* label : labels) caption += (caption.empty() ? "" : " ") + label->GetText();
    EXPECT_EQ(caption, "Garden 1 / 5");
    // One line, on the screen, each part of it clear of the others.
    for (Text* label : labels) {
        SCOPED_TRACE(label->GetText());
        const Vec4 box = OnScreen(label->GetGameObject());
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.z, float(Application::ScreenWidth()));
        EXPECT_LE(label->PreferredWidth(), RectOf(label->GetGameObject())->GetRect().width + 1) << "cut short";
        for (Text* other : labels) {
            if (other == label) continue;
            const Vec4 next = OnScreen(other->GetGameObject());
            EXPECT_FALSE(Overlaps(box, next));
            EXPECT_LT(std::abs((box.y + box.w) - (next.y + next.w)), 2) << "not on one line";
        }
    }
}

TEST_F(CardLook, OnAShortWideScreenTheLogoStaysWhole) {
    OpenBackend(720, 700);
    PlayerAtLevel(5);
    StartAtTheMenu();
    SaveScreenshot("card_main_menu_720x700");
    GameObject* logo = GameObject::Find("MainCanvas/screens/main/menu/logo");
    ASSERT_NE(logo, nullptr);
    const Vec4 r = OnScreen(logo);
    const float top = r.w, left = r.x, right = r.z;
    EXPECT_LE(top, float(Application::ScreenHeight())) << "the logo runs off the top";
    EXPECT_GE(left, 0);
    EXPECT_LE(right, float(Application::ScreenWidth()));
}

}  // namespace
