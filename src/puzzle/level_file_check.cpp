/*
 * Decides whether a parsed level can be played and returns the first reason against it, or an
 * empty text. Check goes from the plain members to the letters, then to each word, and for grid
 * levels ends in CheckGrid, which lays the words onto a board. The order matters: later steps
 * index and allocate on the strength of what earlier ones have ruled out. Letters are compared in
 * lower case throughout.
 */
#include "puzzle/level_file_check.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "puzzle/level_data.h"
#include "puzzle/word_text.h"

namespace {

// Letters a cell can hold: not a control character, not the space that
// marks a hidden cell, not the 0 that marks a cell of no word.
bool IsLetter(char16_t c) { return c > 0x20 && c != 0x7F && c != 0xFFFD && !(c >= 0x80 && c < 0xA0); }

std::string Quoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}

// `what` only picks the wording: "letters" speaks of the wheel's letters, and another value speaks
// of the word in `text`. An empty result means no fault.
std::string CheckText(std::string_view what, const std::string& text, const std::u16string& chars, bool valid) {
    if (!valid) return what == "letters" ? "the letters are not UTF-8 text within the basic plane"
                                         : "the word " + Quoted(text) + " is not UTF-8 text within the basic plane";
    for (char16_t c : chars) {
        if (!IsLetter(c)) {
            return what == "letters" ? "the letters hold a blank or a control character"
                                     : "the word " + Quoted(text) + " holds a blank or a control character";
        }
    }
    return {};
}

// Expects words that are not empty, which Check has made sure of before calling.
std::string CheckGrid(const LevelData& level) {
    const int rows = level.RowCount();
    const int cols = level.ColCount();
    // Tested before the cell vectors are made, so the board never exceeds 64 x 64 = 4096 cells and
    // a negative side never reaches the size_t casts.
    if (rows < 1 || cols < 1 || rows > LevelFileCheck::kMaxGridSide || cols > LevelFileCheck::kMaxGridSide) {
        return "the grid of " + std::to_string(rows) + " x " + std::to_string(cols) + " is outside 1 to " +
               std::to_string(LevelFileCheck::kMaxGridSide) + " on a side";
    }
    // cells holds the lower-case letter written last, and owner the word that wrote it; a null
    // owner marks a cell not yet used.
    std::vector<char16_t> cells(size_t(rows) * size_t(cols), 0);
    std::vector<const LevelWord*> owner(cells.size(), nullptr);
    for (const auto& word : level.Words()) {
        // Testing the start and the end is enough, because a word runs in a straight line and its
        // end does not lie before its start. The cell index computed below relies on this test.
        if (word->StartRow() < 0 || word->StartCol() < 0 || word->EndRow() >= rows || word->EndCol() >= cols) {
            return "the word " + Quoted(word->Word()) + " leaves the " + std::to_string(rows) + " x " +
                   std::to_string(cols) + " grid";
        }
        if (word->CoinIndices()) {
            for (int index : *word->CoinIndices()) {
                // Coin indices count letters from 0, so a word of five letters allows 0 to 4.
                if (index < 0 || index >= word->Length()) {
                    return "the coin index " + std::to_string(index) + " is outside the word " + Quoted(word->Word());
                }
            }
        }
        for (int i = 0; i < word->Length(); ++i) {
            // Cells are stored row by row: row 2, column 3 on a board 10 columns wide is cell 2 *
            // 10 + 3 = 23.
            const size_t cell = size_t(word->RowOf(i)) * size_t(cols) + size_t(word->ColOf(i));
            const char16_t letter = WordText::ToLower(word->Chars()[size_t(i)]);
            // Crossing words may share a cell only if both put the same letter there; "Cat" and
            // "tip" can cross on the t.
            if (owner[cell] && cells[cell] != letter) {
                return "the words " + Quoted(owner[cell]->Word()) + " and " + Quoted(word->Word()) +
                       " disagree on the cell at row " + std::to_string(word->RowOf(i)) + ", column " +
                       std::to_string(word->ColOf(i));
            }
            // Reached when the letters agree. "car" and "card" laid across from the same cell
            // match on each shared letter, yet are refused because both run the same way.
            if (owner[cell] && owner[cell]->IsVertical() == word->IsVertical()) {
                return "the words " + Quoted(owner[cell]->Word()) + " and " + Quoted(word->Word()) +
                       " overlap in the same direction";
            }
            cells[cell] = letter;
            owner[cell] = word.get();
        }
    }
    return {};
}

}  // namespace

std::string LevelFileCheck::Check(const LevelData& level) {
    const auto type = level.Type();
    if (type != LevelBoardType::Grid && type != LevelBoardType::List) {
        return "the board type " + std::to_string(static_cast<int>(type)) + " is neither 0 (grid) nor 1 (list)";
    }
    if (level.Id().empty()) return "it has no \"id\"";

    std::u16string letters;
    // Kept for CheckText further down, so an empty or overlong text is reported by its size before
    // its encoding is judged. The size counts 16-bit characters, not UTF-8 bytes.
    const bool lettersValid = WordText::ToChars(level.Letters(), letters);
    if (letters.empty()) return "it has no letters";
    if (letters.size() > size_t(kMaxLetters)) return "it has more than " + std::to_string(kMaxLetters) + " letters";
    if (std::string fault = CheckText("letters", level.Letters(), letters, lettersValid); !fault.empty()) return fault;

    const auto& words = level.Words();
    if (words.empty()) return "it has no words";
    if (words.size() > size_t(kMaxWords)) return "it has more than " + std::to_string(kMaxWords) + " words";

    std::unordered_map<char16_t, int> available;
    // Counts how often the wheel holds each letter: "Apple" gives a 1, p 2, l 1, e 1.
    for (char16_t c : letters) ++available[WordText::ToLower(c)];

    std::unordered_set<std::string> seen;
    for (const auto& word : words) {
        if (word->Word().empty()) return "a word has no letters";
        if (std::string fault = CheckText("word", word->Word(), word->Chars(), word->HasValidText()); !fault.empty())
            return fault;
        // Compared in lower case, so "Cat" and "cat" count as the same word. LevelData::FindWord
        // ignores case too and could reach only the first of such a pair.
        if (!seen.insert(WordText::ToLower(word->Word())).second) {
            return "the word " + Quoted(word->Word()) + " stands twice";
        }
        // Each tile joins a word once, so a letter can be used as often as the wheel holds it.
        std::unordered_map<char16_t, int> needed;
        for (char16_t c : word->Chars()) {
            // With the letters "aple", the word "apple" fails at its second p, since 2 > 1. A
            // letter the wheel lacks is added to the map with a count of 0, so its first use
            // already fails.
            if (++needed[WordText::ToLower(c)] > available[WordText::ToLower(c)]) {
                return "the word " + Quoted(word->Word()) + " cannot be spelled from the letters " +
                       Quoted(level.Letters());
            }
        }
    }
    // The board comes last because CheckGrid relies on the word tests above. A list level has no
    // board to test.
    return type == LevelBoardType::Grid ? CheckGrid(level) : std::string();
}
