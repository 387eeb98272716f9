#pragma once
// ShowPrizeDialog: shows one or two prizes; confirming grants them. Declared
// with its entry point, which keeps the prizes and shows it; the rewards
// subsystem builds out the rest.

#include <functional>
#include <optional>

#include "foundation/data_struct.h"
#include "shell/hub_dialog.h"
#include "ui/popup.h"

class ShowPrizeDialog : public HubDialog {
    ENGINE_COMPONENT(ShowPrizeDialog)

public:
    // What the feature that offered the prize records once it is paid (its
    // claim flag, its counter), run in the same step as the grant and saved
    // with it, so a prize is never marked taken without being paid.
    using GrantStep = std::function<void()>;

    // A second prize of none or with id -1 shows one prize.
    void OpenDialog(const DataStruct::PropsData& prize1, const std::optional<DataStruct::PropsData>& prize2,
                    const Qev::PopupData& completeData, GrantStep onGranted = {}) {
        m_prize1 = prize1;
        m_prize2 = prize2;
        m_completeData = completeData;
        m_onGranted = std::move(onGranted);
        ShowDialog();
    }

    DataStruct::PropsData m_prize1;
    std::optional<DataStruct::PropsData> m_prize2;
    Qev::PopupData m_completeData;
    GrantStep m_onGranted;
};
