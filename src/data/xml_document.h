#pragma once
// A strict XML reader for the text table's spreadsheet document, on pugixml:
// the document's nodes as a tree of elements, texts and comments, the way a
// standard XML document reader with default settings sees them (white space
// between elements makes no node; CDATA is a text node of its own).
//
// Refused as not well-formed: mismatched or unclosed tags, undefined
// entities, bad character references, markup in attribute values, text or
// a second element beside the root, NUL bytes. Document type declarations
// are refused too, so no entity is ever expanded beyond the five predefined
// ones.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

struct XmlNode {
    enum class Kind { Document, Element, Text, Comment };

    Kind kind = Kind::Document;
    std::string name;   // Element
    std::string value;  // Text and Comment
    std::vector<XmlNode> children;

    // The first child node of any kind, or nullptr.
    const XmlNode* FirstChild() const { return children.empty() ? nullptr : &children.front(); }
    // The text of this node and everything below it; comments add nothing
    // to an element's text.
    std::string InnerText() const;
};

class XmlDocument {
public:
    static constexpr int kMaxDepth = 256;
    // The document node, whose children are the top-level nodes (the
    // declaration and processing instructions are passed over).
    static engine::Result<XmlNode> Parse(std::string_view text);
};
