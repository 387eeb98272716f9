#pragma once
// GetPrizeDialog: the claim dialog, free or by rewarded video. Declared with
// its entry point, which keeps the prizes and takes the hub's shown-dialog
// slot; the rewards subsystem builds out the rest.

#include "foundation/data_struct.h"
#include "rewards/show_prize_dialog.h"
#include "shell/hub_dialog.h"
#include "ui/popup.h"

class GetPrizeDialog : public HubDialog {
    ENGINE_COMPONENT(GetPrizeDialog)

public:
    // `onGranted` goes on to the grant dialog, which runs it with the grant.
    void OpenDialog(const DataStruct::PropsData& prize1, const DataStruct::PropsData& prize2, int source,
                    const Qev::PopupData& completeData, ShowPrizeDialog::GrantStep onGranted = {}) {
        m_prize1 = prize1;
        m_prize2 = prize2;
        m_prizeSource = source;
        m_completeData = completeData;
        m_onGranted = std::move(onGranted);
        ShowDialog();
    }

    DataStruct::PropsData m_prize1, m_prize2;
    int m_prizeSource = 0;
    Qev::PopupData m_completeData;
    ShowPrizeDialog::GrantStep m_onGranted;
};
