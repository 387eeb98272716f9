#pragma once
// QuestsDialogV2: the quests list of the new home UI. It lists every quest
// of the table, so its daily section shows quests 1 to 3.

#include "rewards/quests_list_dialog.h"

class QuestsDialogV2 : public QuestsListDialog<QuestsDialogV2> {
    ENGINE_COMPONENT(QuestsDialogV2)

public:
    static constexpr int kStartIndex = 0;
};
