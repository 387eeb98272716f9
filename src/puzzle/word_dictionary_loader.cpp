#include "puzzle/word_dictionary_loader.h"

#include <string_view>

#include "puzzle/word_text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

void WordDictionaryLoader::LoadWords() {
    const std::string_view text = Text;
    // The list has about one word per nine bytes.
    Words->Reserve(text.size() / 8 + 1, text.size() + 1);
    std::string line;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view raw = text.substr(start, end - start);
        line.clear();
        for (char c : raw) {
            if (c != '\r') line.push_back(WordText::ToLower(c));
        }
        size_t first = 0;
        size_t last = line.size();
        while (first < last && IsBlank(line[first])) ++first;
        while (last > first && IsBlank(line[last - 1])) --last;
        Words->Insert(std::string_view(line).substr(first, last - first));
        start = end + 1;
    }
    FinishWork();
}
