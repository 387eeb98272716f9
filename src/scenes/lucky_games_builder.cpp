/*
 * Builds the card game and the chest game, each on a DialogCard with its dialog component on the
 * card's root. Both builders take over the card's ribbon and message, lay out the pieces, and end
 * with a close icon and a next button that start hidden. The dialog gets its objects through its
 * fields, and each click calls back into it through a captured raw pointer. A piece's click passes
 * the same index that the piece has in the dialog's list, so the order of creation matters.
 */
#include "scenes/lucky_games_builder.h"

#include <string>

#include "engine/ui/rect_transform.h"
#include "rewards/lucky_card_dialog.h"
#include "rewards/lucky_chest_dialog.h"
#include "scenes/dialog_card.h"
#include "scenes/scene_kit.h"
#include "ui/animation_controller.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kCardPaperHeight = 1100;
constexpr Vec2 kCardSize{240, 336};
constexpr float kCardRow = 20;      // the cards' row and the whirl's centre
// Measured from centre to centre: cards 240 wide leave gaps of 50, and the outer edges lie at 290
// + 120 = 410, inside the table's half width of 450.
constexpr float kCardSpacing = 290;
// The triangle's corners lie this far from the whirl's centre; the whirl
// runs on twice that.
constexpr float kTriangleReach = 110;

constexpr float kChestPaperHeight = 1300;
constexpr Vec2 kChestSize{220, 220};
// Added to each chest position: targets at 230 and -380 land at 310 and -300 from the paper's
// centre, so the outer chests sit nearly evenly about it.
constexpr float kChestsOffset = 80;  // the chests' holder above the paper's centre
// Where the four outer chests go; the fifth stays at its start in the middle.
constexpr Vec2 kChestTargets[] = {{-250, 230}, {250, 230}, {-250, -380}, {250, -380}};

// The ribbon's picture, which the games swap for their own banner.
Image* RibbonImage(const Card& c) {
    // Found by name, so the dialog card must keep calling this child "ribbon"; without it the
    // dialog's banner image is null.
    Transform* ribbon = c.card->GetTransform()->Find("ribbon");
    return ribbon ? ribbon->GetGameObject()->GetComponent<Image>() : nullptr;
}

// Sits 50 below the paper's top edge: a height of 1100 puts it at y = 500, and 1300 at y = 600. It
// starts inactive, and the dialog reaches it through m_closeObj.
GameObject* CloseIcon(const Card& c, float paperHeight, std::function<void()> onClick) {
    GameObject* close = Box(c.card, "close", {400, paperHeight / 2 - 50}, {110, 110});
    AddImage(close, Art("ui/icon_close.png"), Color::White(), true)->SetPreserveAspect(true);
    AddButton(close, std::move(onClick));
    close->SetActive(false);
    return close;
}

// Returns the button's object, not the button, since the dialogs hold it as something to show and
// hide.
GameObject* NextButton(const Card& c, Vec2 at, std::function<void()> onClick) {
    GameObject* next = TextButton(c.card, "next", at, {460, 150}, "ui/button_green.png", "Next", std::move(onClick))
                           ->GetGameObject();
    next->SetActive(false);
    return next;
}

// The prompt under the title, shown once the game can be played.
GameObject* Prompt(const Card& c, Vec2 at, const std::string& text) {
    // The card's own message is reused, with new text, size and place. It is not checked for null,
    // so DialogCard must make it even for the empty text both builders pass.
    GameObject* prompt = c.message->GetGameObject();
    c.message->SetText(text);
    c.message->SetFontSize(48);
    RectOf(prompt)->SetAnchoredPosition(at);
    RectOf(prompt)->SetSizeDelta({760, 80});
    return prompt;
}

// The little video mark of a card or chest that can still be opened.
void VideoMark(GameObject* parent, Vec2 at, float size) {
    GameObject* mark = Box(parent, "video", at, {size, size});
    AddImage(mark, Rounded(64, 32), palette::kTerracotta);
    AddIcon(Box(mark, "icon", {0, 0}, {size * 0.7f, size * 0.7f}), Art("ui/icon_video.png"));
}

// The index counts from 0 while the object names count from 1: index 0 is "card_1" at x = -290,
// index 1 is at 0 and index 2 at 290.
GameObject* Card_(GameObject* parent, LuckyCardDialog* dialog, int index) {
    GameObject* card = Box(parent, "card_" + std::to_string(index + 1),
                           {(index - 1) * kCardSpacing, kCardRow}, kCardSize);
    // The picture is tinted white to keep its own colours; the plain rounded shape that replaces
    // an absent picture takes teal instead.
    SpritePtr back = Art("ui/card_back.png");
    AddImage(card, back ? back : Rounded(64, 20), back ? Color::White() : palette::kTeal, true);
    // Children in the game's order: the prize, its amount, the choose mark.
    AddPictureSlot(Box(card, "prize", {0, 40}, {140, 140}));
    AddText(Box(card, "amount", {0, -80}, {200, 70}), "", 56, palette::kCocoa);
    VideoMark(card, {0, -95}, 96);
    // Both values are captured by copy, because `index` is gone once this function returns.
    AddButton(card, [dialog, index] { dialog->OnClickOpenLuckyCard(index); });
    return card;
}

}  // namespace

