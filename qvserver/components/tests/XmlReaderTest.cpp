// Loading a row file and walking its rows.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "qvserver/components/XmlReader.h"

namespace {

using hubparts::XmlReader;
using Texts = std::vector<std::string>;

// Each row is there for a case: a first child that is no "dbrow", a name differing in case only, a
// row with CODE twice, a row with no children, and a last child of another name. The line breaks
// and spaces between the elements must not count as rows.
const char* const kRows = R"(<?xml version="1.0" encoding="UTF-8"?>
<QV_Rows>
  <DatiAccessori><Batch>7</Batch></DatiAccessori>
  <dbrow num="1"><CODE>A</CODE><QTY>1</QTY></dbrow>
  <DBROW num="x"><CODE>B</CODE></DBROW>
  <dbrow num="2"><CODE>B</CODE><QTY>2</QTY><CODE>second</CODE></dbrow>
  <dbrow num="3"/>
  <total><CODE>C</CODE></total>
</QV_Rows>)";

class XmlReaderTest : public ::testing::Test {
protected:
    // Joins the element name and its number, for example "dbrow2". An element without the
    // attribute gives its bare name, as "DatiAccessori" does.
    std::string Row(const XmlReader& reader) {
        return reader.GetCurrentNode().GetName() + reader.GetCurrentNode().GetAttribute("num");
    }
    TempFolder folder;
};

TEST_F(XmlReaderTest, StartsOnTheFirstChildAndMovesByExactName) {
    XmlReader reader(folder.Write("rows.xml", kRows));
    ASSERT_FALSE(reader.IsEmpty());
    EXPECT_EQ(Row(reader), "DatiAccessori");
    EXPECT_EQ(reader.GetTextByName("Batch"), "7");
    // A move that finds nothing returns false and leaves the reader where it was.
    EXPECT_FALSE(reader.PrevNode());
    EXPECT_EQ(Row(reader), "DatiAccessori");

    ASSERT_TRUE(reader.NextNode());
    EXPECT_EQ(Row(reader), "dbrow1");
    ASSERT_TRUE(reader.NextNode());  // "DBROW" differs in case
    EXPECT_EQ(Row(reader), "dbrow2");
    Texts texts, names;
    // The two lists run in parallel and in document order, with repeated names kept: position 2 is
    // the second CODE with its text "second". A lookup by name answers with the first one.
    reader.GetNodeText(texts);
    reader.GetNodeNames(names);
    EXPECT_EQ(texts, (Texts{"B", "2", "second"}));
    EXPECT_EQ(names, (Texts{"CODE", "QTY", "CODE"}));
    EXPECT_EQ(reader.GetTextByName("CODE"), "B");
    // A child that does not exist reads as an empty text, not as an error.
    EXPECT_EQ(reader.GetTextByName("NOTE"), "");

    ASSERT_TRUE(reader.NextNode());
    // The list still holds the three texts of row 2, so this also shows that the call empties it
    // before filling it.
    reader.GetNodeText(texts);
    EXPECT_TRUE(texts.empty());
    // "total" still follows, but a move without a name looks for "dbrow" only. It has to be asked
    // for by name, as below.
    EXPECT_FALSE(reader.NextNode());
    EXPECT_EQ(Row(reader), "dbrow3");
    ASSERT_TRUE(reader.NextNode("total"));
    ASSERT_TRUE(reader.PrevNode("DBROW"));
    EXPECT_EQ(Row(reader), "DBROWx");
    // Going back without a name also looks for "dbrow": from the "DBROW" row the nearest one
    // before it is row 1.
    ASSERT_TRUE(reader.PrevNode());
    EXPECT_EQ(Row(reader), "dbrow1");
}

TEST_F(XmlReaderTest, ResetCountSearchesAfterTheFirstChildAndKeepsTheRow) {
    XmlReader reader(folder.Write("rows.xml", "<r><dbrow n='0'/><x/><dbrow n='2'/></r>"));
    ASSERT_TRUE(reader.NextNode());
    ASSERT_FALSE(reader.NextNode());
    // The reader stands on the row with n=2. The reset does not move it, but the next search
    // starts again just after the first child, so it finds n=2 a second time. The row n=0 is
    // itself the first child and is reached only by going back.
    reader.ResetCount();
    EXPECT_EQ(reader.GetCurrentNode().GetAttribute("n"), "2");
    ASSERT_TRUE(reader.NextNode());
    EXPECT_EQ(reader.GetCurrentNode().GetAttribute("n"), "2");
    ASSERT_TRUE(reader.PrevNode());
    EXPECT_EQ(reader.GetCurrentNode().GetAttribute("n"), "0");
}

