/*
 * Finds the mask's graphic by a component lookup at each call.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"

namespace engine {

Graphic* Mask::GetGraphic() const { return GetComponent<Graphic>(); }

}  // namespace engine
