// Loading, refusing and saving documents.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tbxmlcore/CXMLDocumentObject.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a fresh temporary folder of its own, so tests can count the files in it and do
// not meet each other's leftovers.
class XmlDocumentTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tbxmlcore-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs the string's own writable buffer. The
        // folder's real name is in `pattern` only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        // The overload with an error code does not throw, so a failed clean-up does not fail the
        // test.
        fs::remove_all(m_Folder, ignored);
    }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = m_Folder / name;
        // Binary mode keeps the bytes exactly as given. The unnamed stream is closed at the end of
        // this statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_Folder;
};

// Both prefixes are bound to the same URI, one ie:Package lies inside another, and a comment
// stands between two elements. The first test relies on all three.
const char* const kMessage = R"(<?xml version="1.0" encoding="UTF-8"?>
<ie:IE801 xmlns:ie="urn:ie801" xmlns:other="urn:ie801">
  <ie:Header><ie:Code>A1</ie:Code></ie:Header>
  <!-- a comment between elements -->
  <ie:Body>
    <ie:Trader language="it"><ie:Name>Rossi &amp; figli</ie:Name></ie:Trader>
    <ie:Package><ie:Kind>BO</ie:Kind></ie:Package>
    <ie:Package><ie:Kind>CA</ie:Kind><ie:Package><ie:Kind>PA</ie:Kind></ie:Package></ie:Package>
    <other:Package><other:Kind>XX</other:Kind></other:Package>
  </ie:Body>
</ie:IE801>)";

TEST_F(XmlDocumentTest, LoadsAFileAndFindsElementsByQualifiedNameInDocumentOrder) {
    CXMLDocumentObject doc;
    ASSERT_TRUE(doc.LoadXMLFile(Write("ie801.xml", kMessage))) << doc.GetLastError();

    const CXMLNode root = doc.GetRoot();
    EXPECT_EQ(root.GetName(), "ie:IE801");
    EXPECT_EQ(root.GetChildsCount(), 2);  // the comment and the blanks are no children
    const CXMLNode trader = doc.GetNodeListByTagName("ie:Trader").GetAt(0);
    EXPECT_EQ(trader.GetAttribute("language"), "it");
    // Attribute names are compared with case.
    EXPECT_FALSE(trader.HasAttribute("Language"));
    EXPECT_EQ(trader.GetChildByName("ie:Name").GetText(), "Rossi & figli");

    // Nested ones too, outer before inner; the same namespace under another prefix is
    // another name.
    std::vector<std::string> kinds;
    // GetChildByName looks at direct children only, so the outer package gives "CA" and not the
    // "PA" of the package inside it. "XX" is missing because its element is written other:Package.
    for (const CXMLNode& p : doc.GetNodeListByTagName("ie:Package"))
        kinds.push_back(p.GetChildByName("ie:Kind").GetText());
    EXPECT_EQ(kinds, (std::vector<std::string>{"BO", "CA", "PA"}));
    // The document's search takes in the root itself, unlike the search of a node, which starts
    // below it.
    EXPECT_EQ(doc.GetNodeListByTagName("ie:IE801").GetSize(), 1);
    EXPECT_TRUE(doc.GetNodeListByTagName("IE801").IsEmpty());
}

TEST_F(XmlDocumentTest, AMalformedOrEmptyFileIsAClearErrorAndLeavesNoContent) {
    // Each case pairs a broken text with a piece of the message that must say why, for most of
    // them the line where parsing stopped.
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"<root><row>1</row>", "line 1"},
        {"<root><row>1</rows></root>", "line 1"},
        {"<root>\n<row a=1/></root>", "line 2"},
        {"", ""},
        {"plain text", "line 1"},
        {"<root>&undeclared;</root>", "undeclared"},
    };
    for (const auto& c : cases) {
        CXMLDocumentObject doc;
        // Loads good content first, so the null root further down shows that a failed load also
        // drops what was there before.
        ASSERT_TRUE(doc.LoadXML("<previous/>"));
        const std::string path = Write("bad.xml", c.text);
        EXPECT_FALSE(doc.LoadXMLFile(path)) << c.text;
        EXPECT_TRUE(doc.GetRoot().IsNull()) << c.text;
        // The message must name the file as well as the reason.
        EXPECT_NE(doc.GetLastError().find(path), std::string::npos) << doc.GetLastError();
        EXPECT_NE(doc.GetLastError().find(c.reason), std::string::npos) << doc.GetLastError();
    }
    CXMLDocumentObject doc;
    EXPECT_FALSE(doc.LoadXMLFile((m_Folder / "missing.xml").string()));
    EXPECT_NE(doc.GetLastError().find("missing.xml"), std::string::npos);
}

