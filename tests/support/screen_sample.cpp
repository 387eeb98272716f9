/*
 * Measures how well a label stands out from what is drawn behind it. LabelContrast finds the
 * text's line on screen, captures a frame without the label, and compares the label's colour with
 * each pixel there through the luminance and ratio helpers. Rectangles hold their low corner in x
 * and y and their high corner in z and w.
 */
#include "support/screen_sample.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/render/screenshot.h"
#include "engine/ui/ui_object.h"

namespace testsupport {

using namespace engine;

Vec4 ScreenRect(GameObject* go) {
    // Corners 0 and 2 are opposite; min and max keep the order even when the object is mirrored.
    Vec3 c[4];
    RectOf(go)->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

// Strict comparisons: spans 0 to 10 and 10 to 20 touch but do not overlap.
bool Overlaps(Vec4 a, Vec4 b) { return a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w; }

float Luminance(Color c) {
    // Undoes the sRGB curve first, as the weights below apply to linear light. They add up to 1,
    // so white gives 1 and black 0.
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// The order of arguments does not matter. Black on white gives 1.05 / 0.05 = 21, equal values give
// 1.
float ContrastRatio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

std::vector<float> Luminances(const Bitmap& frame, Vec4 rect) {
    // Rounds outward to whole pixels, then clips to the frame: 10.2 to 12.5 covers columns 10, 11
    // and 12.
    const int x0 = std::max(0, int(std::floor(rect.x))), x1 = std::min(frame.Width(), int(std::ceil(rect.z)));
    const int y0 = std::max(0, int(std::floor(rect.y))), y1 = std::min(frame.Height(), int(std::ceil(rect.w)));
    std::vector<float> out;
    // Screen y grows upward and bitmap rows downward, so y = 0 reads the last row.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) out.push_back(Luminance(frame.GetPixel(x, frame.Height() - 1 - y).ToColor()));
    EXPECT_FALSE(out.empty()) << "the rectangle lies off the frame";
    return out;
}

float MeanLuminance(const Bitmap& frame, Vec4 rect) {
    std::vector<float> all = Luminances(frame, rect);
    return all.empty() ? 0 : std::accumulate(all.begin(), all.end(), 0.0f) / float(all.size());
}

float LabelContrast(Text& label, const std::function<void()>& drawFrame) {
    // The line of text, not its whole box: the width it takes, the height
    // of its capitals.
    Vec4 box = ScreenRect(label.GetGameObject());
    const Rect local = RectOf(label.GetGameObject())->GetRect();
    const float scale = local.width > 0 ? (box.z - box.x) / local.width : 0;
    const float halfWidth = std::min(label.PreferredWidth(), local.width) * scale / 2;
    // Half of a capital's height, taken as 0.7 of the font size: size 40 at scale 1 gives 14
    // either way.
    const float halfHeight = float(label.GetFontSize()) * 0.35f * scale;
    const Vec2 centre{(box.x + box.z) / 2, (box.y + box.w) / 2};
    const Vec4 line{centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};

    // Hidden for the capture, so the letters are not counted as their own ground. It is shown and
    // drawn again before any early return.
    label.SetEnabled(false);
    drawFrame();
    auto frame = Screenshot::Capture();
    label.SetEnabled(true);
    drawFrame();
    EXPECT_TRUE(frame.Ok()) << frame.Reason();
    if (!frame.Ok()) return 0;
    const float text = Luminance(label.GetColor());
    std::vector<float> ratios;
    for (float ground : Luminances(*frame, line)) ratios.push_back(ContrastRatio(text, ground));
    if (ratios.empty()) return 0;
    // Three quarters of the ground must reach it: a light patch behind a
    // few letters counts, a stray pixel does not.
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 4, ratios.end());
    // With 8 ratios this is index 2: six of them, itself included, are at least this high.
    return ratios[ratios.size() / 4];
}

}  // namespace testsupport
