#pragma once
// GcMapDialog: the second mode's map. Declared with the map's coin text
// and its count-up; the second mode builds out the rest.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class GcMapDialog : public engine::Component {
    ENGINE_COMPONENT(GcMapDialog)

public:
    // Counts the coin text from `from` to `to` over `seconds`.
    void SetGcConsTextEffect(int from, int to, float seconds);

    engine::Ref<engine::Text> m_coinsText;

protected:
    bool WantsUpdates() const override { return false; }
};
