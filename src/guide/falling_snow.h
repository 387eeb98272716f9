#pragma once
// FallingSnow: a few dozen small white flakes drifting down and sideways
// over its rectangle, each wrapping round to the top when it leaves the
// bottom. One mesh of little discs, moved every frame; it lets the pointer
// through. The flakes start from a fixed seed, so a frame looks the same on
// every run.

#include <cstdint>
#include <vector>

#include "engine/ui/graphic.h"

class FallingSnow : public engine::Graphic {
    ENGINE_COMPONENT(FallingSnow)

public:
    FallingSnow();

    int m_flakeCount = 40;
    float m_minRadius = 5;   // units
    float m_maxRadius = 12;
    float m_fallSeconds = 9;  // a middle flake's time from top to bottom
    float m_wind = 0.02f;     // sideways drift, in widths a second

    // Where flake `i` sits now, in the rectangle's local space.
    engine::Vec2 FlakePosition(size_t i) const;
    size_t FlakeCount() const { return flakes_.size(); }

protected:
    void Update() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;
    bool WantsUpdates() const override { return true; }

private:
    struct Flake {
        float u = 0, v = 0;  // 0..1 across and down the rectangle
        float radius = 0;
        float speed = 0;     // heights a second
        float swayUnits = 0;
        float swayRate = 0;  // radians a second
        float phase = 0;
        float alpha = 1;
    };

    void Scatter();
    float Next();  // 0..1 from the flakes' own seed

    std::vector<Flake> flakes_;
    float clock_ = 0;
    uint32_t seed_ = 20231;
};
