#pragma once
// GcMapDialog: the second mode's map: one page per category with its path
// of nodes, the bee on the player's place, the hearts with their regain
// countdown, the coins, and the way back home.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/t_single_behaviour.h"

class GcMapDialog : public TSingleBehaviour<GcMapDialog> {
    ENGINE_COMPONENT(GcMapDialog)

public:
    // Lays the map out and places or flies the bee.
    void LoadData();
    void OnClickAddHeart();
    void OnClickBtnLeft();
    void OnClickBtnRight();
    // Leaves the mode for the home screen.
    void OnClickBack();
    void CloseDialog();
    // Counts the coin text from `from` to `to` over `seconds`.
    void SetGcConsTextEffect(int from, int to, float seconds);

    engine::Ref<engine::Text> m_coinsNumext;
    // Minutes and seconds to the next heart, as the countdown shows them.
    std::string m_heartTimeText;
};