TEST_F(XmlDocumentTest, EntitiesAreRefusedAndNothingOutsideTheTextIsRead) {
    const std::string secret = Write("secret.txt", "TOP-SECRET");
    // An external entity that would bring the text of another file into the element.
    const std::string external =
        "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + secret + "\">]><r>&x;</r>";
    // Entities that grow by nesting: a is 10 characters, b is 8 of them or 80, c is 640, and the
    // three uses in the element would make 1920.
    const std::string laughs =
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;&c;&c;</r>";
    // A parameter entity works inside the declaration itself, so this one would be read without
    // any reference in the content.
    const std::string parameter =
        "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + secret + "\"> %p;]><r/>";
    for (const std::string& text : {external, laughs, parameter}) {
        CXMLDocumentObject doc;
        EXPECT_FALSE(doc.LoadXML(text)) << text;
        // All three are refused for declaring an entity, with the same message, whatever the
        // entity would have held.
        EXPECT_NE(doc.GetLastError().find("entity declarations are not accepted"),
                  std::string::npos)
            << doc.GetLastError();
        EXPECT_TRUE(doc.GetRoot().IsNull());
    }

    // A DTD the document names is not loaded, so its defaults never appear.
    const std::string dtd = Write("r.dtd", "<!ATTLIST r leaked CDATA \"TOP-SECRET\">");
    CXMLDocumentObject doc;
    // Naming an external DTD without declaring entities is accepted, so the load itself must
    // succeed.
    ASSERT_TRUE(doc.LoadXML("<!DOCTYPE r SYSTEM \"file://" + dtd + "\"><r>ok</r>"))
        << doc.GetLastError();
    EXPECT_EQ(doc.GetRoot().GetText(), "ok");
    EXPECT_FALSE(doc.GetRoot().HasAttribute("leaked"));
}

TEST_F(XmlDocumentTest, BuildsSavesAndReadsBackWhatItWrote) {
    CXMLDocumentObject doc;
    ASSERT_TRUE(doc.Initialize());
    CXMLNode root = doc.CreateRoot("QV_Rows");
    CXMLNode row = root.CreateNewChild("dbrow");
    ASSERT_TRUE(row.SetAttribute("num", "1"));
    // The \x01 is a control character that XML cannot hold and is written as a space, while the
    // tab is allowed and stays. The markup characters check that saving escapes them.
    row.CreateNewChild("NOTE").SetText("a < b & \"c\"\x01tab\there");
    // C3 A9 is a well-formed é and must come through unchanged. FF can never occur in UTF-8 and
    // comes back as EF BF BD, which is U+FFFD.
    row.CreateNewChild("BAD").SetText("caf\xC3\xA9 \xFF end");  // a stray byte

    const fs::path path = m_Folder / "rows.xml";
    ASSERT_TRUE(doc.SaveXMLFile(path.string())) << doc.GetLastError();
    const std::string saved = Read(path);
    // rfind with position 0 tests whether the text starts with the declaration.
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u) << saved;
    EXPECT_EQ(fs::directory_iterator(m_Folder)->path(), path);  // nothing left beside it

    CXMLDocumentObject back;
    // Reads into a second document, so the values checked below come from the file and not from
    // the tree that wrote it.
    ASSERT_TRUE(back.LoadXMLFile(path.string())) << back.GetLastError();
    const CXMLNode readRow = back.GetRoot().GetChildByName("dbrow");
    EXPECT_EQ(readRow.GetAttribute("num"), "1");
    EXPECT_EQ(readRow.GetChildByName("NOTE").GetText(), "a < b & \"c\" tab\there");
    EXPECT_EQ(readRow.GetChildByName("BAD").GetText(), "caf\xC3\xA9 \xEF\xBF\xBD end");
}

TEST_F(XmlDocumentTest, NamesThatAreNotXmlNamesAreRefused) {
    CXMLDocumentObject doc;
    // An XML name cannot start with a digit. The next calls try a space and an empty name.
    EXPECT_TRUE(doc.CreateRoot("1root").IsNull());
    CXMLNode root = doc.CreateRoot("root");
    ASSERT_FALSE(root.IsNull());
    EXPECT_TRUE(root.CreateNewChild("Dati Accessori").IsNull());
    EXPECT_TRUE(root.CreateNewChild("").IsNull());
    EXPECT_FALSE(root.SetAttribute("a b", "x"));
    // The refused calls must leave no trace, neither a half-made child here nor an attribute in
    // the text below.
    EXPECT_EQ(root.GetChildsCount(), 0);
    EXPECT_EQ(doc.GetXML(false), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root/>\n");
}

TEST_F(XmlDocumentTest, AFailedSaveLeavesTheOldFileAndNoPart) {
    CXMLDocumentObject doc;
    ASSERT_TRUE(doc.LoadXML("<new/>"));
    // The parent folder does not exist, so no file can be made at all.
    EXPECT_FALSE(doc.SaveXMLFile((m_Folder / "no-folder" / "x.xml").string()));
    EXPECT_NE(doc.GetLastError().find("x.xml"), std::string::npos);

    // The target is a folder: the rename fails and the file written beside it goes.
    fs::create_directories(m_Folder / "taken.xml" / "inside");
    EXPECT_FALSE(doc.SaveXMLFile((m_Folder / "taken.xml").string()));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m_Folder)) ++entries;
    // Only the folder taken.xml may be left. The loop does not descend, so "inside" is not
    // counted, and a leftover part file or a created "no-folder" would raise the number.
    EXPECT_EQ(entries, 1);

    CXMLDocumentObject empty;
    // A document that was never given content has nothing to save and must say so.
    EXPECT_FALSE(empty.SaveXMLFile((m_Folder / "empty.xml").string()));
}

