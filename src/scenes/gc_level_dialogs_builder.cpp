#include "scenes/gc_level_dialogs_builder.h"

namespace scenes {

// Stand-in until these dialogs are built.
void BuildGcLevelDialogs(engine::GameObject*, GameCopyMain&, const HubParts&) {}

}  // namespace scenes
