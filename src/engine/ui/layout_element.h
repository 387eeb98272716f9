#pragma once
// ILayoutElement: what an element tells the layout about its size. Graphics
// (images, texts), layout groups and LayoutElement components implement it.
// A value of -1 means "no opinion". Layout asks the horizontal values of a
// subtree first, children before parents, then the vertical ones.

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    // Among several elements on one object, the highest priority answers.
    virtual int LayoutPriority() const { return 0; }
};

// Implemented by layout groups and fitters: they set their children's (or
// their own) rectangles after the sizes are known.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller that places its children (the layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller that sizes its own rectangle (fitters). On one object these
// run before the groups, so a group lays out inside the fitted size.
class ILayoutSelfController : public ILayoutController {};

// An element that can take itself out of its parent group's layout.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

}  // namespace engine
