#pragma once
// TextOutline: outlines the world-space text on its object with eight copies
// of it in the outline colour, each moved a few screen pixels towards one of
// the eight compass points. The copies are children named "outline",
// created at start; every late update they take the text's settings and
// are placed again, so they follow the text wherever it moves. They draw in
// the text's sorting layer one sorting order below it, so the outline shows
// around the text rather than over it.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace veltra {

class TextOutline : public engine::Component {
    ENGINE_COMPONENT(TextOutline)

    static constexpr int kCopies = 8;

    // The unit offset of copy `index` (by index mod 8, clockwise from up);
    // a negative remainder gives none.
    static engine::Vec3 GetOffset(int index);

    float pixelSize = 1;                     // outline width in screen pixels
    engine::Color outlineColor{0, 0, 0, 1};  // its alpha follows the text's
    bool resolutionDependant = false;        // double the width on large screens
    int32_t doubleResolution = 1024;         // screen pixels above which it doubles

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void CreateCopy();
    void WarnOnce(const char* what);

    engine::Ref<engine::TextMesh> textMesh;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    bool warned_ = false;
};

}  // namespace veltra
