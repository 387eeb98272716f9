/*
 * Fills and pays the daily calendar from the hub's current day, the user's item table and the
 * claimed flags in UserDataContainer. LoadData runs FillCalendar, which settles m_day, draws the
 * cells and ends in LoadPrizeData for today's panel. A claim enters through GetPrize, which keeps
 * the row in m_pendingItem and goes either straight to GrantDailyPrize or through a rewarded video
 * whose completion calls it. GrantDailyPrize reads the table again and gives the hub a step that
 * sets the flag and redraws. Table rows are reached through DayRow, which holds back those that
 * cannot be paid.
 */
#include "rewards/daily_dialog_base.h"

#include <sstream>
#include <string>

#include "ads/ad_show_facade.h"
#include "ads/ads_manager.h"
#include "data/user_data_container.h"
#include "engine/app/application.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/props_records.h"
#include "rewards/daily_item_dialog.h"
#include "services/log_instance.h"
#include "shell/game_screen_dialog.h"

namespace {

using Status = GameConstants::DailyStatus;
constexpr int kDays = GameConstants::DAILY_DAYS;
// Marks "no second prize" in a row's m_prizeType_2 and, in GrantDailyPrize, in the id of the
// record passed to the hub.
constexpr int kNoPrize = -1;
constexpr int kLastPropId = PropsRecords::kCoinsId;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->ActiveSelf(); }

// Days count from 1 and the flags from 0, so day 7 reads entry 6. With no user data, or a day
// outside 1 to kDays, the answer is false.
bool Claimed(int day) {
    const UserDataContainer* user = UserDataContainer::Instance();
    return user && day >= 1 && day <= kDays && user->m_getDailyReward[static_cast<size_t>(day - 1)];
}

void SetClaimed(int day) {
    if (UserDataContainer* user = UserDataContainer::Instance(); user && day >= 1 && day <= kDays)
        user->m_getDailyReward[static_cast<size_t>(day - 1)] = true;
}

bool NamesAPrize(int id, int number) { return id >= 1 && id <= kLastPropId && number > 0; }

void Warn(const std::string& text) { engine::Log::Warning("[DailyDialog] " + text); }

// "12.5" for 12.5, "50" for 50: the shortest form that reads back.
std::string DecimalText(float value) {
    // A stream drops trailing zeros, where std::to_string would print 12.5 as "12.500000".
    std::ostringstream out;
    out << value;
    return out.str();
}

engine::Text* TextAt(engine::GameObject* go) { return go ? go->GetComponent<engine::Text>() : nullptr; }

}  // namespace

void DailyDialogBase::Awake() {
    AdListenerRegistry::RegisterRewardListener(AdPlacement::APD_GET_DAILY_PRIZE_ADS, this);
}

void DailyDialogBase::OnDestroy() { AdListenerRegistry::UnregisterRewardListener(this); }

bool DailyDialogBase::IsPayable(const Row& row) {
    const std::string day = "day " + std::to_string(row.m_day);
    if (!NamesAPrize(row.m_prizeId_1, row.m_prizeNum_1)) {
        Warn("databin/DailyItem: " + day + " has no first prize (id " + std::to_string(row.m_prizeId_1) +
             ", number " + std::to_string(row.m_prizeNum_1) + "); the day is skipped.");
        return false;
    }
    // The type alone decides whether a second prize exists. With type -1 the id and number are not
    // looked at, so leftovers in them do not spoil the day.
    if (row.m_prizeType_2 != kNoPrize && !NamesAPrize(row.m_prizeId_2, row.m_prizeNum_2)) {
        Warn("databin/DailyItem: " + day + " has a second prize half set (id " + std::to_string(row.m_prizeId_2) +
             ", number " + std::to_string(row.m_prizeNum_2) + "); the day is skipped.");
        return false;
    }
    return true;
}

// Null covers both a missing row and one that IsPayable refuses, so callers need a single test.
// The result points at the table's own row; callers that keep it, as LoadPrizeData does, take a
// copy.
const DailyDialogBase::Row* DailyDialogBase::DayRow(int day) const {
    const UserDataContainer* user = UserDataContainer::Instance();
    const Row* row = user ? UserDataContainer::FindRow(user->m_dailyItemTable, day) : nullptr;
    if (!row) {
        Warn("databin/DailyItem has no row for day " + std::to_string(day) + "; the day is skipped.");
        return nullptr;
    }
    return IsPayable(*row) ? row : nullptr;
}

// Turns a zero-based day index into a row object and a child of it: index 12, day 13, is row 12 /
// 5 = 2 and cell 12 % 5 = 2. Null when the content or the row is absent.
engine::GameObject* DailyDialogBase::Cell(int index) const {
    engine::GameObject* content = m_contentTrm ? m_contentTrm->GetGameObject() : nullptr;
    engine::GameObject* row = content ? content->Child(static_cast<size_t>(index / kCellsPerRow)) : nullptr;
    return row ? row->Child(static_cast<size_t>(index % kCellsPerRow)) : nullptr;
}

