#include "scenes/gc_map_builder.h"

namespace scenes {

// Stand-in until these dialogs are built.
void BuildGcMap(engine::GameObject*, GameCopyMain&) {}

}  // namespace scenes
