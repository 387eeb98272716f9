#pragma once
// GlowwormEffDialog: the glowworm's looping picture, eight frames played
// endlessly by the frame animation on the same object from the moment it
// starts.

#include "effects/gif_animation.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

class GlowwormEffDialog : public engine::Component {
    ENGINE_COMPONENT(GlowwormEffDialog)

public:
    static constexpr int kFrames = 8;

    void LoadData();

    engine::Ref<engine::Image> m_imgshow;
    engine::Ref<veltra::GifAnimation> m_frameAnimation;

protected:
    void Start() override;
    bool WantsUpdates() const override { return false; }
};