TEST_F(XmlDocumentTest, HandlesOutliveTheDocumentAndCopiesAreIndependent) {
    auto doc = std::make_unique<CXMLDocumentObject>();
    ASSERT_TRUE(doc->LoadXML("<r><a>one</a></r>"));
    const CXMLNode a = doc->GetRoot().GetFirstChild();

    // The copy gets a tree of its own: the change made through it on the next line must not reach
    // the handle `a`.
    CXMLDocumentObject copy(*doc);
    copy.GetRoot().GetFirstChild().SetText("changed");
    EXPECT_EQ(a.GetText(), "one");

    // Loading again and then destroying the document gives up its hold on the first tree. Only the
    // shared pointer in `a` keeps that tree alive for the reads below.
    ASSERT_TRUE(doc->LoadXML("<other/>"));
    doc.reset();
    EXPECT_EQ(a.GetName(), "a");
    EXPECT_EQ(a.GetText(), "one");
    EXPECT_EQ(copy.GetRoot().GetFirstChild().GetText(), "changed");
}

TEST_F(XmlDocumentTest, FindsElementsByNamespaceUriAndLocalNameWhateverThePrefix) {
    // The same message in three spellings: one prefix, another prefix, and a default namespace.
    // Each also has an A outside urn:m that holds "no" and must not be found.
    const std::string forms[] = {
        "<ie:M xmlns:ie=\"urn:m\"><ie:A>1</ie:A><x:A xmlns:x=\"urn:other\">no</x:A>"
        "<ie:B><ie:A>2</ie:A></ie:B></ie:M>",
        "<p:M xmlns:p=\"urn:m\"><p:A>1</p:A><A>no</A><p:B><p:A>2</p:A></p:B></p:M>",
        "<M xmlns=\"urn:m\"><A>1</A><A xmlns=\"\">no</A><B><A>2</A></B></M>",
    };
    for (const std::string& text : forms) {
        CXMLDocumentObject doc;
        ASSERT_TRUE(doc.LoadXML(text)) << doc.GetLastError();
        EXPECT_EQ(doc.GetRoot().GetNamespaceURI(), "urn:m");
        EXPECT_EQ(doc.GetRoot().GetLocalName(), "M");
        const CXMLNodeChildsList found = doc.GetNodeListByTagNameNS("urn:m", "A");
        // Two matches: the A directly under the root, then the one inside B.
        ASSERT_EQ(found.GetSize(), 2) << text;
        EXPECT_EQ(found.GetAt(0).GetText(), "1");
        EXPECT_EQ(found.GetAt(1).GetText(), "2");
        EXPECT_EQ(
            doc.GetRoot().GetChildByNameNS("urn:m", "B").GetChildByNameNS("urn:m", "A").GetText(),
            "2");
        // A name that is not there gives a null handle.
        EXPECT_TRUE(doc.GetRoot().GetChildByNameNS("urn:m", "C").IsNull());
    }
}

TEST_F(XmlDocumentTest, ADocumentTypeDeclarationIsRefusedWhenAsked) {
    // The declaration holds an element rule and no entity, so only the stricter setting can object
    // to it.
    const std::string text = "<!DOCTYPE r [<!ELEMENT r (#PCDATA)>]><r>ok</r>";
    CXMLDocumentObject lenient;
    EXPECT_TRUE(lenient.LoadXML(text)) << lenient.GetLastError();
    CXMLDocumentObject strict;
    // Set before loading, so that the load below is held to it.
    strict.RefuseDocumentType();
    EXPECT_FALSE(strict.LoadXML(text));
    EXPECT_NE(strict.GetLastError().find("document type declarations are not accepted"),
              std::string::npos)
        << strict.GetLastError();
    EXPECT_TRUE(strict.GetRoot().IsNull());
    // The setting refuses the declaration, not the document object: after the failure the same
    // object still loads a text without one.
    EXPECT_TRUE(strict.LoadXML("<r>ok</r>"));
}

}  // namespace
