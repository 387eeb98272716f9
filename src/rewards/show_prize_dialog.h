#pragma once
// ShowPrizeDialog: shows one or two prizes; confirming grants them. Declared
// with its entry point, which keeps the prizes and shows it; the rewards
// subsystem builds out the rest.

#include <optional>

#include "foundation/data_struct.h"
#include "shell/hub_dialog.h"
#include "ui/popup.h"

class ShowPrizeDialog : public HubDialog {
    ENGINE_COMPONENT(ShowPrizeDialog)

public:
    // A second prize of none or with id -1 shows one prize.
    void OpenDialog(const DataStruct::PropsData& prize1, const std::optional<DataStruct::PropsData>& prize2,
                    const Qev::PopupData& completeData) {
        m_prize1 = prize1;
        m_prize2 = prize2;
        m_completeData = completeData;
        ShowDialog();
    }

    DataStruct::PropsData m_prize1;
    std::optional<DataStruct::PropsData> m_prize2;
    Qev::PopupData m_completeData;
};
