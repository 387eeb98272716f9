/*
 * Turns UTF-8 text into styled characters in two steps. FindTags first scans the decoded code
 * points for well-formed tags and pairs openers with closers; Parse then walks the same code
 * points, lets matched tags change the running style and copies everything else out. Pairing has
 * to finish first, because whether an opening tag is hidden or shown depends on a closer further
 * on. Positions in the tags are code point indexes, while the characters handed out carry byte
 * offsets into the source.
 */
#include "engine/ui/text_markup.h"

#include <cstdlib>
#include <string>

#include "engine/core/ascii.h"
#include "engine/render/glyph_atlas.h"

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Size, Color };

// One tag as found in the text; size and color are filled in just for opening tags of those kinds.
struct Tag {
    size_t begin = 0, end = 0;  // code points of "<...>", end exclusive
    TagKind kind = TagKind::Bold;
    bool closing = false;
    bool matched = false;
    float size = 0;
    Color color;
};

// Longer runs between '<' and '>' are text, not a tag.
constexpr size_t kMaxTagLength = 40;

// Folds ASCII letters only, which is enough for the colour names.
char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool Equals(std::u32string_view a, std::u32string_view b, bool ignoreCase = false) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ignoreCase ? Lower(a[i]) != Lower(b[i]) : a[i] != b[i]) return false;
    return true;
}

// Takes digits with at most one dot, so signs and exponents fail: "12.5" and ".5" pass, "-5" and
// "1e3" do not. Zero is refused, as a size of 0 in StyledChar means that no size tag applies.
std::optional<float> ParseSize(std::u32string_view v) {
    std::string ascii;
    int dots = 0;
    for (char32_t c : v) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return std::nullopt;
        ascii.push_back(char(c));
    }
    if (ascii.empty() || dots > 1 || ascii == ".") return std::nullopt;
    float f = std::strtof(ascii.c_str(), nullptr);
    if (!(f > 0) || f > 10000) return std::nullopt;
    return f;
}

// Removes one pair of matching quotes; a lone quote character stays. The result still points into
// the caller's characters.
std::u32string_view Unquote(std::u32string_view v) {
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'')) return v.substr(1, v.size() - 2);
    return v;
}

// Tag names are case-sensitive, so "<B>" is plain text.
std::optional<TagKind> KindOf(std::u32string_view name) {
    if (Equals(name, U"b")) return TagKind::Bold;
    if (Equals(name, U"i")) return TagKind::Italic;
    if (Equals(name, U"size")) return TagKind::Size;
    if (Equals(name, U"color")) return TagKind::Color;
    return std::nullopt;
}

// A well-formed tag starting at s[at] == '<', if there is one.
std::optional<Tag> ReadTag(const std::u32string& s, size_t at) {
    // Stopping at another '<' lets "a < b <i>" work: the first '<' fails here, FindTags moves on
    // by one character and still reaches "<i>". At most 40 code points fit between the brackets.
    size_t close = at + 1;
    while (close < s.size() && close - at <= kMaxTagLength && s[close] != '>' && s[close] != '<') ++close;
    if (close >= s.size() || s[close] != '>') return std::nullopt;
    std::u32string_view body(s.data() + at + 1, close - at - 1);
    Tag tag;
    tag.begin = at, tag.end = close + 1;
    if (!body.empty() && body.front() == '/') {
        // Everything after the slash must be the name, so "</size=3>" is not a tag.
        auto kind = KindOf(body.substr(1));
        if (!kind) return std::nullopt;
        tag.closing = true, tag.kind = *kind;
        return tag;
    }
    size_t eq = body.find('=');
    auto kind = KindOf(body.substr(0, eq));
    if (!kind) return std::nullopt;
    tag.kind = *kind;
    bool wantsValue = *kind == TagKind::Size || *kind == TagKind::Color;
    // Refuses a value where none belongs and a missing one where it is needed: "<b=1>" and
    // "<size>" both stay text.
    if (wantsValue != (eq != std::u32string_view::npos)) return std::nullopt;
    if (!wantsValue) return tag;
    std::u32string_view value = Unquote(body.substr(eq + 1));
    if (*kind == TagKind::Size) {
        auto size = ParseSize(value);
        if (!size) return std::nullopt;
        tag.size = *size;
    } else {
        auto color = TextMarkup::ParseColor(value);
        if (!color) return std::nullopt;
        tag.color = *color;
    }
    return tag;
}

// Returns the tags in text order and without overlap, matched or not, which lets Parse follow them
// with a single index.
std::vector<Tag> FindTags(const std::u32string& s) {
    std::vector<Tag> tags;
    // Indexes into tags of the openers still waiting for a closer; indexes stay valid when tags
    // reallocates.
    std::vector<size_t> open;
    for (size_t i = 0; i < s.size();) {
        std::optional<Tag> tag = s[i] == '<' ? ReadTag(s, i) : std::nullopt;
        if (!tag) {
            ++i;
            continue;
        }
        i = tag->end;
        tags.push_back(*tag);
        if (!tag->closing) {
            open.push_back(tags.size() - 1);
            continue;
        }
        // Closes the nearest open tag of its kind; opens left inside it stay text.
        for (size_t k = open.size(); k-- > 0;) {
            if (tags[open[k]].kind != tag->kind) continue;
            tags[open[k]].matched = tags.back().matched = true;
            // Also drops the openers inside the pair, which keeps matched tags nested. In
            // "<b><i>x</b></i>" the "</b>" pairs with "<b>" and discards "<i>", so "</i>" finds no
            // partner and both i tags are shown.
            open.resize(k);
            break;
        }
    }
    return tags;
}

}  // namespace

