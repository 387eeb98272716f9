// The wheel stands in the middle of the card with the pointer over its top
// segment. Slot i's prize sits on the segment 30 x i degrees clockwise from
// the pointer, so a wheel turned counter-clockwise by 30 x i degrees shows
// it under the pointer.

#include "scenes/spin_wheel_builder.h"

#include <string>

#include "rewards/prize_data.h"
#include "rewards/spin_wheel_dialog.h"
#include "scenes/dialog_card.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kPaperHeight = 1400;
constexpr float kWheelSize = 760;
constexpr float kWheelY = 40;
// Where a prize sits on its segment, from the wheel's centre.
constexpr float kPrizeIconRadius = 212;
constexpr float kPrizeCountRadius = 298;

const char* PrizePicture(int id) {
    switch (id) {
        case 1: return "ui/icon_hint_target.png";
        case 2: return "ui/icon_hint.png";
        case 3: return "ui/icon_hint_multi.png";
        default: return "ui/icon_coin.png";
    }
}

// One segment's prize, turned to read outwards from the centre.
void Segment(GameObject* wheel, int slot) {
    const DataStruct::PropsData prize = PrizeData::GetReward(slot);
    GameObject* segment = Fill(wheel, "slot_" + std::to_string(slot));
    segment->GetTransform()->SetLocalEulerAngles({0, 0, -360.f * slot / PrizeData::kSlotCount});
    AddIcon(Box(segment, "icon", {0, kPrizeIconRadius}, {96, 96}), Art(PrizePicture(prize.m_id)));
    AddText(Box(segment, "count", {0, kPrizeCountRadius}, {150, 64}), "x" + std::to_string(prize.m_count), 42,
            palette::kCocoa);
}

void TopRow(GameObject* card, SpinWheelDialog* dialog) {
    constexpr float kRowY = kPaperHeight / 2 - 130;
    GameObject* balance = Box(card, "balance", {-230, kRowY}, {300, 96});
    AddImage(balance, Rounded(96, 48), palette::kShade);
    AddIcon(Box(balance, "coin", {-110, 0}, {84, 84}), Art("ui/icon_coin.png"));
    Text* coins = AddText(Box(balance, "coins", {30, 0}, {200, 80}), "0", 48, palette::kCream);
    dialog->m_coinText = coins;

    GameObject* bar = Box(card, "gift_bar", {130, kRowY}, {380, 56});
    AddImage(bar, Art("quests/bar_bg.png"));
    GameObject* fill = Box(bar, "fill", {0, 0}, {364, 40});
    Image* fillImage = AddImage(fill, Art("quests/bar.png"));
    fillImage->SetType(Image::Type::Filled);
    fillImage->SetFillMethod(Image::FillMethod::Horizontal);
    fillImage->SetFillAmount(0);
    dialog->m_spinProcImg = fillImage;
    dialog->m_spinTimesShow = AddText(Box(bar, "times", {0, 0}, {300, 56}), "0 / 8", 38, palette::kCream);
    dialog->m_prizeImg = AddIcon(Box(card, "gift", {360, kRowY + 6}, {120, 120}), Art("ui/gift_box.png"));
}

void Wheel(GameObject* card, SpinWheelDialog* dialog) {
    GameObject* stand = Box(card, "stand", {0, kWheelY - kWheelSize / 2 - 10}, {700, 190});
    dialog->m_wheelButtomImg = AddIcon(stand, Art("common/title.png"));

    GameObject* wheel = Box(card, "wheel", {0, kWheelY}, {kWheelSize, kWheelSize});
    dialog->m_wheelImg = AddIcon(wheel, Art("spin/wheel.png"));
    for (int slot = 0; slot < PrizeData::kSlotCount; ++slot) Segment(wheel, slot);
    dialog->m_spinWheel = wheel;

    GameObject* arrow = Box(card, "arrow", {0, kWheelY + kWheelSize / 2 - 10}, {110, 146});
    dialog->m_arrowImg = AddIcon(arrow, Art("spin/arrow.png"));
}

void Buttons(Card& c, SpinWheelDialog* dialog) {
    constexpr float kButtonsY = -kPaperHeight / 2 + 130;
    Button* spin = TextButton(c.card, "spin", {0, kButtonsY}, {400, 150}, "ui/button_green.png", "Spin",
                              [dialog] { dialog->OnBtnStartSpin(); });
    dialog->m_btnSpinObj = spin->GetGameObject();
    GameObject* video = Box(spin->GetGameObject(), "video", {-130, 0}, {76, 76});
    AddIcon(video, Art("ui/icon_video.png"));
    dialog->m_spinAdsIconObj = video;

    Button* next = TextButton(c.card, "next", {-230, kButtonsY}, {400, 150}, "ui/button_orange.png", "Next",
                              [dialog] { dialog->OnClickNext(); });
    next->GetGameObject()->SetActive(false);
    dialog->m_btnNextObj = next->GetGameObject();

    // The corner keeps its place while the icon in it waits to be shown.
    GameObject* corner = Box(c.card, "close", {400, kPaperHeight / 2 - 40}, {110, 110});
    GameObject* close = Fill(corner, "icon");
    AddIcon(close, Art("ui/icon_close.png"));
    AddButton(close, [dialog] { dialog->CloseDialog(); });
    close->SetActive(false);
    dialog->m_closeObj = close;
}

}  // namespace

SpinWheelDialog* BuildSpinWheel(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "spin", "", "", kPaperHeight);
    c.message->GetGameObject()->SetActive(false);
    auto* dialog = c.root->AddComponent<SpinWheelDialog>();

    // The banner and the word art take the ribbon's place under the title.
    GameObject* ribbon = c.card->GetTransform()->Find("ribbon")->GetGameObject();
    dialog->m_titleBgImg = ribbon->GetComponent<Image>();
    dialog->m_titleBgImg->SetSprite(Art("cool/cool_bg.png"));
    dialog->m_titleImg = AddIcon(Box(ribbon, "word_art", {0, 10}, {560, 160}), Art("spin/lucky_spin.png"));

    TopRow(c.card, dialog);
    Wheel(c.card, dialog);
    Buttons(c, dialog);
    return dialog;
}

}  // namespace scenes
