#pragma once
// The reply key the server targets decipher with, and their seeds are
// enciphered with. Not a real key.

#include <string_view>

namespace fuzzseeds {

constexpr std::string_view kFuzzReplyKey = "FuzzKey012345678";

}  // namespace fuzzseeds
