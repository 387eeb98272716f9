#include "engine/render/sky_gradient.h"

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace engine {

void SkyGradient::Draw(const Material& material, DrawList& list, Rect viewport) {
    float horizon = material.GetFloat(kHorizonHeight, 0.5f);
    horizon = std::isfinite(horizon) ? Clamp01(horizon) : 0.5f;
    Color32 bottom = Color32::From(material.GetColor(kBottom, Color::Black()));
    Color32 middle = Color32::From(material.GetColor(kHorizon, Color::Black()));
    Color32 top = Color32::From(material.GetColor(kTop, Color::Black()));
    // The sky stands behind everything: opaque whatever the colours say.
    bottom.a = middle.a = top.a = 255;
    float x0 = viewport.XMin(), x1 = viewport.XMax();
    float ys[3] = {viewport.YMin(), viewport.YMin() + viewport.height * horizon, viewport.YMax()};
    Color32 colors[3] = {bottom, middle, top};
    list.SetClip(false, {});
    list.UseTexture(nullptr);
    // Two bands, bottom to horizon and horizon to top, each a quad whose
    // vertex colours blend upwards.
    for (int band = 0; band < 2; ++band) {
        if (ys[band + 1] <= ys[band]) continue;
        int a = list.AddVertex({x0, ys[band]}, colors[band], {});
        list.AddVertex({x1, ys[band]}, colors[band], {});
        list.AddVertex({x1, ys[band + 1]}, colors[band + 1], {});
        list.AddVertex({x0, ys[band + 1]}, colors[band + 1], {});
        for (int i : {0, 1, 2, 0, 2, 3}) list.AddIndex(a + i);
    }
}

}  // namespace engine
