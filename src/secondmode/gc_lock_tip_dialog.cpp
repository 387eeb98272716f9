#include "secondmode/gc_lock_tip_dialog.h"

#include <string>

#include "data/resource_manager.h"
#include "foundation/image_res_id.h"
#include "secondmode/gc_map_dialog.h"

void GcLockTipDialog::LoadData(int openLevel) {
    ShowDialog();
    if (ResourceManager* resources = ResourceManager::GetInstance()) {
        auto flower = resources->GetImageResource(GameConstants::ImageResId::UI_COMMON_FLOWER_1);
        if (m_imgflower1) m_imgflower1->SetSprite(flower);
        if (m_imgflower2) m_imgflower2->SetSprite(flower);
    }
    if (m_tipText) m_tipText->SetText("Unlock new map when pass level " + std::to_string(openLevel) + ".");
}

void GcLockTipDialog::OnClickBack() {
    CloseDialog();
    GcMapDialog* map = GetComponentInParent<GcMapDialog>(true);
    if (!map) map = GcMapDialog::GetInstance();
    if (map) map->OnClickBack();
}
