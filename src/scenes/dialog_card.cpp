#include "scenes/dialog_card.h"

#include "ui/scale_to_fit.h"

namespace scenes {

using namespace engine;

Card DialogCard(GameObject* dialogs, const std::string& name, const std::string& title, const std::string& message,
                float height) {
    Card c;
    c.root = Fill(dialogs, name);
    c.root->SetActive(false);
    AddImage(c.root, nullptr, palette::kShade, true);  // keeps presses off the screen below
    // The card's rectangle takes in the ribbon above the paper and a margin
    // all round, so that a short screen scales the whole card down to fit.
    constexpr float kMargin = 40, kRibbonHeight = 200;
    c.card = Box(c.root, "card", {0, 0}, {900 + 2 * kMargin, height + kRibbonHeight + 2 * kMargin});
    c.card->AddComponent<Lumora::ScaleToFit>();
    SpritePtr panel = Art("ui/panel.png", 60);
    AddImage(Box(c.card, "paper", {0, 0}, {900, height}), panel ? panel : Rounded(128, 48),
             panel ? Color::White() : palette::kPaper, true);
    GameObject* ribbon = Box(c.card, "ribbon", {0, height / 2}, {760, kRibbonHeight});
    AddIcon(ribbon, Art("common/title.png"));
    AddText(Box(ribbon, "title", {0, 12}, {620, 100}), title, 60, palette::kCream);
    Text* text = AddText(Box(c.card, "message", {0, 40}, {760, 300}), message, 44, palette::kCocoa, false);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    c.message = text;
    return c;
}

}  // namespace scenes
