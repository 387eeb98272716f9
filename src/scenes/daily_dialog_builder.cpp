/*
 * Builds the daily calendar's objects in code and hands the dialog component references to the
 * parts it will switch. BuildDailyDialog makes the card and adds the component, Calendar fills a
 * scroll view with day cells, and TodayPanel adds the prize slots and the claim button. Parts that
 * depend on the player's progress start inactive and are reached later through fields such as
 * m_todayObj or m_tomorrowObj. Presses go back to the component through captured pointers.
 */
#include "scenes/daily_dialog_builder.h"

#include <string>

#include "engine/ui/clipper.h"
#include "engine/ui/scroll_rect.h"
#include "rewards/daily_dialog.h"
#include "rewards/daily_dialog_v2.h"
#include "rewards/daily_item_dialog.h"
#include "scenes/dialog_card.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr float kPaperHeight = 1480;
constexpr Vec2 kCellSize{150, 170};
// The steps leave gaps of 15 between columns and 20 between rows; five columns take 825 of the 840
// content width.
constexpr float kColumnStep = 165, kRowStep = 190;
// Must be enough for every day at five to a row: 28 days need five full rows and a sixth with days
// 26 to 28.
constexpr int kRows = 6;
constexpr float kContentWidth = 840, kContentHeight = kRows * kRowStep;
constexpr float kViewportHeight = 4.5f * kRowStep;  // half a row peeks out below

// Days count from 1. Column 2 is the middle, so day 1 lands at x -330, day 3 at 0 and day 5 at
// 330.
GameObject* Cell(GameObject* row, DailyDialogBase* calendar, int day) {
    const int column = (day - 1) % DailyDialogBase::kCellsPerRow;
    GameObject* cell = Box(row, "day_" + std::to_string(day), {(column - 2) * kColumnStep, 0}, kCellSize);
    auto* item = cell->AddComponent<DailyItemDialog>();
    // Days 7, 14, 21 and 28 get gold colours and a gift picture.
    const bool special = day % 7 == 0;

    // The frame round today, behind the cell.
    GameObject* today = Box(cell, "today", {0, 0}, {kCellSize.x + 18, kCellSize.y + 18});
    AddImage(today, Rounded(64, 26), palette::kTerracotta);
    today->SetActive(false);
    item->m_todayObj = today;

    AddImage(Box(cell, "bg", {0, 0}, kCellSize), Rounded(64, 22), special ? palette::kGoldLight : palette::kCream,
             true);
    GameObject* dateBg = Box(cell, "date_bg", {0, 52}, {kCellSize.x - 16, 50});
    AddImage(dateBg, Rounded(48, 20), special ? palette::kHoney : palette::kApricot);
    AddText(Fill(dateBg, "label"), "DAY", 30, palette::kCream);
    item->m_dateBgObj = dateBg;
    // On special days the number is smaller and sits higher, which leaves room for the gift below
    // it.
    item->m_dayNumObj = Box(cell, "day_num", {special ? 0.0f : -8.0f, special ? -2.0f : -22.0f}, {130, 80});
    AddText(item->m_dayNumObj.Get(), std::to_string(day), special ? 46 : 60, palette::kCocoa);
    if (special) AddIcon(Box(cell, "gift", {0, -54}, {64, 64}), Art("ui/gift_box.png"));

    GameObject* makeUp = Box(cell, "make_up", {50, -62}, {60, 60});
    AddImage(makeUp, Rounded(48, 24), palette::kTeal);
    AddIcon(Box(makeUp, "icon", {0, 0}, {46, 46}), Art("ui/icon_video.png"));
    makeUp->SetActive(false);
    item->m_makeUpObj = makeUp;

    // Created after the cell's other parts, so its pale veil and tick lie over them.
    GameObject* claimed = Box(cell, "has_get", {0, 0}, kCellSize);
    AddImage(claimed, Rounded(64, 22), Color(1, 1, 1, 0.55f));
    AddIcon(Box(claimed, "tick", {0, -10}, {96, 96}), Art("ui/icon_check.png"));
    claimed->SetActive(false);
    item->m_hasGetObj = claimed;

    // m_itemData is read at the press, not now, so the cell passes on whatever day data it holds
    // by then.
    AddButton(cell, [calendar, item] { calendar->GetPrize(item->m_itemData); });
    return cell;
}

void Calendar(GameObject* card, DailyDialogBase* calendar) {
    // The view's top edge is 130 below the paper's top: 740 - 130 - 427.5 puts its centre at
    // 182.5.
    GameObject* view = Box(card, "scroll", {0, kPaperHeight / 2 - 130 - kViewportHeight / 2},
                           {kContentWidth + 20, kViewportHeight});
    ScrollRect* scroll = VerticalScroll(view, {kContentWidth, kContentHeight});
    RectTransform* rect = scroll->content.Get();
    GameObject* content = rect->GetGameObject();
    calendar->m_scrollRect = scroll;
    calendar->m_contentTrm = rect;
    for (int r = 0; r < kRows; ++r) {
        GameObject* row = Box(content, "row_" + std::to_string(r), {0, 0}, {kContentWidth, kRowStep});
        // Rows hang from the top of the content: row 0 is centred at -95, row 1 at -285.
        AnchorAt(row, {0.5f, 1}, {0, -kRowStep / 2 - r * kRowStep});
        for (int day = r * DailyDialogBase::kCellsPerRow + 1;
             day <= (r + 1) * DailyDialogBase::kCellsPerRow && day <= GameConstants::DAILY_DAYS; ++day)
            Cell(row, calendar, day);
    }
}

