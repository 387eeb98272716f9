#pragma once
// Strict UTF-8 check shared by the readers of outside text.

#include <string_view>

namespace engine {

// True when every byte belongs to a well-formed sequence: no overlong forms,
// no surrogates, nothing past U+10FFFF, no sequence cut short at the end.
bool IsValidUtf8(std::string_view text);

}  // namespace engine
