#pragma once
// TextMarkup: the rich-text tags of a text. <b>, <i>, <size=N> and
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> each need their closing
// tag, properly nested; a tag that is malformed, unknown or left unmatched
// is shown as plain text, so a stray '<' in a player name stays visible.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/font.h"

namespace engine {

// One visible character and the style the tags around it give.
struct StyledChar {
    char32_t code = 0;
    uint32_t sourceIndex = 0;  // first byte in the source text
    FontStyle style = FontStyle::Normal;
    float size = 0;            // a size tag's value; 0: the text's size
    Color color = Color::White();  // multiplies the graphic's colour
};

class TextMarkup {
public:
    // The visible characters of UTF-8 text; with richText off every
    // character is visible and unstyled beyond baseStyle.
    static void Parse(std::string_view text, bool richText, FontStyle baseStyle, std::vector<StyledChar>& out);
    // "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "lightblue", ...).
    static std::optional<Color> ParseColor(std::u32string_view value);
};

}  // namespace engine
