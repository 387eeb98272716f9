#pragma once
// BeeEffDialog: the looping flight of a bee picture of the second mode.

#include "effects/frame_effect_dialog.h"

class BeeEffDialog : public FrameEffectDialog {
    ENGINE_COMPONENT(BeeEffDialog)

protected:
    std::span<const ImageResId> Frames() const override;
};