LuckyCardDialog* BuildLuckyCardDialog(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "lucky_card", "Lucky Card", "", kCardPaperHeight);
    auto* dialog = c.root->AddComponent<LuckyCardDialog>();
    dialog->m_titleBgImg = RibbonImage(c);
    dialog->m_chooseTextObj = Prompt(c, {0, -310}, "Choose a card!");
    // A picture that Art cannot supply still takes its slot, so the later ones keep their index.
    for (const char* name : {"ui/icon_hint_target.png", "ui/icon_hint.png", "ui/icon_hint_multi.png", "ui/icon_coin.png"})
        dialog->m_coinOrPropsSprites.push_back(Art(name));
    // The front is at index 0 and the back at index 1.
    dialog->m_cardSprites = {Art("ui/card_front.png"), Art("ui/card_back.png")};

    GameObject* table = Box(c.card, "table", {0, 0}, {900, kCardPaperHeight});
    GameObject* centre = Box(table, "whirl_centre", {0, kCardRow}, {10, 10});
    dialog->m_centreTrs = RectOf(centre);
    // Card 1 on top, then clockwise: where the whirl will start each card.
    const Vec2 corners[] = {{0, kTriangleReach}, {kTriangleReach * 0.866f, -kTriangleReach * 0.5f},
                            {-kTriangleReach * 0.866f, -kTriangleReach * 0.5f}};
    // Corners are moved from the whirl's centre to the table's: the second is at x = 110 * 0.866,
    // about 95, and y = 20 - 55 = -35.
    for (int i = 0; i < 3; ++i) {
        Vec2 at{corners[i].x, kCardRow + corners[i].y};
        dialog->m_triangleTargets.push_back(RectOf(Box(table, "corner_" + std::to_string(i + 1), at, {10, 10})));
    }
    for (int i = 0; i < 3; ++i) dialog->m_cardObjs.push_back(Card_(table, dialog, i));

    dialog->m_closeObj = CloseIcon(c, kCardPaperHeight, [dialog] { dialog->OnClickClose(); });
    // With a height of 150 the button spans -515 to -365, between the prompt's lower edge at -350
    // and the paper's at -550.
    dialog->m_btnNextObj = NextButton(c, {0, -440}, [dialog] { dialog->OnClickNext(); });
    return dialog;
}

LuckyChestDialog* BuildLuckyChestDialog(GameObject* dialogs) {
    Card c = DialogCard(dialogs, "lucky_chest", "Lucky Chest", "", kChestPaperHeight);
    auto* dialog = c.root->AddComponent<LuckyChestDialog>();
    dialog->m_titleBgImg = RibbonImage(c);
    dialog->m_chooseTextObj = Prompt(c, {0, 510}, "Choose a chest!");

    GameObject* chests = Box(c.card, "chests", {0, kChestsOffset}, {900, 900});
    // Four targets for five chests: the count must match kChestTargets, and the chest at index 4
    // has no target of its own.
    for (int i = 0; i < 4; ++i)
        dialog->m_triangleTargets.push_back(
            RectOf(Box(chests, "target_" + std::to_string(i + 1), kChestTargets[i], {10, 10})));
    SpritePtr closed = Art("ui/chest.png");
    for (int i = 0; i < 5; ++i) {
        // All five start stacked on one spot, at -100 + 80 = -20 from the paper's centre.
        GameObject* chest = Box(chests, "chest_" + std::to_string(i + 1), {0, -100}, kChestSize);
        AddImage(chest, closed ? closed : Rounded(64, 16), closed ? Color::White() : palette::kWood, true)
            ->SetPreserveAspect(true);
        VideoMark(chest, {80, -80}, 80);
        auto* pulse = chest->AddComponent<veltra::AnimationController>();
        pulse->pulseGrowth = 0.08f;
        pulse->pulsePeriod = 1.2f;
        // The pulse is set up but left off, so a chest stays still until something enables it.
        pulse->SetEnabled(false);
        AddButton(chest, [dialog, i] { dialog->OnClickOpenLuckyChest(i); });
        dialog->m_chestObjs.push_back(chest);
    }

    dialog->m_closeObj = CloseIcon(c, kChestPaperHeight, [dialog] { dialog->OnClickClose(); });
    dialog->m_btnNextObj = NextButton(c, {0, -560}, [dialog] { dialog->OnClickNext(); });
    return dialog;
}

}  // namespace scenes
