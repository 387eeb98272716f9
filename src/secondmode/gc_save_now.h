#pragma once
// What the second mode's end dialogs share: the user data and the puzzle
// save written together at once, so that a kill before the next pause
// neither loses nor gives what a press just changed; and the image lookup
// by id they set their pictures with.

#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "foundation/image_res_id.h"

namespace gc_end {

void SaveUserDataAndPuzzleNow();

// `image` shows picture `id`; a picture the archive lacks leaves it empty
// (the lookup logs it).
void SetPicture(const engine::Ref<engine::Image>& image, GameConstants::ImageResId id);

}  // namespace gc_end
