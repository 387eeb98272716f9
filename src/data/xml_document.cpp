#include "data/xml_document.h"

#include <cctype>
#include <cstdint>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsNameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || std::isdigit(c) || c == '-' || c == '.'; }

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

bool IsXmlChar(uint32_t cp) {
    return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
           (cp >= 0x10000 && cp <= 0x10FFFF);
}

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    engine::Result<XmlNode> Document() {
        XmlNode doc;
        bool sawRoot = false;
        while (true) {
            SkipSpace();
            if (AtEnd()) break;
            if (!Starts("<")) return Fail("text stands outside the root element");
            if (Starts("<?")) {
                if (!SkipPast("?>", "a processing instruction is not closed")) return Error();
            } else if (Starts("<!--")) {
                XmlNode comment;
                if (!Comment(comment)) return Error();
            } else if (Starts("<!")) {
                return Fail("document type declarations are not read");
            } else {
                if (sawRoot) return Fail("a second element stands beside the root");
                XmlNode root;
                if (!Element(root, 1)) return Error();
                doc.children.push_back(std::move(root));
                sawRoot = true;
            }
        }
        if (!sawRoot) return Fail("the document has no root element");
        return doc;
    }

private:
    bool AtEnd() const { return pos_ >= s_.size(); }
    bool Starts(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
    void SkipSpace() {
        while (!AtEnd() && IsSpace(s_[pos_])) ++pos_;
    }
    bool SetError(std::string reason) {
        if (error_.empty()) error_ = reason + " (at byte " + std::to_string(pos_) + ")";
        return false;
    }
    engine::Result<XmlNode> Fail(std::string reason) {
        SetError(std::move(reason));
        return Error();
    }
    engine::Result<XmlNode> Error() const { return engine::Fail(error_); }

    bool SkipPast(std::string_view end, const char* reason) {
        size_t at = s_.find(end, pos_);
        if (at == std::string_view::npos) return SetError(reason);
        pos_ = at + end.size();
        return true;
    }

    bool Name(std::string& out) {
        size_t start = pos_;
        if (AtEnd() || !IsNameStart(static_cast<unsigned char>(s_[pos_]))) return SetError("a name is expected");
        while (!AtEnd() && IsNameChar(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        out.assign(s_.substr(start, pos_ - start));
        return true;
    }

    bool Comment(XmlNode& node) {
        pos_ += 4;
        size_t end = s_.find("-->", pos_);
        if (end == std::string_view::npos) return SetError("a comment is not closed");
        node.kind = XmlNode::Kind::Comment;
        node.value.assign(s_.substr(pos_, end - pos_));
        pos_ = end + 3;
        return true;
    }

    // Text up to the next '<' (or the attribute's closing quote), with
    // references replaced and line ends made plain line feeds.
    bool CharData(std::string& out, char stop) {
        while (!AtEnd() && s_[pos_] != stop) {
            char c = s_[pos_];
            if (c == '<') return SetError("'<' stands inside an attribute value");
            if (c == '&') {
                if (!Reference(out)) return false;
                continue;
            }
            if (c == '\r') {
                out += '\n';
                pos_ += (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') ? 2 : 1;
                continue;
            }
            out += c;
            ++pos_;
        }
        return true;
    }

    bool Reference(std::string& out) {
        size_t semi = s_.find(';', pos_);
        if (semi == std::string_view::npos || semi - pos_ > 12) return SetError("an entity reference is not closed");
        std::string_view ref = s_.substr(pos_ + 1, semi - pos_ - 1);
        pos_ = semi + 1;
        if (ref == "lt") return out += '<', true;
        if (ref == "gt") return out += '>', true;
        if (ref == "amp") return out += '&', true;
        if (ref == "quot") return out += '"', true;
        if (ref == "apos") return out += '\'', true;
        if (ref.size() < 2 || ref[0] != '#') return SetError("the entity &" + std::string(ref) + "; is not defined");
        bool hex = ref[1] == 'x';
        std::string_view digits = ref.substr(hex ? 2 : 1);
        if (digits.empty()) return SetError("a character reference has no digits");
        uint32_t cp = 0;
        for (char d : digits) {
            int v = (d >= '0' && d <= '9') ? d - '0'
                    : hex && (d >= 'a' && d <= 'f') ? d - 'a' + 10
                    : hex && (d >= 'A' && d <= 'F') ? d - 'A' + 10
                                                    : -1;
            if (v < 0) return SetError("a character reference has a bad digit");
            cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(v);
            if (cp > 0x10FFFF) return SetError("a character reference is out of range");
        }
        if (!IsXmlChar(cp)) return SetError("a character reference names a character XML cannot hold");
        AppendUtf8(out, cp);
        return true;
    }

    bool Attributes() {
        while (true) {
            size_t before = pos_;
            SkipSpace();
            if (AtEnd()) return SetError("a start tag is not closed");
            if (s_[pos_] == '>' || Starts("/>")) return true;
            if (pos_ == before) return SetError("attributes must be separated by white space");
            std::string name, value;
            if (!Name(name)) return false;
            SkipSpace();
            if (AtEnd() || s_[pos_] != '=') return SetError("an attribute has no value");
            ++pos_;
            SkipSpace();
            if (AtEnd() || (s_[pos_] != '"' && s_[pos_] != '\'')) return SetError("an attribute value is not quoted");
            char quote = s_[pos_++];
            if (!CharData(value, quote)) return false;
            if (AtEnd()) return SetError("an attribute value is not closed");
            ++pos_;
        }
    }

    bool Element(XmlNode& node, int depth) {
        if (depth > XmlDocument::kMaxDepth) return SetError("elements are nested too deeply");
        node.kind = XmlNode::Kind::Element;
        ++pos_;  // '<'
        if (!Name(node.name) || !Attributes()) return false;
        if (Starts("/>")) {
            pos_ += 2;
            return true;
        }
        ++pos_;  // '>'
        std::string text;
        auto flushText = [&] {
            // White space between elements makes no node.
            bool blank = true;
            for (char c : text) blank = blank && IsSpace(c);
            if (!blank) node.children.push_back({XmlNode::Kind::Text, {}, std::move(text), {}});
            text.clear();
        };
        while (true) {
            if (AtEnd()) return SetError("the element <" + node.name + "> is not closed");
            if (s_[pos_] != '<') {
                if (s_[pos_] == '&') {
                    if (!Reference(text)) return false;
                } else if (s_[pos_] == '\r') {
                    text += '\n';
                    pos_ += (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\n') ? 2 : 1;
                } else {
                    text += s_[pos_++];
                }
                continue;
            }
            flushText();
            if (Starts("</")) {
                pos_ += 2;
                std::string endName;
                if (!Name(endName)) return false;
                if (endName != node.name)
                    return SetError("the end tag </" + endName + "> does not close <" + node.name + ">");
                SkipSpace();
                if (AtEnd() || s_[pos_] != '>') return SetError("an end tag is not closed");
                ++pos_;
                return true;
            }
            if (Starts("<!--")) {
                XmlNode comment;
                if (!Comment(comment)) return false;
                node.children.push_back(std::move(comment));
            } else if (Starts("<![CDATA[")) {
                pos_ += 9;
                size_t end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) return SetError("a CDATA section is not closed");
                node.children.push_back({XmlNode::Kind::Text, {}, std::string(s_.substr(pos_, end - pos_)), {}});
                pos_ = end + 3;
            } else if (Starts("<?")) {
                if (!SkipPast("?>", "a processing instruction is not closed")) return false;
            } else if (Starts("<!")) {
                return SetError("a declaration stands inside an element");
            } else {
                XmlNode child;
                if (!Element(child, depth + 1)) return false;
                node.children.push_back(std::move(child));
            }
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
};

void AppendText(const XmlNode& node, std::string& out) {
    for (const XmlNode& child : node.children) {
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

engine::Result<XmlNode> XmlDocument::Parse(std::string_view text) { return Parser(text).Document(); }
