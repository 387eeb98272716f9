#include "puzzle/word_dictionary_loader.h"

#include <string_view>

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
    const std::string_view text = Text;
    // The list has about one word per nine bytes.
    Words->Reserve(text.size() / 8 + 1, text.size() + 1);
    std::string line;
    size_t start = 0;
    size_t number = 0;
    while (start <= text.size()) {
        ++number;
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
        std::string_view word = std::string_view(line).substr(first, last - first);
        if (Damage.empty() && !CanBeSpelled(word))
            Damage = "line " + std::to_string(number) + " holds characters other than the letters a to z";
        Words->Insert(word);
        start = end + 1;
    }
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
