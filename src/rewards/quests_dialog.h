#pragma once
// QuestsDialog: the quests list of the old home UI. It leaves out the
// table's first quest, so its daily section shows quests 2 and 3.

#include "rewards/quests_list_dialog.h"

class QuestsDialog : public QuestsListDialog<QuestsDialog> {
    ENGINE_COMPONENT(QuestsDialog)

public:
    static constexpr int kStartIndex = 1;
};