std::optional<Color> TextMarkup::ParseColor(std::u32string_view v) {
    if (!v.empty() && v.front() == '#') {
        if (v.size() != 7 && v.size() != 9) return std::nullopt;
        int channels[4] = {0, 0, 0, 255};
        // Each two digits fill one channel: "#FF8000" gives 255, 128, 0 and keeps the alpha of
        // 255. The length check above ensures that v[i + 1] exists.
        for (size_t i = 1, ch = 0; i < v.size(); i += 2, ++ch) {
            int hi = HexDigitValue(v[i]), lo = HexDigitValue(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[ch] = hi * 16 + lo;
        }
        return Color::Rgba8(channels[0], channels[1], channels[2], channels[3]);
    }
    struct Named {
        std::u32string_view name;
        Color color;
    };
    static const Named kNames[] = {
        {U"aqua", Color::Rgba8(0, 255, 255)},      {U"black", Color::Rgba8(0, 0, 0)},
        {U"blue", Color::Rgba8(0, 0, 255)},        {U"brown", Color::Rgba8(165, 42, 42)},
        {U"cyan", Color::Rgba8(0, 255, 255)},      {U"darkblue", Color::Rgba8(0, 0, 160)},
        {U"fuchsia", Color::Rgba8(255, 0, 255)},   {U"green", Color::Rgba8(0, 128, 0)},
        {U"grey", Color::Rgba8(128, 128, 128)},    {U"gray", Color::Rgba8(128, 128, 128)},
        {U"lightblue", Color::Rgba8(173, 216, 230)}, {U"lime", Color::Rgba8(0, 255, 0)},
        {U"magenta", Color::Rgba8(255, 0, 255)},   {U"maroon", Color::Rgba8(128, 0, 0)},
        {U"navy", Color::Rgba8(0, 0, 128)},        {U"olive", Color::Rgba8(128, 128, 0)},
        {U"orange", Color::Rgba8(255, 165, 0)},    {U"purple", Color::Rgba8(128, 0, 128)},
        {U"red", Color::Rgba8(255, 0, 0)},         {U"silver", Color::Rgba8(192, 192, 192)},
        {U"teal", Color::Rgba8(0, 128, 128)},      {U"white", Color::Rgba8(255, 255, 255)},
        {U"yellow", Color::Rgba8(255, 255, 0)},
    };
    // Unlike tag names, colour names match in either case, so "Red" works.
    for (const Named& n : kNames)
        if (Equals(v, n.name, true)) return n.color;
    return std::nullopt;
}

void TextMarkup::Parse(std::string_view text, bool richText, FontStyle baseStyle, std::vector<StyledChar>& out) {
    out.clear();
    std::u32string codes;
    std::vector<uint32_t> offsets;
    DecodeUtf8(text, codes, &offsets);
    out.reserve(codes.size());
    std::vector<Tag> tags = richText ? FindTags(codes) : std::vector<Tag>{};
    // Depths rather than flags, so closing an inner "<b>" leaves text inside an outer one bold.
    int bold = 0, italic = 0;
    std::vector<float> sizes;
    std::vector<Color> colors;
    size_t nextTag = 0;
    for (size_t i = 0; i < codes.size();) {
        if (nextTag < tags.size() && tags[nextTag].begin == i) {
            const Tag& t = tags[nextTag++];
            // An unmatched tag falls through and its '<' is emitted like other text; the rest of
            // it follows in later rounds.
            if (t.matched) {
                int step = t.closing ? -1 : 1;
                switch (t.kind) {
                    case TagKind::Bold: bold += step; break;
                    case TagKind::Italic: italic += step; break;
                    // The nesting from FindTags means a closer finds its own opener's value on
                    // top, so the stack is not empty here and the enclosing size applies again
                    // after the pop.
                    case TagKind::Size: t.closing ? sizes.pop_back() : sizes.push_back(t.size); break;
                    case TagKind::Color: t.closing ? colors.pop_back() : colors.push_back(t.color); break;
                }
                i = t.end;
                continue;
            }
        }
        StyledChar c;
        c.code = codes[i];
        c.sourceIndex = offsets[i];
        c.style = baseStyle;
        // Tags only add to baseStyle; text that is bold from the start stays bold after "</b>".
        if (bold > 0) c.style = c.style | FontStyle::Bold;
        if (italic > 0) c.style = c.style | FontStyle::Italic;
        if (!sizes.empty()) c.size = sizes.back();
        if (!colors.empty()) c.color = colors.back();
        out.push_back(c);
        ++i;
    }
}

}  // namespace engine
