#pragma once
// DailyDialogBase: the 28-day daily calendar both home-UI twins share
// (DailyDialog for the old UI, DailyDialogV2 for the new). It places the
// days in rows of five, marks claimed, missed, today's and tomorrow's
// cells, shows today's prizes with the get button, claims today through
// the prize claim dialog and makes a missed day up after a rewarded video
// through the prize grant dialog. A day's flag is set only in the grant's
// own step, so a prize is never marked taken unpaid.

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/texture.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "foundation/data_struct.h"
#include "shell/hub_dialog.h"

class DailyDialogBase : public HubDialog, public IRewardVideoListener {
public:
    using Row = DataStruct::DailyXmlItemData;
    enum class DailyPrizeMode { GET_PRIZE = 0, SHOW_PRIZE = 1 };
    static constexpr int kCellsPerRow = 5;

    // Opens the calendar, or refreshes it when it is open.
    void LoadData();
    // Today's panel: its prizes, the get button and the tomorrow panel.
    void LoadPrizeData();
    // A claim of `row`'s day: a past day asks for the make-up video, today
    // opens the claim dialog, a later day does nothing. Ignored while the
    // claim or the grant dialog shows.
    void GetPrize(const Row& row);
    void OnClickGetPrize();
    // An interstitial when today is unclaimed, then hides the calendar.
    void OnClickClose();
    // Pays day 1 at once unless it is claimed.
    void ShowGuidePrize();
    void OnRewardVideoComplete(AdPlacement placement) override;

    // Whether `row` can be paid: both prizes named with a count (a second
    // prize of type -1 is none). Logs the reason when not.
    static bool IsPayable(const Row& row);

    engine::Ref<engine::GameObject> m_itemTemplateObj;  // not used by the code
    engine::Ref<engine::ScrollRect> m_scrollRect;
    engine::Ref<engine::RectTransform> m_contentTrm;  // row objects, each holding its cells
    int m_day = 1;
    engine::Ref<engine::GameObject> m_closeObj;
    engine::Ref<engine::GameObject> m_propsObj_1, m_propsObj_2;
    engine::Ref<engine::GameObject> m_discountObj_1, m_discountObj_2;
    engine::Ref<engine::GameObject> m_btnGetObj;
    engine::Ref<engine::GameObject> m_tomorrowObj;
    std::vector<std::shared_ptr<engine::Sprite>> m_propsList;  // entry id - 1 is prop id's icon
    std::vector<DataStruct::DailyData> m_dailyDataList;
    engine::Ref<engine::GameObject> m_curItemObj;
    Row m_pendingItem;  // day 0 until a row is passed to GetPrize
    Row m_todayItem;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FillCalendar();
    void GrantDailyPrize(const Row& row, DailyPrizeMode mode);
    void ScrollToCurrentWeek();
    // The table's row for `day` when it is there and payable, else null.
    const Row* DayRow(int day) const;
    engine::GameObject* Cell(int index) const;
    void FillPrizeSlot(const engine::Ref<engine::GameObject>& slot, const engine::Ref<engine::GameObject>& badge,
                       int type, int id, int number, float discount);
};
