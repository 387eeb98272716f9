/*
 * Turns XML text into a tree of XmlNodes in two steps: pugixml parses the structure, then
 * TreeBuilder walks the result, decodes references and refuses what is too loose. Element names,
 * text, CDATA and comments inside elements are kept; attributes are checked but not copied. The
 * first refusal ends the walk and comes back as a reason with a byte offset. InnerText later
 * gathers the text of a finished tree.
 */
#include "data/xml_document.h"

#include <pugixml.hpp>

#include <cstdint>

namespace {

// pugixml reads the structure; what it lets through and a strict reader
// refuses is checked here. References are left to us (pugixml keeps an
// undefined one as plain text), and a document type declaration and text
// beside the root (fragment mode) are kept only to be refused.
constexpr unsigned kParseOptions =
    pugi::parse_cdata | pugi::parse_comments | pugi::parse_eol | pugi::parse_doctype | pugi::parse_fragment;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Expects a code point that has passed IsXmlChar, so neither surrogates nor values above 0x10FFFF
// arrive. As an example, 0x20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Leaves out the control characters other than tab, line feed and carriage return, the surrogates
// 0xD800 to 0xDFFF, and 0xFFFE and 0xFFFF.
bool IsXmlChar(uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

std::string AtByte(const std::string& reason, ptrdiff_t offset) {
    return reason + " (at byte " + std::to_string(offset) + ")";
}

const char* ParseFailure(pugi::xml_parse_status status) {
    switch (status) {
        case pugi::status_out_of_memory: return "the document is too large to hold";
        case pugi::status_unrecognized_tag: return "a tag is not recognised";
        case pugi::status_bad_pi: return "a processing instruction has no name or is not closed";
        case pugi::status_bad_comment: return "a comment is not closed";
        case pugi::status_bad_cdata: return "a CDATA section is not closed";
        case pugi::status_bad_doctype: return "document type declarations are not read";
        case pugi::status_bad_start_element: return "a start tag is not closed";
        case pugi::status_bad_attribute: return "an attribute is not written name=\"value\" after white space";
        case pugi::status_bad_end_element: return "an end tag is not closed";
        case pugi::status_end_element_mismatch: return "an element is not closed by its own end tag";
        default: return "the document cannot be read";
    }
}

// Copies pugixml's tree into XmlNodes, refusing what pugixml accepts but a
// strict reader does not.
class TreeBuilder {
public:
    // False at the first refusal; `out` is the document node.
    bool Read(const pugi::xml_document& doc, XmlNode& out) {
        for (pugi::xml_node top : doc.children()) {
            switch (top.type()) {
                case pugi::node_element:
                    // Only elements are added to the document node, so a child already present is
                    // the root.
                    if (!out.children.empty()) return SetError(top, "a second element stands beside the root");
                    out.children.emplace_back();
                    if (!Element(top, out.children.back(), 1)) return false;
                    break;
                case pugi::node_pcdata:
                case pugi::node_cdata: return SetError(top, "text stands outside the root element");
                case pugi::node_doctype: return SetError(top, "document type declarations are not read");
                default: break;  // top-level comments are passed over like the declaration
            }
        }
        return true;
    }
    const std::string& Reason() const { return error_; }

private:
    bool SetError(pugi::xml_node at, const std::string& reason) {
        // Keeps the first reason. Returning false lets each caller pass the refusal straight up.
        if (error_.empty()) error_ = AtByte(reason, at.offset_debug());
        return false;
    }

    bool Element(pugi::xml_node from, XmlNode& to, int depth) {
        // The root counts as depth 1, so kMaxDepth levels are accepted and one more is refused.
        // The limit bounds this recursion and also that of AppendText over the finished tree.
        if (depth > XmlDocument::kMaxDepth) return SetError(from, "elements are nested too deeply");
        to.kind = XmlNode::Kind::Element;
        to.name = from.name();
        for (pugi::xml_attribute attribute : from.attributes()) {
            std::string_view value = attribute.value();
            // Tested on the raw value, before decoding, so a '<' written as &lt; is accepted.
            if (value.find('<') != std::string_view::npos)
                return SetError(from, "'<' stands inside an attribute value");
            // Decoded only to find bad references; the result is dropped, since nodes carry no
            // attributes.
            std::string decoded;
            if (!Decode(from, value, decoded)) return false;
        }
        for (pugi::xml_node child : from.children()) {
            switch (child.type()) {
                case pugi::node_element:
                    to.children.emplace_back();
                    // The child is filled in place. The recursion adds only to the child's own
                    // list, so the reference to it stays valid.
                    if (!Element(child, to.children.back(), depth + 1)) return false;
                    break;
                case pugi::node_pcdata: {
                    std::string text;
                    if (!Decode(child, child.value(), text)) return false;
                    // White space between elements makes no node, even when
                    // written as character references.
                    bool blank = true;
                    // Runs on the decoded text, and an empty text counts as blank too. Text with
                    // anything else in it keeps its surrounding white space.
                    for (char c : text) blank = blank && IsSpace(c);
                    if (!blank) to.children.push_back({XmlNode::Kind::Text, {}, std::move(text), {}});
                    break;
                }
                // CDATA is literal: it skips Decode, so &lt; stays four characters, and a blank
                // section still makes a node.
                case pugi::node_cdata: to.children.push_back({XmlNode::Kind::Text, {}, child.value(), {}}); break;
                case pugi::node_comment: to.children.push_back({XmlNode::Kind::Comment, {}, child.value(), {}}); break;
                default: break;
            }
        }
        return true;
    }

    // Replaces the references in `raw`; only the five predefined entities and
    // character references of characters XML can hold are read.
    bool Decode(pugi::xml_node at, std::string_view raw, std::string& out) {
        // Copies the plain run up to each '&', then the decoded reference. For "a&lt;b" it appends
        // "a", hands "lt" to Reference, goes on behind the semicolon and appends "b". On a refusal
        // `out` may hold part of the text, which the callers discard.
        size_t pos = 0;
        while (pos < raw.size()) {
            size_t amp = raw.find('&', pos);
            out.append(raw.substr(pos, amp == std::string_view::npos ? std::string_view::npos : amp - pos));
            if (amp == std::string_view::npos) break;
            size_t semi = raw.find(';', amp);
            // At most 11 characters may stand between '&' and ';', enough for #x10FFFF with its 8.
            // A bare '&' with a semicolon much further on is thus reported as not closed, instead
            // of quoting a long stretch of text as an entity name.
            if (semi == std::string_view::npos || semi - amp > 12)
                return SetError(at, "an entity reference is not closed");
            if (!Reference(at, raw.substr(amp + 1, semi - amp - 1), out)) return false;
            pos = semi + 1;
        }
        return true;
    }

    bool Reference(pugi::xml_node at, std::string_view ref, std::string& out) {
        if (ref == "lt") return out += '<', true;
        if (ref == "gt") return out += '>', true;
        if (ref == "amp") return out += '&', true;
        if (ref == "quot") return out += '"', true;
        if (ref == "apos") return out += '\'', true;
        if (ref.size() < 2 || ref[0] != '#') return SetError(at, "the entity &" + std::string(ref) + "; is not defined");
        // Only a lower-case x means hexadecimal; with "#X41" the X is read as a decimal digit and
        // refused.
        bool hex = ref[1] == 'x';
        std::string_view digits = ref.substr(hex ? 2 : 1);
        if (digits.empty()) return SetError(at, "a character reference has no digits");
        uint32_t cp = 0;
        for (char d : digits) {
            int v = (d >= '0' && d <= '9') ? d - '0'
                    : hex && (d >= 'a' && d <= 'f') ? d - 'a' + 10
                    : hex && (d >= 'A' && d <= 'F') ? d - 'A' + 10
                                                    : -1;
            if (v < 0) return SetError(at, "a character reference has a bad digit");
            // The range check after each digit keeps the sum from wrapping: the largest value
            // carried on is 0x10FFFF, and times 16 plus 15 that still fits in 32 bits. "#x41" goes
            // through 4 to 65, the letter A.
            cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(v);
            if (cp > 0x10FFFF) return SetError(at, "a character reference is out of range");
        }
        // Refuses numbers that are in range but not allowed, such as &#0; or a surrogate like
        // &#xD800;.
        if (!IsXmlChar(cp)) return SetError(at, "a character reference names a character XML cannot hold");
        AppendUtf8(out, cp);
        return true;
    }

    std::string error_;
};

void AppendText(const XmlNode& node, std::string& out) {
    for (const XmlNode& child : node.children) {
        // Text is joined in document order, so pieces split by CDATA or child elements come
        // together again; comments add nothing.
        if (child.kind == XmlNode::Kind::Text) out += child.value;
        else if (child.kind == XmlNode::Kind::Element) AppendText(child, out);
    }
}

}  // namespace

std::string XmlNode::InnerText() const {
    if (kind == Kind::Text || kind == Kind::Comment) return value;
    std::string out;
    AppendText(*this, out);
    return out;
}

engine::Result<XmlNode> XmlDocument::Parse(std::string_view text) {
    // pugixml stops at a NUL byte as at the end of the text; XML holds none.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos)
        return engine::Fail(AtByte("the document holds a NUL byte", static_cast<ptrdiff_t>(nul)));
    pugi::xml_document doc;
    // The encoding is given as UTF-8 so that pugixml does not guess one from the first bytes.
    // load_buffer works on its own copy, so the caller's text is left unchanged.
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    // pugixml keeps what it read before a fault, so a refusal of ours in
    // that part comes first, as it stands earlier in the text.
    XmlNode out;
    TreeBuilder builder;
    if (!builder.Read(doc, out)) return engine::Fail(builder.Reason());
    if (!parsed) return engine::Fail(AtByte(ParseFailure(parsed.status), parsed.offset));
    // Fragment mode lets pugixml accept a text without any element, so empty input or a text of
    // comments alone is refused here.
    if (out.children.empty()) return engine::Fail(AtByte("the document has no root element", 0));
    return out;
}
