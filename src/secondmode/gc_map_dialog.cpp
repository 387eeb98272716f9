#include "secondmode/gc_map_dialog.h"

#include "ui/fly_animation_util.h"

void GcMapDialog::SetGcConsTextEffect(int from, int to, float seconds) {
    if (m_coinsText) FlyAnimationUtil::CountUpText(m_coinsText.Get(), from, to, seconds);
}
