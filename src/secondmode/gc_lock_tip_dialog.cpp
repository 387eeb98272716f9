/*
 * Shows one text between two flower images and remembers, per opening, whether closing it also
 * leaves the map. Both load methods call Open and then set that flag, which OnClickBack reads once
 * the dialog is closed.
 */
#include "secondmode/gc_lock_tip_dialog.h"

#include <string>

#include "data/resource_manager.h"
#include "foundation/image_res_id.h"
#include "secondmode/gc_map_dialog.h"

void GcLockTipDialog::LoadData(int openLevel) {
    Open("Unlock new map when pass level " + std::to_string(openLevel) + ".");
    m_leaveOnClose = true;
}

void GcLockTipDialog::LoadNote(const std::string& text) {
    Open(text);
    m_leaveOnClose = false;
}

void GcLockTipDialog::Open(const std::string& text) {
    ShowDialog();
    if (ResourceManager* resources = ResourceManager::GetInstance()) {
        auto flower = resources->GetImageResource(GameConstants::ImageResId::UI_COMMON_FLOWER_1);
        if (m_imgflower1) m_imgflower1->SetSprite(flower);
        if (m_imgflower2) m_imgflower2->SetSprite(flower);
    }
    if (m_tipText) m_tipText->SetText(text);
}

void GcLockTipDialog::OnClickBack() {
    CloseDialog();
    if (!m_leaveOnClose) return;
    // Falls back to the singleton when no map is found among the tip's parents.
    GcMapDialog* map = GetComponentInParent<GcMapDialog>(true);
    if (!map) map = GcMapDialog::GetInstance();
    if (map) map->OnClickBack();
}