TEST_F(XmlReaderTest, SelectNodeByTextSearchesForwardAmongDefaultRows) {
    XmlReader reader(folder.Write("rows.xml", kRows));
    EXPECT_TRUE(reader.SelectNodeByText("CODE", "B"));
    EXPECT_EQ(Row(reader), "dbrow2");  // the "DBROW" row is no default row
    // With true as the third argument only the current row is examined, and here that is row 2,
    // just found.
    EXPECT_TRUE(reader.SelectNodeByText("CODE", "B", true));
    EXPECT_FALSE(reader.SelectNodeByText("CODE", "second"));  // only the first CODE counts

    XmlReader again(folder.Write("rows.xml", kRows));
    // Row 1 has the code A and lies ahead, yet the answer is false and the reader stays put,
    // because the search is held to the current row. A new reader is used so that the start is the
    // first child again.
    EXPECT_FALSE(again.SelectNodeByText("CODE", "A", true));
    EXPECT_EQ(Row(again), "DatiAccessori");
    // The last rows are no "dbrow": the search ends without reaching them.
    EXPECT_FALSE(again.SelectNodeByText("CODE", "C"));
    // Unlike a failed NextNode, a failed search leaves the reader on the last "dbrow" it passed.
    EXPECT_EQ(Row(again), "dbrow3");
}

TEST_F(XmlReaderTest, AFileThatCannotBeLoadedWholeLeavesTheReaderEmptyWithABox) {
    const struct {
        const char* file;
        const char* text;  // null: no file
        // A piece of text that the message box must contain, so that each failure is reported with
        // its own cause.
        const char* reason;
    } cases[] = {
        {"missing.xml", nullptr, "missing.xml"},
        {"cut.xml", "<r><dbrow><A>1</A></dbrow><dbrow>", "line 1"},
        {"xxe.xml",
         "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r><dbrow>&x;</dbrow></r>",
         "entity declarations are not accepted"},
    };
    for (const auto& c : cases) {
        // Each case expects exactly one box, so those of the case before must go first.
        ApplicationContext::Get().ClearLog();
        const std::string path =
            c.text ? folder.Write(c.file, c.text) : (folder.Path() / c.file).string();
        XmlReader reader(path);
        EXPECT_TRUE(reader.IsEmpty()) << c.file;
        EXPECT_TRUE(reader.GetRoot().IsNull()) << c.file;
        EXPECT_FALSE(reader.NextNode()) << c.file;
        // In "cut.xml" the first row is complete and holds an A, but nothing of a file that breaks
        // off later is kept.
        EXPECT_EQ(reader.GetTextByName("A"), "") << c.file;
        ASSERT_EQ(TempFolder::Boxes().size(), 1u) << c.file;
        const std::string box = TempFolder::Boxes()[0];
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // box begins with the message and the path.
        EXPECT_EQ(box.rfind("Impossibile aprire il file:" + path + "\n", 0), 0u) << box;
        EXPECT_NE(box.find(c.reason), std::string::npos) << box;
    }
}

TEST_F(XmlReaderTest, ARootWithoutRowsIsEmptyButStaysSearchable) {
    // The root loads without error but holds only text, so there is no row to stand on. Being
    // empty is therefore not a sign of a failed load: here no box appears and the root can still
    // be searched.
    XmlReader reader(folder.Write("empty.xml", "<ie:m xmlns:ie='urn:x'>text only</ie:m>"));
    EXPECT_TRUE(reader.IsEmpty());
    EXPECT_TRUE(TempFolder::Boxes().empty());
    EXPECT_TRUE(reader.GetCurrentNode().IsNull());
    EXPECT_FALSE(reader.SelectNodeByText("A", ""));
    // The old entry must go even when there is no current row to take names from.
    Texts names{"stale"};
    reader.GetNodeNames(names);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(reader.GetNodeListByTagName("ie:m").GetSize(), 1);
    EXPECT_TRUE(XmlReader().IsEmpty());
}

TEST_F(XmlReaderTest, ACopyWalksItsOwnDocumentFromTheSamePlace) {
    auto reader = std::make_unique<XmlReader>(folder.Write("rows.xml", kRows));
    ASSERT_TRUE(reader->NextNode());
    XmlReader copy(*reader);
    // The source is destroyed before the copy is used, so a copy that shared its document or
    // current node would fail here.
    reader.reset();
    EXPECT_EQ(Row(copy), "dbrow1");
    ASSERT_TRUE(copy.NextNode());
    EXPECT_EQ(Row(copy), "dbrow2");

    XmlReader assigned;
    assigned = copy;
    // The change made through one reader must not be seen in the other: a shared document would
    // give "dbrowchanged".
    copy.GetCurrentNode().SetAttribute("num", "changed");
    EXPECT_EQ(Row(assigned), "dbrow2");
    ASSERT_TRUE(assigned.NextNode());
    EXPECT_EQ(Row(assigned), "dbrow3");
}

}  // namespace
