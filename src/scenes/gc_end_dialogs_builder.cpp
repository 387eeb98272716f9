#include "scenes/gc_end_dialogs_builder.h"

namespace scenes {

// Stand-in until these dialogs are built.
void BuildGcEndDialogs(engine::GameObject*, GameCopyMain&, const HubParts&) {}

}  // namespace scenes