// A prize slot: child 0 the icon, child 1's child 0 the amount; the badge
// sits on its corner. The slot stands in its own frame.
GameObject* PrizeSlot(GameObject* panel, const std::string& name, float x, engine::Ref<GameObject>& badgeField) {
    GameObject* frame = Box(panel, name + "_frame", {x, -20}, {170, 170});
    AddImage(frame, Rounded(64, 28), palette::kCream);
    // The slot fills the frame and holds the icon and amount as its two children. The badge is
    // added to the frame instead, so it does not disturb those child positions.
    GameObject* slot = Fill(frame, name);
    AddPictureSlot(Box(slot, "icon", {0, 14}, {110, 110}));
    GameObject* amount = Box(slot, "amount", {0, -58}, {160, 50});
    AddText(Fill(amount, "text"), "x0", 40, palette::kCocoa);
    GameObject* badge = Box(frame, "discount", {58, 70}, {96, 48});
    AddImage(badge, Rounded(48, 22), palette::kTerracotta);
    AddText(Fill(badge, "text"), "0%", 30, palette::kCream);
    badge->SetActive(false);
    // The slot is the return value, so the badge goes out through the reference.
    badgeField = badge;
    return slot;
}

void TodayPanel(GameObject* card, DailyDialogBase* calendar) {
    // Centred at -490, the panel reaches from -650 to -330, clear of the scroll view's lower edge
    // at -245.
    GameObject* panel = Box(card, "today", {0, -kPaperHeight / 2 + 250}, {kContentWidth, 320});
    AddImage(panel, Rounded(64, 30), Color(1, 1, 1, 0.45f));
    AddText(Box(panel, "title", {-170, 128}, {460, 56}), "Today's gift", 40, palette::kCocoa);
    calendar->m_propsObj_1 = PrizeSlot(panel, "props_1", -310, calendar->m_discountObj_1);
    calendar->m_propsObj_2 = PrizeSlot(panel, "props_2", -120, calendar->m_discountObj_2);
    calendar->m_btnGetObj = TextButton(panel, "get", {210, -20}, {340, 160}, "ui/button_green.png", "Claim",
                                       [calendar] { calendar->OnClickGetPrize(); })->GetGameObject();
    // Over the spent button once today is claimed.
    GameObject* tomorrow = Box(panel, "tomorrow", {210, -20}, {360, 180});
    // Ten units larger than the button on each side and set to take presses, so while shown it
    // keeps them from the button underneath.
    AddImage(tomorrow, Rounded(64, 30), palette::kPaper, true);
    Text* text = AddText(Fill(tomorrow, "text"), "Come back tomorrow!", 38, palette::kLeafDark);
    text->SetHorizontalOverflow(HorizontalWrapMode::Wrap);
    tomorrow->SetActive(false);
    calendar->m_tomorrowObj = tomorrow;
}

}  // namespace

// T has to derive from DailyDialogBase, as the helpers above fill the fields through that base.
template <class T>
T* BuildDailyDialog(GameObject* dialogs, const char* name) {
    Card c = DialogCard(dialogs, name, "Daily Rewards", "", kPaperHeight);
    // The calendar takes the place of the shared card's line of text.
    c.message->GetGameObject()->SetActive(false);
    auto* calendar = c.root->AddComponent<T>();
    Calendar(c.card, calendar);
    TodayPanel(c.card, calendar);
    GameObject* close = Box(c.card, "close", {400, kPaperHeight / 2 - 30}, {110, 110});
    AddImage(close, Rounded(96, 48), palette::kCocoa, true);
    AddIcon(Box(close, "icon", {0, 0}, {74, 74}), Art("ui/icon_close.png"));
    AddButton(close, [calendar] { calendar->OnClickClose(); });
    calendar->m_closeObj = close;
    // Order matters: target hint, hint, multi hint, coins, the same as the prize dialog's list,
    // which is indexed by id - 1.
    calendar->m_propsList = {Art("ui/icon_hint_target.png"), Art("ui/icon_hint.png"), Art("ui/icon_hint_multi.png"),
                             Art("ui/icon_coin.png")};
    return calendar;
}

// The template's body is in this .cpp, so other sources can link only to the types named here; a
// further twin needs its own line.
template DailyDialog* BuildDailyDialog<DailyDialog>(GameObject*, const char*);
template DailyDialogV2* BuildDailyDialog<DailyDialogV2>(GameObject*, const char*);

}  // namespace scenes
