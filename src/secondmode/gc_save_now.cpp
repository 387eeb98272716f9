/*
 * Writes the user data first and then the puzzle save, the latter only when a save manager already
 * exists; pictures are set by id, and without a resource manager the image is emptied.
 */
#include "secondmode/gc_save_now.h"

#include "data/data_storage_manager.h"
#include "data/resource_manager.h"
#include "data/save_manager.h"

namespace gc_end {

void SaveUserDataAndPuzzleNow() {
    DataStorageManager::SaveUserData();
    if (SaveManager::Exists())
        if (SaveManager* saves = SaveManager::Instance()) saves->WriteSaveFile();
}

void SetPicture(const engine::Ref<engine::Image>& image, GameConstants::ImageResId id) {
    if (!image) return;
    ResourceManager* resources = ResourceManager::GetInstance();
    image->SetSprite(resources ? resources->GetImageResource(id) : nullptr);
}

}  // namespace gc_end
