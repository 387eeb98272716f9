// A quests list: the shade, a tall paper panel under the "Quests" ribbon,
// a section title and its rows for the daily quests, another for the rest,
// and the close button on the panel's corner. A row is a card with the
// quest's text over its progress bar, its prizes, and the Go or Get button
// (or the claimed tick) on the right.

#include "scenes/quests_dialog_builder.h"

#include <string>

#include "engine/ui/vertical_layout_group.h"
#include "rewards/quests_dialog.h"
#include "rewards/quests_dialog_v2.h"
#include "rewards/quests_item_dialog.h"
#include "scenes/scene_kit.h"
#include "ui/scale_to_fit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kRowWidth = 920, kRowHeight = 122, kRowSpacing = 8;
constexpr float kTitleHeight = 96, kPanelWidth = 1000, kRibbonHeight = 200;
constexpr int kQuestRows = 8;  // table rows 4..11

Text* Label(GameObject* parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, int fontSize,
            Color color) {
    return AddText(Box(parent, name, at, size), text, fontSize, color);
}

// A prize cell: child 0 the picture, whose child 0 is the count.
void PrizeCell(GameObject* layout, const std::string& name, float x) {
    GameObject* cell = Box(layout, name, {x, 0}, {96, 110});
    GameObject* picture = Box(cell, "picture", {0, 12}, {72, 72});
    AddPictureSlot(picture);
    Label(picture, "count", {0, -52}, {110, 40}, "x0", 32, palette::kCocoa);
}

// The button's face: child 0 reads Go, child 1 Get.
void Face(GameObject* button, const std::string& name, std::string_view picture, const std::string& text) {
    GameObject* face = Fill(button, name);
    SpritePtr art = Art(picture, 50);
    AddImage(face, art ? art : Rounded(96, 44), art ? Color::White() : palette::kLeaf);
    Label(face, "label", {0, 6}, {170, 70}, text, 46, Color::White());
}

GameObject* RowTemplate(GameObject* root) {
    GameObject* row = Box(root, "quest_template", {0, 0}, {kRowWidth, kRowHeight});
    row->SetActive(false);
    auto* item = row->AddComponent<QuestsItemDialog>();
    SpritePtr card = Art("quests/content_bg1.png", 36);
    AddImage(Fill(row, "card"), card ? card : Rounded(96, 36), card ? Color::White() : palette::kCream);

    // Clear of the prize pictures, for the longest quest text.
    Text* text = Label(row, "content", {-170, 28}, {520, 52}, "", 34, palette::kInk);
    text->SetAlignment(TextAnchor::MiddleLeft);
    item->m_contentText = text;

    // The fill keeps the bar art's own shape: a filled image cuts its picture.
    SpritePtr track = Art("quests/bar_bg.png");
    AddImage(Box(row, "bar_track", {-170, -26}, {540, 56}), track ? track : Rounded(56, 26),
             track ? Color::White() : palette::kWood);
    GameObject* bar = Box(row, "bar", {-170, -26}, {520, 44});
    SpritePtr fillArt = Art("quests/bar.png");
    Image* fill = AddImage(Box(bar, "fill", {0, 0}, {520, 44}), fillArt ? fillArt : Pill(520, 44),
                           fillArt ? Color::White() : palette::kHoney);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0);
    // The count stands on a plate of its own, readable over the light fill
    // and the dark track alike; on the fill's object, so it draws between.
    AddImage(Box(fill->GetGameObject(), "count_plate", {0, 0}, {150, 34}), Rounded(64, 17),
             Color(palette::kCream.r, palette::kCream.g, palette::kCream.b, 0.92f));
    Label(bar, "count", {0, 2}, {400, 44}, "0/0", 32, palette::kInk);
    item->m_barObj = bar;

    GameObject* one = Box(row, "one_prize", {200, 0}, {200, 110});
    PrizeCell(one, "cell", 0);
    item->m_onePrizeObj = one;
    GameObject* two = Box(row, "two_prize", {200, 0}, {200, 110});
    PrizeCell(two, "cell_1", -50);
    PrizeCell(two, "cell_2", 50);
    two->SetActive(false);
    item->m_twoPrizeObj = two;

    // No click action of its own: each row wires its copy.
    GameObject* button = Box(row, "get_or_go", {355, 0}, {180, 96});
    AddButton(button, nullptr);
    Face(button, "go", "ui/button_teal.png", "Go");
    Face(button, "get", "ui/button_green.png", "Get");
    button->Child(1)->SetActive(false);
    item->m_btnGetorGoObj = button;

    GameObject* done = Box(row, "completed", {355, 0}, {180, 96});
    AddIcon(Box(done, "tick", {0, 0}, {84, 84}), Art("ui/icon_check.png"));
    done->SetActive(false);
    item->m_completedObj = done;

    item->m_propsImgList = {Art("ui/icon_hint_target.png"), Art("ui/icon_hint.png"), Art("ui/icon_hint_multi.png"),
                            Art("ui/icon_coin.png")};
    return row;
}

