#pragma once
// LastEffDialog: the looping highlight on the board cells of the last word
// still to be found.

#include "effects/frame_effect_dialog.h"

class LastEffDialog : public FrameEffectDialog {
    ENGINE_COMPONENT(LastEffDialog)

protected:
    std::span<const ImageResId> Frames() const override;
};
