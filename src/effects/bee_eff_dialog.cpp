/*
 * Hands FrameEffectDialog the nine bee frames in playing order, as a view of a constant array that
 * never dangles.
 */
#include "effects/bee_eff_dialog.h"

namespace {

using Id = GameConstants::ImageResId;
constexpr Id kFrames[] = {Id::UI_GC_BEE_1, Id::UI_GC_BEE_2, Id::UI_GC_BEE_3, Id::UI_GC_BEE_4, Id::UI_GC_BEE_5,
                          Id::UI_GC_BEE_6, Id::UI_GC_BEE_7, Id::UI_GC_BEE_8, Id::UI_GC_BEE_9};

}  // namespace

std::span<const GameConstants::ImageResId> BeeEffDialog::Frames() const { return kFrames; }