// A section: its title ribbon over the column its rows stack in.
GameObject* Section(GameObject* panel, const std::string& name, const std::string& title, float top, int rows,
                    Ref<Image>& titleImage) {
    GameObject* ribbon = Box(panel, name + "_title", {0, top - kTitleHeight / 2}, {460, kTitleHeight});
    titleImage = AddPictureSlot(ribbon);
    Label(ribbon, "text", {0, 8}, {380, 64}, title, 44, palette::kCream);
    const float height = rows * (kRowHeight + kRowSpacing);
    GameObject* column = Box(panel, name, {0, top - kTitleHeight - 6 - height / 2}, {kRowWidth, height});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(kRowSpacing);
    layout->SetChildAlignment(LayoutAlignment::UpperCenter);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    return column;
}

template <class List>
List* BuildList(GameObject* dialogs, const std::string& name) {
    // The daily section holds table rows from the list's start index to 2.
    constexpr int dailyRows = List::kLastDailyIndex + 1 - List::kStartIndex;
    const float paperHeight =
        2 * (kTitleHeight + 6) + (dailyRows + kQuestRows) * (kRowHeight + kRowSpacing) + 130;

    GameObject* root = Fill(dialogs, name);
    root->SetActive(false);
    AddImage(root, nullptr, palette::kShade, true);  // keeps presses off the screen below
    auto* list = root->AddComponent<List>();

    constexpr float kMargin = 30;
    GameObject* card = Box(root, "card", {0, 0}, {kPanelWidth + 2 * kMargin, paperHeight + kRibbonHeight + 2 * kMargin});
    card->AddComponent<Lumora::ScaleToFit>();
    SpritePtr paperArt = Art("quests/bg.png", 60);
    GameObject* paper = Box(card, "paper", {0, -kRibbonHeight / 2 + 40}, {kPanelWidth, paperHeight});
    AddImage(paper, paperArt ? paperArt : Rounded(128, 48), paperArt ? Color::White() : palette::kPaper, true);
    GameObject* ribbon = Box(card, "ribbon", {0, paperHeight / 2 - kRibbonHeight / 2 + 40 + 60}, {760, kRibbonHeight});
    AddIcon(ribbon, Art("common/title.png"));
    Label(ribbon, "title", {0, 12}, {620, 100}, "Quests", 60, palette::kCream);

    const float top = paperHeight / 2 - 60;
    list->m_dailyContent = Section(paper, "daily", "Daily", top, dailyRows, list->m_imgTitle_1);
    const float questsTop = top - kTitleHeight - 6 - dailyRows * (kRowHeight + kRowSpacing) - 8;
    list->m_questsContent = Section(paper, "quests", "Goals", questsTop, kQuestRows, list->m_imgTitle_2);

    GameObject* close = Box(paper, "close", {0, 0}, {110, 110});
    AnchorAt(close, {1, 1}, {-20, -20});
    AddImage(close, Rounded(96, 48), palette::kCocoa, true);
    AddIcon(Box(close, "icon", {0, 0}, {72, 72}), Art("ui/icon_close.png"));
    AddButton(close, [list] { list->CloseDialog(); });

    list->m_questsPrfb = RowTemplate(root);
    return list;
}

}  // namespace

QuestsDialog* BuildQuestsDialog(GameObject* dialogs) { return BuildList<QuestsDialog>(dialogs, "quests"); }
QuestsDialogV2* BuildQuestsDialogV2(GameObject* dialogs) { return BuildList<QuestsDialogV2>(dialogs, "quests_v2"); }

}  // namespace scenes
