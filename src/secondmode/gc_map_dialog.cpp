#include "secondmode/gc_map_dialog.h"

#include "ui/fly_animation_util.h"

// Stand-ins until the map is built.
void GcMapDialog::LoadData() {}
void GcMapDialog::OnClickAddHeart() {}
void GcMapDialog::OnClickBtnLeft() {}
void GcMapDialog::OnClickBtnRight() {}
void GcMapDialog::OnClickBack() {}
void GcMapDialog::CloseDialog() {}

void GcMapDialog::SetGcConsTextEffect(int from, int to, float seconds) {
    if (m_coinsNumext) FlyAnimationUtil::CountUpText(m_coinsNumext.Get(), from, to, seconds);
}