void DailyDialogBase::LoadData() {
    ShowDialog();
    FillCalendar();
    // The scroll runs later, so the callback checks the Ref before it touches the dialog.
    // FillCalendar has to come first, because the scroll position is worked out from m_day.
    engine::Ref<DailyDialogBase> self(this);
    Invoke("ScrollToCurrentWeek", [self] { if (self) self->ScrollToCurrentWeek(); }, 0.1f);
    if (AdsManager* ads = AdsManager::GetInstance()) {
        if (engine::Application::PlatformName() == "Android") ads->RequestInterstitialAdsIgnoreLimit();
        else ads->RequestInterstitialAds();
    }
}

void DailyDialogBase::FillCalendar() {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    const int today = hub ? hub->GetDailyToDay() : 1;
    // The hub keeps the day inside the cycle; the flags are indexed by it.
    m_day = today >= 1 && today <= kDays ? today : 1;
    // A refresh runs this method again, so the old entries go first or each day would be listed
    // twice.
    m_dailyDataList.clear();
    for (int k = 0; k < kDays; ++k) {
        const int day = k + 1;
        engine::GameObject* cell = Cell(k);
        auto* item = cell ? cell->GetComponent<DailyItemDialog>() : nullptr;
        if (!item) {
            // A day without a cell gets no entry in m_dailyDataList, so an entry's position there
            // equals day - 1 only while no cell is missing.
            Warn("the calendar has no cell for day " + std::to_string(day) + "; set six rows of five cells.");
            continue;
        }
        m_curItemObj = cell;
        const engine::Vec3 at = cell->GetTransform()->LocalPosition();
        cell->GetTransform()->SetLocalPosition({at.x, at.y, 0});
        cell->GetTransform()->SetLocalScale({1, 1, 1});
        const Row* row = DayRow(day);
        // A day without a payable row still gets a blank one carrying its number. LoadPrizeData
        // must run before ChangeUI, which looks up the claimed flag by the day stored in the cell.
        Row shown = row ? *row : Row{};
        shown.m_day = day;
        item->LoadPrizeData(shown);
        // With m_day 10, days 1 to 9 are claimed or missed by their flags, 10 is today, 11 is
        // tomorrow and 12 onward are plain later days.
        Status status = day < m_day   ? (Claimed(day) ? Status::DS_HAS_GET : Status::DS_BEFOREDAY_NO_GET)
                        : day == m_day ? Status::DS_TODAY
                        : day == m_day + 1 ? Status::DS_TOMORROW
                                           : Status::DS_NO_GET;
        // A day the table cannot pay is shown but never claimed.
        if (!row && status != Status::DS_HAS_GET) status = Status::DS_NO_GET;
        item->ChangeUI(status);
        // Days 7, 14, 21 and 28 are drawn in their real state first. The second ChangeUI returns
        // at once for DS_SPECIAL_GIFTS and keeps that look, while the list entry records the
        // special status in place of the real one.
        if (day % 7 == 0) {
            status = Status::DS_SPECIAL_GIFTS;
            item->ChangeUI(status);
        }
        m_dailyDataList.push_back({day, cell, status});
    }
    LoadPrizeData();
}

// Relies on the m_day that FillCalendar sets. The button works only when today is unclaimed and
// has a payable row; the tomorrow panel depends on the flag alone.
void DailyDialogBase::LoadPrizeData() {
    const Row* row = DayRow(m_day);
    const bool claimed = Claimed(m_day);
    if (auto* button = m_btnGetObj ? m_btnGetObj->GetComponent<engine::Button>() : nullptr)
        button->interactable = !claimed && row;
    Show(m_tomorrowObj, claimed);
    // OnClickGetPrize claims with this copy. When it is blank apart from its day, GrantDailyPrize
    // finds no payable row either and pays nothing.
    m_todayItem = row ? *row : Row{};
    m_todayItem.m_day = m_day;
    // The second slot sits in a frame of its own, which is hidden with it so that no empty frame
    // remains.
    engine::GameObject* frame2 = m_propsObj_2 ? m_propsObj_2->Parent() : nullptr;
    if (!row) {
        Show(m_propsObj_1, false);
        Show(m_propsObj_2, false);
        if (frame2) frame2->SetActive(false);
        return;
    }
    Show(m_propsObj_1, true);
    FillPrizeSlot(m_propsObj_1, m_discountObj_1, row->m_prizeType_1, row->m_prizeId_1, row->m_prizeNum_1,
                  row->m_discount_1);
    const bool second = row->m_prizeType_2 != kNoPrize;
    Show(m_propsObj_2, second);
    if (frame2) frame2->SetActive(second);
    if (second)
        FillPrizeSlot(m_propsObj_2, m_discountObj_2, row->m_prizeType_2, row->m_prizeId_2, row->m_prizeNum_2,
                      row->m_discount_2);
}

