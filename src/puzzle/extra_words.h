#pragma once
// ExtraWords: the counter of extra words found in the level; it shakes
// sideways when a known extra word is spelled again.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class ExtraWords : public engine::Component {
    ENGINE_COMPONENT(ExtraWords)

public:
    engine::Ref<engine::Text> extraWordsText;

    void SetNumExtraWordsFound(int32_t count);
    void Shake();

protected:
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine ShakeRoutine();
};
