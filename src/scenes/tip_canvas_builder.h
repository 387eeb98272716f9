#pragma once
// The canvas of the short tips: kept for the whole run, drawn above every
// screen and dialog, and never in the pointer's way.

namespace scenes {

inline constexpr const char* kTipCanvasName = "TipCanvas";

void BuildTipCanvas();

}  // namespace scenes
