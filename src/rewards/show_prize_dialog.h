#pragma once
// ShowPrizeDialog: shows one or two prizes; OK or Next pays them (coins
// through the hub's coin effect, boosters into their records) and saves.
// Nothing else in the reward features pays a prize.

#include <functional>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_object.h"
#include "foundation/data_struct.h"
#include "rewards/prize_cell.h"
#include "shell/hub_dialog.h"
#include "ui/popup.h"

class ShowPrizeDialog : public HubDialog {
    ENGINE_COMPONENT(ShowPrizeDialog)

public:
    // What the feature that offered the prize records once it is paid (its
    // claim flag, its counter), run in the same step as the grant and saved
    // with it, so a prize is never marked taken without being paid.
    using GrantStep = std::function<void()>;

    static constexpr int kCoinFlights = 10;

    // A second prize of none or with id -1 shows one prize. Opened over a
    // grant not yet confirmed, it pays that one first.
    void OpenDialog(const DataStruct::PropsData& prize1, const std::optional<DataStruct::PropsData>& prize2,
                    const Qev::PopupData& completeData, GrantStep onGranted = {});
    // Pays, hides, ends the start gift when it was the start gift, and
    // brings up the level-complete popup when it came with its arguments.
    void OnClickOK();
    // Pays, hides and goes on to the spin wheel (the level gift's way).
    void OnClickNext();
    // Pays the prizes held, runs the offer's step and saves.
    void GetPrize();
    // A prize shown is paid only when confirmed: the back key leaves it up.
    void OnBackKey() override {}

    // Set in the scene.
    prize_cell::Sprites m_propsImgList;  // by id - 1: target hint, hint, multi hint, coins
    engine::Ref<engine::GameObject> m_onePropObj;  // child 1 is the cell
    engine::Ref<engine::GameObject> m_twoPropObj;  // children 2 and 3 are the cells
    engine::Ref<engine::Image> m_showTitleImg;
    engine::Ref<engine::GameObject> m_okBtnObj;
    engine::Ref<engine::GameObject> m_nextBtnObj;
    engine::Ref<engine::RectTransform> m_coinsEffPos;  // where paid coins fly from

    DataStruct::PropsData m_prize1;
    std::optional<DataStruct::PropsData> m_prize2;
    int m_prizeNum = 1;
    engine::Ref<engine::GameObject> m_propObj;
    Qev::PopupData m_completeData;
    GrantStep m_onGranted;

private:
    bool TwoPrizes() const { return m_prizeNum == 2 && m_prize2.has_value(); }
    void ShowPrizeInfo();
    void Grant(const DataStruct::PropsData& prize);
    void PlayCoinsEffect(int coins);
    // The start gift ends when it is paid; cleared before the grant's save
    // so a quit after OK cannot bring it again.
    static void EndStartGift();

    bool m_unpaid = false;  // shown and not yet confirmed
};
