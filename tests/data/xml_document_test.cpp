// The strict XML reader: the node tree a standard reader builds, and the
// documents it refuses.

#include <gtest/gtest.h>

#include "data/xml_document.h"

namespace datatest {
namespace {

// The XML declaration, the comment before the root and the whitespace between elements leave no
// nodes, which is why the root is the document's one child and has four children. Comments inside
// the root do become nodes, so code that walks children must check the kind.
TEST(XmlDocument, BuildsElementsTextsAndCommentsWithoutBlankNodes) {
    auto doc = XmlDocument::Parse("<?xml version=\"1.0\"?>\n<!-- top -->\n<a x='1' y=\"&quot;\">\n  <b>one &lt;two&gt;\r\nthree</b>\n"
                                  "  <!--c--><c/><d><![CDATA[<raw>]]>tail</d>\n</a>\n");
    ASSERT_TRUE(doc) << doc.Reason();
    ASSERT_EQ(doc->children.size(), 1u);
    const XmlNode& a = doc->children[0];
    EXPECT_EQ(a.name, "a");
    ASSERT_EQ(a.children.size(), 4u);
    // Two conversions meet here: the &lt; and &gt; references become characters, and the \r\n in
    // the source is read as a single \n.
    EXPECT_EQ(a.children[0].InnerText(), "one <two>\nthree");
    EXPECT_EQ(a.children[1].kind, XmlNode::Kind::Comment);
    EXPECT_EQ(a.children[2].name, "c");
    EXPECT_EQ(a.children[2].FirstChild(), nullptr);
    ASSERT_EQ(a.children[3].children.size(), 2u);  // CDATA is a node of its own
    EXPECT_EQ(a.children[3].InnerText(), "<raw>tail");
    // InnerText joins the text of all descendants in document order. The comment node between b
    // and d adds nothing, so its "c" does not appear.
    EXPECT_EQ(a.InnerText(), "one <two>\nthree<raw>tail");
}

TEST(XmlDocument, RefusesDocumentsThatAreNotWellFormed) {
    // Each row breaks one kind of rule. For example, &#x110000; is one past the last Unicode code
    // point, 0x10FFFF, and the last row has no space between two attributes.
    const char* bad[] = {
        "",
        "just text",
        "<a>",
        "<a></b>",
        "<a><b></a></b>",
        "<a/><b/>",
        "<a>&unknown;</a>",
        "<a>&#0;</a>",
        "<a>&#x110000;</a>",
        "<a x=1/>",
        "<a x='<'/>",
        "<!DOCTYPE a [<!ENTITY e \"boom\">]><a>&e;</a>",
        "<a><!-- open</a>",
        "<a><![CDATA[open</a>",
        "<a x='1'y='2'/>",
    };
    for (const char* text : bad) {
        auto doc = XmlDocument::Parse(text);
        EXPECT_FALSE(doc) << text;
    }
}

TEST(XmlDocument, RefusalsNameWhatIsWrong) {
    using namespace std::string_literals;
    // The text is a std::string, not a char pointer, because two rows hold a NUL byte. Their s
    // suffix keeps the full literal length, where a pointer would stop at the NUL.
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "the document has no root element"},
        {"<a/>tail", "text stands outside the root element"},
        {"head<a/>", "text stands outside the root element"},
        {"<![CDATA[x]]><a/>", "text stands outside the root element"},
        {"<a/><b/>", "a second element stands beside the root"},
        {"<a/><!DOCTYPE a>", "document type declarations are not read"},
        {"<a>&e;</a>", "the entity &e; is not defined"},
        {"<a x='&e;'/>", "the entity &e; is not defined"},
        {"<a>&amp</a>", "an entity reference is not closed"},
        {"<a>&#xD800;</a>", "a character XML cannot hold"},
        {"<a x='<'/>", "'<' stands inside an attribute value"},
        {"<a>&e;<b>", "the entity &e; is not defined"},  // the first fault in the text is named
        // A NUL byte would end the text early, leaving what follows unread.
        {"<a/>\0<<"s, "NUL byte"},
        {"<a>x\0</b>"s, "NUL byte"},
    };
    for (const auto& c : cases) {
        auto doc = XmlDocument::Parse(c.text);
        ASSERT_FALSE(doc) << c.text;
        // Only a piece of the reason is matched, so the wording around it may change, but the byte
        // position checked next must be in every refusal.
        EXPECT_NE(doc.Reason().find(c.reason), std::string::npos) << c.text << ": " << doc.Reason();
        EXPECT_NE(doc.Reason().find("(at byte "), std::string::npos) << doc.Reason();
    }
}

// No element is closed here, so the text has two faults. The depth limit must be noticed while
// reading the opening tags, before the missing end tags are.
TEST(XmlDocument, DeepNestingIsRefusedNotRecursedWithoutEnd) {
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    auto doc = XmlDocument::Parse(deep);
    ASSERT_FALSE(doc);
    EXPECT_NE(doc.Reason().find("nested too deeply"), std::string::npos);
}

// The nested texts are well formed, so depth alone can refuse them. The limit is inclusive:
// kMaxDepth levels parse and one more fails.
TEST(XmlDocument, NestingIsReadUpToItsLimit) {
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i) text += "<a>";
        for (int i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    EXPECT_TRUE(XmlDocument::Parse(nested(XmlDocument::kMaxDepth)));
    for (int depth : {XmlDocument::kMaxDepth + 1, 100000}) {
        auto doc = XmlDocument::Parse(nested(depth));
        ASSERT_FALSE(doc) << depth;
        EXPECT_NE(doc.Reason().find("nested too deeply"), std::string::npos) << depth;
    }
}

}  // namespace
}  // namespace datatest
