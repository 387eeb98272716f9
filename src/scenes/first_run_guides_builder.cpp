#include "scenes/first_run_guides_builder.h"

#include "guide/dialogue_guide_dialog.h"
#include "guide/new_user_guide.h"
#include "puzzle/game_controller.h"
#include "puzzle/letter_wheel.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr int kMaxWheelLetters = 8;
// The fingertip of the hand picture, as a fraction of its box from the
// bottom left: the hand's position is where it points.
constexpr Vec2 kFingertip{0.37f, 0.92f};

}  // namespace

NewUserGuide* BuildFirstLevelGuide(GameObject* dialogs, const HubParts& parts) {
    GameObject* root = Fill(dialogs, "new_user_guide");
    root->SetActive(false);
    auto* guide = root->AddComponent<NewUserGuide>();
    // Where the top bar stands on other levels (the guide's level hides it):
    // clear of the board, the spelled word and the wheel.
    GameObject* tip = Box(root, "tip", {0, 0}, {1000, 120});
    AnchorAt(tip, {0.5f, 1}, {0, -kTopBarHeight / 2});
    AddImage(tip, Rounded(96, 40), palette::kShade);
    guide->m_tipText = AddText(Box(tip, "text", {0, 0}, {940, 110}), "Drag across the letters to spell a word", 40,
                               palette::kCream);
    // The later steps' texts are longer: they shrink rather than run off the pill.
    guide->m_tipText->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    guide->m_tipText->SetResizeTextForBestFit(true);
    guide->m_tipText->SetResizeTextMinSize(26);
    guide->m_tipText->SetResizeTextMaxSize(40);
    guide->m_tipObj = tip;
    guide->m_lineParentObjs = Fill(root, "lines");

    // The markers and the hand share a copy of the wheel's rectangle, so the
    // wheel's tile positions are the hand's positions too.
    RectTransform* wheel = parts.puzzle.controller && parts.puzzle.controller->letterWheel
                               ? parts.puzzle.controller->letterWheel->RectT()
                               : nullptr;
    GameObject* steps = wheel ? Box(root, "steps", wheel->AnchoredPosition(), wheel->SizeDelta())
                              : Fill(root, "steps");
    for (int i = 0; wheel && i < kMaxWheelLetters; ++i)
        guide->m_stepOnePoinRrecTrs.push_back(RectOf(Box(steps, "step_" + std::to_string(i), {0, 0}, {10, 10})));

    GameObject* hand = Box(steps, "hand", {0, 0}, {150, 150});
    RectOf(hand)->SetPivot(kFingertip);
    AddIcon(hand, Art("ui/icon_hand.png"));
    // The word rides beside the hand, clear of the finger.
    GameObject* word = Box(hand, "word", {150, 40}, {200, 90});
    AddImage(word, Rounded(64, 30), palette::kCream);
    guide->m_txtWord = AddText(Fill(word, "text"), "", 52, palette::kCocoa);
    guide->m_handObj = hand;
    hand->SetActive(false);
    return guide;
}

DialogueGuideDialog* BuildDialogueGuide(GameObject* dialogs) {
    GameObject* root = Fill(dialogs, "dialogue_guide");
    root->SetActive(false);
    auto* guide = root->AddComponent<DialogueGuideDialog>();
    // The whole screen is the bubble's button: a tap anywhere reads on.
    AddImage(root, nullptr, palette::kShade, true);
    AddButton(root, [guide] { guide->OnClickContinue(); });

    GameObject* bubble = Box(root, "bubble", {60, -260}, {860, 420});
    AddImage(bubble, Rounded(128, 56), palette::kPaper);
    GameObject* name = Box(bubble, "name", {-250, 190}, {260, 90});
    AddImage(name, Rounded(64, 30), palette::kTerracotta);
    AddText(Fill(name, "text"), "Dovik", 44, palette::kCream);
    Text* text = AddText(Box(bubble, "text", {0, 10}, {760, 260}), "", 44, palette::kCocoa, false);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    guide->m_contentText = text;
    AddText(Box(bubble, "hint", {200, -170}, {400, 60}), "Tap to continue", 34, palette::kWood, false);
    // Dovik under the bubble, speaking.
    GameObject* dovik = Box(root, "dovik", {-360, -660}, {200, 400});
    AddIcon(dovik, Art("story/girl_beauty.png"));
    return guide;
}

}  // namespace scenes
