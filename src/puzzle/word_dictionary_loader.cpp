#include "puzzle/word_dictionary_loader.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "puzzle/word_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The wheel holds only the letters a to z.
bool CanBeSpelled(std::string_view word) {
    for (char c : word)
        if (c < 'a' || c > 'z') return false;
    return true;
}

}  // namespace

void WordDictionaryLoader::LoadWords() {
    // Each line is lower-cased and rid of its carriage returns where it
    // stands, moved up over what was taken out before it: the text becomes
    // the set's buffer, its words views of it.
    std::string text = std::move(Text);
    Text.clear();
    std::vector<std::pair<uint32_t, uint32_t>> spans;  // offset and length
    spans.reserve(text.size() / 8 + 1);                // about one word per nine bytes
    size_t read = 0, write = 0;
    size_t number = 0;
    while (read <= text.size()) {
        ++number;
        size_t end = text.find('\n', read);
        if (end == std::string::npos) end = text.size();
        const size_t lineStart = write;
        for (size_t i = read; i < end; ++i)
            if (text[i] != '\r') text[write++] = WordText::ToLower(text[i]);
        size_t first = lineStart, last = write;
        while (first < last && IsBlank(text[first])) ++first;
        while (last > first && IsBlank(text[last - 1])) --last;
        if (Damage.empty() && !CanBeSpelled(std::string_view(text).substr(first, last - first)))
            Damage = "line " + std::to_string(number) + " holds characters other than the letters a to z";
        spans.emplace_back(uint32_t(first), uint32_t(last - first));
        read = end + 1;
    }
    text.resize(write);
    Words->Reserve(spans.size(), 0);
    Words->Adopt(std::move(text));
    for (const auto& [offset, length] : spans) Words->InsertView(offset, length);
    const size_t words = WordCount();
    if (Damage.empty() && ExpectedWords != 0 && words != ExpectedWords) {
        Damage = "it holds " + std::to_string(words) + " words where the build wrote " +
                 std::to_string(ExpectedWords) + (words < ExpectedWords ? ": it is cut short" : "");
    }
    FinishWork();
}

size_t WordDictionaryLoader::WordCount() const {
    if (!Words) return 0;
    return Words->Size() - (Words->Contains("") ? 1 : 0);
}
