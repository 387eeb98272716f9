#pragma once
// ExtraWords: the counter of extra words found in the level. Declared here
// with the game controller's calls; the puzzle views fill it out.

#include "engine/core/component.h"

class ExtraWords : public engine::Component {
    ENGINE_COMPONENT(ExtraWords)

public:
    void SetNumExtraWordsFound(int /*count*/) {}
    void Shake() {}

protected:
    bool WantsUpdates() const override { return false; }
};