// Expects the icon as the slot's child 0 and the amount text as the first child of child 1. An id
// outside m_propsList leaves the previous sprite. Type 1 reads as a count, "x3"; other types read
// as minutes, "30min".
void DailyDialogBase::FillPrizeSlot(const engine::Ref<engine::GameObject>& slot,
                                    const engine::Ref<engine::GameObject>& badge, int type, int id, int number,
                                    float discount) {
    if (!slot) return;
    if (auto* icon = slot->Child(0) ? slot->Child(0)->GetComponent<engine::Image>() : nullptr;
        icon && id >= 1 && static_cast<size_t>(id) <= m_propsList.size())
        icon->SetSprite(m_propsList[static_cast<size_t>(id - 1)]);
    engine::GameObject* amount = slot->Child(1) ? slot->Child(1)->Child(0) : nullptr;
    if (auto* text = TextAt(amount))
        text->SetText(type == 1 ? "x" + std::to_string(number) : std::to_string(number) + "min");
    // A discount of -1 means none and hides the badge. Otherwise the label is ten times the value:
    // 5 gives "50%" and 1.25 gives "12.5%".
    const bool discounted = discount != -1;
    Show(badge, discounted);
    if (discounted && badge)
        if (auto* text = TextAt(badge->Child(0))) text->SetText(DecimalText(discount * 10) + "%");
}

void DailyDialogBase::ScrollToCurrentWeek() {
    // The integer division steps by week: days 1 to 6 give 1.0, days 7 to 13 give 0.75, and day 28
    // gives 0.
    if (m_scrollRect) m_scrollRect->SetVerticalNormalizedPosition(1.0f - 0.25f * static_cast<float>(m_day / 7));
}

void DailyDialogBase::GetPrize(const Row& row) {
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    // This test comes before m_pendingItem is written, so a tap behind an open prize dialog cannot
    // replace the row that a video completion would pay.
    if (hub && (Active(hub->m_getPrizeDialog) || Active(hub->m_showPrizeDialog))) return;
    m_pendingItem = row;
    if (row.m_day < m_day) AdShowFacade::GetInstance()->ShowRewardVideo(AdPlacement::APD_GET_DAILY_PRIZE_ADS, this);
    else if (row.m_day == m_day) GrantDailyPrize(row, DailyPrizeMode::GET_PRIZE);
}

void DailyDialogBase::OnClickGetPrize() {
    GetPrize(m_todayItem);
    LogInstance::Log("DailyItemDialog::OnClickGetPrize() ", 1);
}

void DailyDialogBase::GrantDailyPrize(const Row& given, DailyPrizeMode mode) {
    // The table's own row: a row handed in (the last one tried, a cell's)
    // pays only what the table says that day pays.
    const Row* row = given.m_day >= 1 && given.m_day <= kDays ? DayRow(given.m_day) : nullptr;
    if (!row) return;
    const DataStruct::PropsData prize1 =
        PropsRecords::DailyPrize(row->m_prizeType_1, row->m_prizeId_1, row->m_prizeNum_1, row->m_discount_1);
    DataStruct::PropsData prize2 =
        PropsRecords::DailyPrize(row->m_prizeType_2, row->m_prizeId_2, row->m_prizeNum_2, row->m_discount_2);
    // Without a second prize its record must read as none, whatever id the row holds.
    if (row->m_prizeType_2 == kNoPrize) prize2.m_id = kNoPrize;
    // The last check before paying: a repeated tap or a second video completion for a day already
    // flagged stops here.
    if (Claimed(row->m_day)) return;
    GameScreenDialog* hub = GameScreenDialog::GetInstance();
    if (!hub) return;
    engine::Ref<DailyDialogBase> self(this);
    const int day = row->m_day;
    // Runs as the hub's grant step, not here, so the day is copied instead of the row pointer. The
    // flag is set even if the calendar has gone; only the redraw needs it alive and active.
    GameScreenDialog::GrantStep onGranted = [self, day] {
        SetClaimed(day);
        if (self && self->GetGameObject()->ActiveSelf()) self->FillCalendar();
    };
    if (mode == DailyPrizeMode::SHOW_PRIZE) hub->OpenShowPrizeDialog(prize1, prize2, std::move(onGranted));
    else
        hub->OpenGetPrizeDialog(prize1, prize2, static_cast<int>(GameConstants::PrizeSource::DAILY), nullptr,
                                std::move(onGranted));
}

void DailyDialogBase::OnRewardVideoComplete(AdPlacement placement) {
    if (placement != AdPlacement::APD_GET_DAILY_PRIZE_ADS) return;
    // Pays the row GetPrize stored before the video. If none was stored its day is 0, which
    // GrantDailyPrize rejects by range.
    GrantDailyPrize(m_pendingItem, DailyPrizeMode::SHOW_PRIZE);
    LoadData();
}

void DailyDialogBase::ShowGuidePrize() {
    if (const Row* row = DayRow(1)) GrantDailyPrize(*row, DailyPrizeMode::SHOW_PRIZE);
}

void DailyDialogBase::OnClickClose() {
    if (!Claimed(m_day)) AdShowFacade::GetInstance()->ShowInterstitial(AdPlacement::ATD_NONE);
    CloseDialog();
}
