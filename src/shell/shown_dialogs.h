#pragma once
// ShownDialogs: the dialogs standing over the main screen, lowest first,
// behind the hub's one shown-dialog slot, which always holds the top one.
// A dialog that opens over another keeps the one below: when the top one
// goes, the slot passes to the highest one still shown, so each back press
// closes one dialog and the next press finds the one under it.

#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class ShownDialogs {
public:
    using GameObjectRef = engine::Ref<engine::GameObject>;

    explicit ShownDialogs(GameObjectRef& slot) : slot_(slot) {}

    // On top, also when it was shown already further down.
    void Open(engine::GameObject* dialog);
    void Close(engine::GameObject* dialog);
    // Drops the dialogs hidden by other means than Close; a dialog put in
    // the slot from outside counts as opened on top. Returns the top.
    engine::GameObject* Top();
    // The dialogs shown before the current frame, top first.
    std::vector<engine::GameObject*> OpenedBeforeThisFrame();

private:
    struct Entry {
        GameObjectRef dialog;
        int64_t openedFrame = 0;
    };
    void Forget(engine::GameObject* dialog);

    GameObjectRef& slot_;
    std::vector<Entry> entries_;
};
