#pragma once
// NotEnoughStarDialog: the home story's notice that a furnishing needs more
// stars than the player has. Close leaves the room as it was; Continue
// leaves the room and goes to play for the stars.

#include <string>

#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "foundation/t_single_behaviour.h"

class NotEnoughStarDialog : public TSingleBehaviour<NotEnoughStarDialog> {
    ENGINE_COMPONENT(NotEnoughStarDialog)

public:
    static std::string MessageFor(int missingStars);

    void OpenDialog(int missingStars);
    void OnClickClose();
    void OnClickContinue();

    engine::Ref<engine::Text> m_numText;

protected:
    bool WantsUpdates() const override { return false; }

private:
    void Hide();
};
