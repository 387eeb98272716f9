#pragma once
// GetPrizeDialog: the claim dialog. The player takes the prizes as offered
// or doubled after a rewarded video; either way they go on to the grant
// dialog, which pays them. The source's claim is recorded with the grant.

#include <vector>

#include "ads/ad_listener_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "foundation/data_struct.h"
#include "rewards/prize_cell.h"
#include "rewards/show_prize_dialog.h"
#include "shell/hub_dialog.h"
#include "ui/popup.h"

class GetPrizeDialog : public HubDialog, public IRewardVideoListener {
    ENGINE_COMPONENT(GetPrizeDialog)

public:
    static constexpr float kFreeButtonDelay = 2.0f;

    // `onGranted` goes on to the grant dialog, which runs it with the grant.
    void OpenDialog(const DataStruct::PropsData& prize1, const DataStruct::PropsData& prize2, int source,
                    const Qev::PopupData& completeData, ShowPrizeDialog::GrantStep onGranted = {});
    // A second-mode prize node: its first one or two prizes, claimed with
    // the mode's mark. A node with no prizes opens nothing (false), and the
    // map goes on.
    static bool OpenPrizeNode(const std::vector<DataStruct::PropsData>* prizes);

    // false: take as offered; true: double after a rewarded video.
    void OnClickGet(bool byVideo);
    void OnRewardVideoComplete(AdPlacement placement) override;
    // Hands the prizes to the grant dialog and hides this one.
    void GetPrizeData();
    void ClosePrizeDialog();
    // Shows the free take button.
    void ShowBtn();
    // The close mark and back: a prize left after a level still leads on to its popup.
    void OnClickClose();
    void OnBackKey() override { OnClickClose(); }

    // Set in the scene.
    prize_cell::Sprites m_propsImgList;
    engine::Ref<engine::GameObject> m_onePropObj;  // child 0 is the cell
    engine::Ref<engine::GameObject> m_twoPropObj;  // children 0 and 1 are the cells
    engine::Ref<engine::GameObject> m_btnGetObj;
    engine::Ref<engine::GameObject> m_btnGetObjByAds;
    engine::Ref<engine::GameObject> m_btnCloseObj;
    engine::Ref<engine::GameObject> m_showPrizeDialog;  // carries ShowPrizeDialog
    bool m_isFreeMark = false;  // the free take shows at once, not 2 s later

    DataStruct::PropsData m_prize1, m_prize2;
    engine::Ref<engine::GameObject> m_propObj;
    int m_prizeNum = 1;
    int m_multiple = 2;
    int m_prizeSource = 0;
    Qev::PopupData m_completeData;
    ShowPrizeDialog::GrantStep m_onGranted;

protected:
    void Awake() override;

private:
    bool TwoPrizes() const { return m_prizeNum == 2; }
    void ShowPrizeInfo();
    void MultiplyPrizes();
    void Multiply(DataStruct::PropsData& prize) const;
    // What the source records once the grant is paid.
    ShowPrizeDialog::GrantStep ClaimStep();
};
