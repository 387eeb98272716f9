/*
 * Hands the base dialog its eight frame ids in table order, as a view over static data that stays
 * valid after the call.
 */
#include "effects/last_eff_dialog.h"

namespace {

using Id = GameConstants::ImageResId;
constexpr Id kFrames[] = {Id::UI_LASTEFF_1, Id::UI_LASTEFF_2, Id::UI_LASTEFF_3, Id::UI_LASTEFF_4,
                          Id::UI_LASTEFF_5, Id::UI_LASTEFF_6, Id::UI_LASTEFF_7, Id::UI_LASTEFF_8};

}  // namespace

std::span<const GameConstants::ImageResId> LastEffDialog::Frames() const { return kFrames; }
