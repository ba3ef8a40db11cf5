// Walking and changing elements.
#include <gtest/gtest.h>

#include "tbxmlcore/CXMLDocumentObject.h"

namespace {

// Mixes text, a comment and a processing instruction between three elements, so each step must
// pass over what is not an element.
TEST(XmlNodeTest, NavigationSeesElementsOnly) {
    CXMLDocumentObject doc;
    ASSERT_TRUE(doc.Initialize(true));  // keeps the text between elements
    ASSERT_TRUE(doc.LoadXML("<r> x <a/> <!--c--> <?pi?> <b/>y<c/> </r>"));
    const CXMLNode root = doc.GetRoot();

    EXPECT_EQ(root.GetChildsCount(), 3);
    EXPECT_EQ(root.GetFirstChild().GetName(), "a");
    EXPECT_EQ(root.GetLastChild().GetName(), "c");
    // From b to c the text "y" is passed over.
    EXPECT_EQ(root.GetChildAt(1).GetNextSibling().GetName(), "c");
    EXPECT_EQ(root.GetChildAt(1).GetPrevSibling().GetName(), "a");
    EXPECT_TRUE(root.GetChildAt(3).IsNull());
    EXPECT_TRUE(root.GetChildAt(-1).IsNull());
    EXPECT_TRUE(root.GetFirstChild().GetPrevSibling().IsNull());
    // Handles are equal when they point at the same node, however each was reached.
    EXPECT_EQ(root.GetChildAt(2).GetParentNode(), root);
    // Above the root is the document, which is no element.
    EXPECT_TRUE(root.GetParentNode().IsNull());
    // " x ", three single blanks, "y" and a last blank, joined. The comment and the processing
    // instruction add nothing.
    EXPECT_EQ(root.GetText(), " x    y ");
}

TEST(XmlNodeTest, ANullHandleAnswersEmptyAndRefusesChanges) {
    CXMLNode none;
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(none.GetText(), "");
    EXPECT_EQ(none.GetChildsCount(), 0);
    EXPECT_TRUE(none.GetChilds().IsEmpty());
    EXPECT_TRUE(none.CreateNewChild("a").IsNull());
    EXPECT_FALSE(none.SetText("x"));
    EXPECT_FALSE(none.SetAttribute("a", "x"));
    // A document without content answers an empty list too, even for "*".
    EXPECT_TRUE(CXMLDocumentObject().GetNodeListByTagName("*").IsEmpty());
}

TEST(XmlNodeTest, SetTextReplacesTheContentAndOldChildrenStayReadable) {
    CXMLDocumentObject doc;
    ASSERT_TRUE(doc.LoadXML("<r><a><b>inner</b></a></r>"));
    CXMLNode a = doc.GetRoot().GetFirstChild();
    // Taken before the text is replaced, so it names an element that SetText will remove.
    const CXMLNode b = a.GetFirstChild();

    ASSERT_TRUE(a.SetText("plain"));
    EXPECT_EQ(a.GetChildsCount(), 0);
    EXPECT_EQ(a.GetText(), "plain");
    // The removed element was detached and not freed, so its handle still reads its text.
    EXPECT_EQ(b.GetText(), "inner");
    EXPECT_EQ(doc.GetXML(false),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r><a>plain</a></r>\n");
}

TEST(XmlNodeTest, PrefixedNamesTakeTheNamespaceDeclaredAbove) {
    CXMLDocumentObject doc;
    ASSERT_TRUE(doc.LoadXML("<ie:m xmlns:ie=\"urn:ie\"/>"));
    // The prefix is declared on the root only, so the new child must find it through its parent.
    CXMLNode child = doc.GetRoot().CreateNewChild("ie:Ead");
    // The prefix xml is bound by XML itself and needs no declaration.
    ASSERT_TRUE(child.SetAttribute("xml:lang", "it"));
    ASSERT_TRUE(child.SetAttribute("language", "it"));
    // The second value replaces the first; the saved text below shows the attribute once.
    ASSERT_TRUE(child.SetAttribute("language", "en"));

    CXMLDocumentObject back;
    ASSERT_TRUE(back.LoadXML(doc.GetXML())) << back.GetLastError();
    const CXMLNode ead = back.GetNodeListByTagName("ie:Ead").GetAt(0);
    EXPECT_EQ(ead.GetName(), "ie:Ead");
    EXPECT_EQ(ead.GetAttribute("xml:lang"), "it");
    EXPECT_EQ(ead.GetAttribute("language"), "en");
    EXPECT_EQ(back.GetXML(false),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<ie:m xmlns:ie=\"urn:ie\"><ie:Ead xml:lang=\"it\" language=\"en\"/></ie:m>\n");
}

}  // namespace
