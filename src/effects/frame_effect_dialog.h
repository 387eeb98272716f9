#pragma once
// FrameEffectDialog: the set-up the looping frame effects share. The first
// time its object is active it puts the first frame on m_imgshow and hands
// the whole frame list to the GifAnimation of its own object, which then
// loops it endlessly at its own rate. Each effect only names its frames.
//
// Start order: the engine starts the components of one object in the order
// they were added, so the animation could start (and find no list) before
// the effect has set it up. The effect therefore holds the animation
// disabled from its own Awake until its set-up has run; the animation's
// start then comes in the same frame, after the set-up, in either order.

#include <span>

#include "effects/gif_animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "foundation/image_res_id.h"

class FrameEffectDialog : public engine::Component {
public:
    using ImageResId = GameConstants::ImageResId;

    engine::Ref<engine::Image> m_imgshow;         // set by the scene
    engine::Ref<veltra::GifAnimation> m_gifAnim;  // set by LoadData

    // The set-up; runs once, from the component's start.
    void LoadData();

protected:
    FrameEffectDialog() = default;
    FrameEffectDialog(const FrameEffectDialog&) = default;

    // The frames, in playing order.
    virtual std::span<const ImageResId> Frames() const = 0;

    void Awake() override;
    void Start() override { LoadData(); }
    bool WantsUpdates() const override { return false; }
};
