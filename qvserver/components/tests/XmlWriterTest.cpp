// Writing tables, records and rows of strings to a row file.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TempFolder.h"
#include "qvserver/components/XmlReader.h"
#include "qvserver/components/XmlWriter.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlTable.h"
#include "testing/TestCompany.h"

namespace {

using hubparts::XmlReader;
using hubparts::XmlWriter;
using Texts = std::vector<std::string>;

// A record with one column for each kind of value that is exported, plus a local field that
// belongs to no column.
class TXwRow : public SqlRecord {
    DECLARE_DYNCREATE(TXwRow)
public:
    explicit TXwRow(bool init = true) : SqlRecord("XW_Rows") {
        // Makes the code upper case, which is why a row inserted as "a" is expected as "A" in the
        // file.
        Code.SetUpperCase();
        BindRecord();
        if (init) Init();
    }
    TB_RECORD_COPY(TXwRow)

    DataStr Code;
    DataLng Line;
    DataStr Note;
    DataQty Qty;
    DataDate Date;
    DataBool Flag;
    // It has a text of its own so that, if it were exported, it would show in the exact file
    // contents compared below.
    DataStr l_Local{"never written"};

    void BindRecord() override {
        // The order of binding is the order of the elements in the exported rows, so moving a line
        // here changes the expected texts. EndBindData gets the position after the last field.
        int i = GetBindPosition();
        BindDataObj(i++, "Code", Code);
        BindDataObj(i++, "Line", Line);
        BindDataObj(i++, "Note", Note);
        BindDataObj(i++, "Qty", Qty);
        BindDataObj(i++, "Date", Date);
        BindDataObj(i++, "Flag", Flag);
        BindLocalDataObj(i++, "l_Local", l_Local);
        EndBindData(i);
    }
};
IMPLEMENT_DYNCREATE(TXwRow, SqlRecord)

class XmlWriterTest : public ::testing::Test {
protected:
    // The table is created anew for each test, so a test finds only the rows it inserts itself.
    void SetUp() override { company.CreateTables({RUNTIME_CLASS(TXwRow)}); }

