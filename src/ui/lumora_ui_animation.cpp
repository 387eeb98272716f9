/*
 * Instantiates the tween core once, matching the header's extern template declaration.
 */
#include "ui/lumora_ui_animation.h"

#include "ui/ui_animation_core_inl.h"

template class ui_detail::UIAnimationCore<Lumora::UIAnimation>;