    void Insert(const std::string& code, int line, const std::string& note, double qty,
                const DataDate& date, bool flag) {
        TXwRow row;
        row.Code = code;
        row.Line = line;
        row.Note = note;
        row.Qty = qty;
        row.Date = date;
        row.Flag = flag;
        // The table works on the row that was just filled. AddNew is called with false after the
        // fields are set, and the values inserted are those of the row.
        SqlTable table(&row);
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    std::string File(const char* name) const { return (folder.Path() / name).string(); }

    TestCompany company;
    TempFolder folder;
};

TEST_F(XmlWriterTest, ATableBecomesOneNumberedRowPerRecord) {
    // The carriage return, the line feed and the tab each become one space, hence the two spaces
    // in "line  break tab".
    Insert("a", 1, "line\r\nbreak\ttab", 2.5, DataDate(1, 3, 2024), true);
    // The empty note and the empty date leave no element at all, while the number 0 and the value
    // false are written.
    Insert("B", 2, "", 0, DataDate(), false);
    {
        TXwRow record;
        XmlWriter writer(File("rows.xml"), &record);
        writer.SetKeyColumns({"Code", "Line"});
        // With no name given, the root takes the name of the record's table.
        writer.ExportTable("", false);
    }
    EXPECT_EQ(folder.Read("rows.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<XW_Rows>
  <dbrow num="1">
    <CODE>A</CODE>
    <LINE>1</LINE>
    <NOTE>line  break tab</NOTE>
    <QTY>2.5</QTY>
    <DATE>2024-03-01</DATE>
    <FLAG>true</FLAG>
    <ROW_ID>A1</ROW_ID>
  </dbrow>
  <dbrow num="2">
    <CODE>B</CODE>
    <LINE>2</LINE>
    <QTY>0</QTY>
    <FLAG>false</FLAG>
    <ROW_ID>B2</ROW_ID>
  </dbrow>
</XW_Rows>
)");

    XmlReader reader(File("rows.xml"));
    // Column names are written in upper case and the reader matches names exactly, so the code has
    // to be asked for as "CODE".
    ASSERT_TRUE(reader.SelectNodeByText("CODE", "B"));
    EXPECT_EQ(reader.GetTextByName("LINE"), "2");
}

TEST_F(XmlWriterTest, AnEmptyTableGivesTheRootAndHeadingsOnly) {
    {
        TXwRow record;
        XmlWriter writer(File("empty.xml"), &record);
        // The headings are pairs of name and value written before the rows. Their names keep their
        // case, unlike those of columns.
        writer.SetAccessorHeadings({"Batch", "Date"}, {"7", "2024"});
        writer.ExportTable("Export", false);
    }
    EXPECT_EQ(folder.Read("empty.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
<Export>
  <DatiAccessori>
    <Batch>7</Batch>
    <Date>2024</Date>
  </DatiAccessori>
</Export>
)");

    TXwRow record;
    XmlWriter writer(File("bad.xml"), &record);
    writer.SetAccessorHeadings({"Batch"}, {"7", "2024"});
    // One name against two values cannot be paired. The mismatch is reported when the table is
    // exported, not when the headings are set.
    EXPECT_THROW(writer.ExportTable("Export", false), std::invalid_argument);
}

TEST_F(XmlWriterTest, FieldsAreTakenFromTheCallersValuesOneRecordAtATime) {
    XmlWriter writer(File("fields.xml"), nullptr);
    writer.Headings("Doc");
    writer.SetRowID(0);
    Texts names{"DocNo", "Kind"};
    // Each record uses up two values, one for each name, from the front of the caller's own list.
    // The first takes "1" and "X" and leaves "2", so the list must outlive the writer's use of it.
    Texts values{"1", "X", "2"};
    writer.SetAccessorFields(names, values);

    TXwRow record;
    record.Code = "c1";
    CXMLNode first = writer.ExportRowdbNode("dbrow", "num", "1");
    writer.ExportRecord(first, false, &record);
    EXPECT_EQ(values, Texts{"2"});
    // Too few values left: nothing of the record is written.
    CXMLNode second = writer.ExportRowdbNode("dbrow", "num", "2");
    // One value is left where two are needed. The refusal must come before anything is added,
    // because the same row node and the remaining "2" are used again just below.
    EXPECT_THROW(writer.ExportRecord(second, false, &record), std::invalid_argument);
    // The writer sees the value added here without being given the list again, and the second row
    // becomes "2" and "Y".
    values.push_back("Y");
    // A record in which nothing was set adds no columns, not even the zeros and false that the
    // first record shows. Only the caller's fields are written.
    TXwRow empty;
    writer.ExportRecord(second, false, &empty);
    EXPECT_TRUE(values.empty());

    EXPECT_EQ(writer.GetXML(false),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Doc>"
              "<dbrow num=\"1\"><DocNo>1</DocNo><Kind>X</Kind><CODE>C1</CODE><LINE>0</LINE>"
              "<QTY>0</QTY><FLAG>false</FLAG></dbrow>"
              "<dbrow num=\"2\"><DocNo>2</DocNo><Kind>Y</Kind></dbrow></Doc>\n");
}

TEST_F(XmlWriterTest, RowsOfStringsAreNumberedAndTheirValuesCleaned) {
    XmlWriter writer(File("strings.xml"), nullptr);
    writer.Headings("List");
    writer.SetColumns({"Code", "Note", "Empty"});
    // The values are cleaned in the caller's list itself, as the check after the call shows. The
    // empty one stays in the list but gets no element.
    Texts values{"x", "a\nb", ""};
    writer.ExportRecord(values, "riga");
    EXPECT_EQ(values, (Texts{"x", "a b", ""}));

    Texts tooFew{"y", "z"};
    // Two values for three columns are refused. A refused row uses up no number: the next one
    // written has number 2.
    EXPECT_THROW(writer.ExportRecord(tooFew, "riga"), std::invalid_argument);
    writer.SetColumns({"Code", "Dati Accessori"});
    // The counts match now, but a name with a space cannot be an XML element name, and the value
    // "z" would need one.
    EXPECT_THROW(writer.ExportRecord(tooFew, "riga"), std::invalid_argument);
    Texts skipped{"y", ""};  // an empty value needs no valid name
    writer.ExportRecord(skipped, "riga");

    EXPECT_EQ(writer.GetXML(false),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<List>"
              "<riga num=\"1\"><Code>x</Code><Note>a b</Note></riga>"
              "<riga num=\"2\"><Code>y</Code></riga></List>\n");
}

TEST_F(XmlWriterTest, WithoutATableTheRootIsSavedAtOnceAndWithoutARootNothingIs) {
    {
        XmlWriter writer(File("plain.xml"), nullptr);
        writer.ExportTable("", false);
        // The file is read while the writer still exists, so the export itself must have saved it.
        // With neither a name nor a record the root is called "root".
        EXPECT_EQ(folder.Read("plain.xml"),
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root/>\n");
    }
    {
        XmlWriter writer(File("never.xml"), nullptr);
        Texts values{"x"};
        // Rows need a root to hang on, which Headings or an export of a table creates. Asking for
        // one earlier is an error of the calling code, so it is thrown and not shown in a box.
        EXPECT_THROW(writer.ExportRecord(values, "riga"), std::logic_error);
        EXPECT_THROW(writer.ExportRowdbNode("dbrow", "num", "1"), std::logic_error);
    }
    // Checked after the block, so that the end of the writer is covered too: it must not leave a
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(File("never.xml")));
    EXPECT_TRUE(TempFolder::Boxes().empty());
}

TEST_F(XmlWriterTest, ASaveThatFailsIsAnsweredAndReported) {
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const std::string file = (folder.Path() / "missing" / "out.xml").string();
    {
        XmlWriter writer(file, nullptr);
        writer.Headings("r");
        EXPECT_FALSE(writer.Save());
        EXPECT_NE(writer.GetLastError().find(file), std::string::npos);
    }
    // The writer is gone by now, so this also shows that its end does not report the same failure
    // a second time.
    ASSERT_EQ(TempFolder::Boxes().size(), 1u);
    EXPECT_NE(TempFolder::Boxes()[0].find(file), std::string::npos);
}

}  // namespace
