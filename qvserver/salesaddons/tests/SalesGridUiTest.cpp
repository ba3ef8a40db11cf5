// The sales grid as the user sees it: the line columns, the empties tab, the summarised check
// box of returns, the invoice report's reference date and the PDF copy of a printed invoice.
#include <filesystem>
#include <string>

#include "SalesGridFixture.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TCrossReferences.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabManager.h"
#include "tbwoormviewer/CWoormInfo.h"
#include "tbwoormviewer/ReportRunner.h"

namespace {

namespace fs = std::filesystem;

// Each test drives a sales document through the document manager and reads back what the user
// would get: controls of its first view, report parameters, report runs or files on disk.
// Parameters are set before a document is opened, so that the opening sees them. The tests that
// loop over cases close their documents between passes, because settings and shown controls belong
// to one opening. Report runs collect in a process-wide runner and PDF copies in a folder named
// after the process, so both are cleared before each test.
class SalesGridUiTest : public SalesGridFixture {
protected:
    // Reports a failed opening but still returns the null pointer, because a fatal assertion
    // cannot be used in a function that returns a value. Callers therefore assert on the result
    // before they use it.
    CAbstractFormDoc* Open(const char* ns, const char* templateName = "Default") {
        CAbstractFormDoc* document = manager().RunDocument(ns, templateName);
        EXPECT_NE(document, nullptr);
        return document;
    }
    // Gives null when the control is missing or is not a body edit, so callers assert on it. The
    // document must have a view, which is why the tests that use it open with a template and not
    // in the background.
    static CBodyEdit* Lines(CAbstractFormDoc* document) {
        return dynamic_cast<CBodyEdit*>(
            document->GetFirstView()->FindControl(erp::ids::SaleDocLines));
    }
    void SetUp() override {
        SalesGridFixture::SetUp();
        CReportRunner::Get().ClearRuns();
        folder = fs::temp_directory_path() / ("salesui-" + std::to_string(::getpid()));
        // Removed but not created again: the tests rely on the folder being absent until a copy is
        // printed, and a run that broke off may have left one under the same process number.
        fs::remove_all(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        SalesGridFixture::TearDown();
    }
    fs::path folder;
};

// The cases show how the parameters combine. The absolute and percent flags do nothing without
// IsProfit: the first case has both on and still expects 41205 and 41206 absent. With profit on
// and only percent set, the second gets 41206 but not 41205. Column 41210 is expected in both,
// whatever the pallet and profit settings.
TEST_F(SalesGridUiTest, TheLinesGetTheColumnsTheParametersAskFor) {
    const struct {
        bool pallets, profit, abs, perc, duty, editDuty;
        std::vector<UINT> present, absent;
        bool dutyEditable;
    } cases[] = {
        {false, false, true, true, false, false, {41210}, {41207, 41205, 41206, 41211}, false},
        {true,
         true,
         false,
         true,
         false,
         false,
         {41210, 41207, 41208, 41209, 41206},
         {41205},
         false},
        {false,
         false,
         false,
         false,
         true,
         false,
         {41211, 41212, 41213, 41214, 41215, 41216},
         {},
         false},
        {false, false, false, false, true, true, {41213}, {}, true},
    };
    for (const auto& c : cases) {
        SetParameter("PalletManagement", DbValue(c.pallets ? 1LL : 0LL));
        SetParameter("IsProfit", DbValue(c.profit ? 1LL : 0LL));
        SetParameter("IsAbsolutProfit", DbValue(c.abs ? 1LL : 0LL));
        SetParameter("IsPercentProfit", DbValue(c.perc ? 1LL : 0LL));
        SetParameter("IsInlandDuty", DbValue(c.duty ? 1LL : 0LL));
        SetParameter("EditInlandDuty", DbValue(c.editDuty ? 1LL : 0LL));
        CAbstractFormDoc* document = Open(kInvoices);
        ASSERT_NE(document, nullptr);
        CBodyEdit* lines = Lines(document);
        ASSERT_NE(lines, nullptr);
        for (UINT id : c.present) EXPECT_NE(lines->GetColumn(id), nullptr) << id;
        for (UINT id : c.absent) EXPECT_EQ(lines->GetColumn(id), nullptr) << id;
        // The duty columns exist only with IsInlandDuty on, so their state is read only then.
        // EditInlandDuty unlocks 41213, while 41214 can be edited with or without it.
        if (c.duty) {
            EXPECT_EQ(lines->GetColumn(41213)->IsReadOnly(), !c.dutyEditable);
            EXPECT_FALSE(lines->GetColumn(41214)->IsReadOnly());
        }
        manager().CloseAllDocuments();
    }
}

// The tab is looked for by its dialog id over the whole tab manager, so its position is not fixed
// by this test. It must be there for all three document types, while control 41218 may exist on
// returns alone.
TEST_F(SalesGridUiTest, TheEmptiesTabAndTheSummarisedBoxAreWhereTheyBelong) {
    const struct {
        const char* ns;
        bool summarisedBox;
    } cases[] = {{kDeliveryNotes, false}, {kInvoices, false}, {kReturns, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        CAbstractFormDoc* document = Open(c.ns);
        ASSERT_NE(document, nullptr);
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->FindControl(erp::ids::SaleDocTabManager));
        ASSERT_NE(tabs, nullptr);
        bool emptiesTab = false;
        for (int i = 0; i < tabs->GetDialogCount(); ++i)
            emptiesTab |= tabs->GetDialogId(i) == 28132;
        EXPECT_TRUE(emptiesTab);
        EXPECT_EQ(document->GetFirstView()->FindControl(41218) != nullptr, c.summarisedBox);
        manager().CloseAllDocuments();
    }
}

TEST_F(SalesGridUiTest, TheInvoiceReportGetsTheEarliestDateOfItsDeliveryNotes) {
    // The earliest date belongs to the middle note, so code that took the first or the last linked
    // note would fail.
    const std::pair<std::int32_t, DataDate> notes[] = {
        {11, DataDate(3, 3, 2026)}, {12, DataDate(1, 3, 2026)}, {13, DataDate(2, 3, 2026)}};
    for (const auto& [id, date] : notes) {
        erp::TSaleDoc doc;
        doc.SaleDocId = id;
        doc.DocNo = std::to_string(id);
        doc.DocumentDate = date;
        Insert(doc);
        erp::TCrossReferences link;
        // The link runs from the note, as origin, to document 99, as derived. The report's date is
        // found by following these rows backwards from the invoice.
        link.OriginDocType = DataEnum(DataEnum::MakeValue(413, 15));
        link.OriginDocId = id;
        link.DerivedDocType = DataEnum(DataEnum::MakeValue(413, 19));
        link.DerivedDocId = 99;
        Insert(link);
    }
    erp::DSaleDoc* invoice = OpenBackGround(kInvoices);
    ASSERT_NE(invoice, nullptr);
    // The invoice is never saved: giving its header the id the links point to is enough for the
    // lookup.
    invoice->GetHeader()->SaleDocId = 99;
    CWoormInfo info;
    EXPECT_TRUE(GridOf(invoice)->OnRunReport(&info));
    ASSERT_NE(info.GetParamValue("w_DocRifDate"), nullptr);
    EXPECT_EQ(info.GetParamValue("w_DocRifDate")->FormatData(), DataDate(1, 3, 2026).FormatData());

    // A delivery note's report runs as well, but without the parameter, so the date must be added
    // for invoices only and its absence must not make the call fail.
    CWoormInfo other;
    EXPECT_TRUE(GridOf(OpenBackGround(kDeliveryNotes))->OnRunReport(&other));
    EXPECT_EQ(other.GetParamValue("w_DocRifDate"), nullptr);
}

// Characters that could act as path syntax are written as a percent sign and their hexadecimal
// code, and the percent sign itself is encoded too. That keeps the mapping one to one: "1/2"
// becomes "1%2F2", while a number typed as "1%2F2" becomes "1%252F2". Dots in the number are
// encoded as well, so ".." cannot climb out of the year folder.
TEST_F(SalesGridUiTest, TheCopysNameNeverLeavesTheYearFolderNorTakesAnotherDocumentsName) {
    const struct {
        const char* number;
        const char* file;
    } cases[] = {
        {"000123", "Fattura000123.pdf"},
        {"../../etc/passwd", "Fattura%2E%2E%2F%2E%2E%2Fetc%2Fpasswd.pdf"},
        {"/abs", "Fattura%2Fabs.pdf"},
        {"a\\b:c*?", "Fatturaa%5Cb%3Ac%2A%3F.pdf"},
        // Numbers that a plain replacement would give one name keep two.
        {"1/2", "Fattura1%2F2.pdf"},
        {"1_2", "Fattura1_2.pdf"},
        {"1%2F2", "Fattura1%252F2.pdf"},
    };
    for (const auto& c : cases) {
        const fs::path path = Grid::PercorsoCopiaPDF(
            DataStr(folder.string()), DataDate(12, 3, 2015), "Fattura", DataStr(c.number));
        EXPECT_EQ(path, folder / "Anno 2015" / c.file) << c.number;
    }
    // An empty path means that no copy is to be made. It comes back when no folder is set, and
    // also when prefix and number are both empty and would leave a file without a name.
    EXPECT_TRUE(
        Grid::PercorsoCopiaPDF(DataStr(), DataDate(12, 3, 2015), "Fattura", DataStr("1")).empty());
    EXPECT_TRUE(
        Grid::PercorsoCopiaPDF(DataStr(folder.string()), DataDate(12, 3, 2015), "", DataStr(""))
            .empty());
}

TEST_F(SalesGridUiTest, APrintedInvoiceIsCopiedUnderTheFolderOfItsYear) {
    // The pass without a folder comes first, while nothing has created the directory yet; after
    // the other pass the check that it does not exist could not hold.
    for (const bool withFolder : {false, true}) {
        SCOPED_TRACE(withFolder);
        SetParameter("PDFFolder", DbValue(withFolder ? folder.string() : std::string()));
        erp::DSaleDoc* invoice = OpenBackGround(kInvoices);
        ASSERT_NE(invoice, nullptr);
        Fill(invoice, {{"BEER", "PZ", 1}});
        invoice->GetHeader()->DocumentDate = DataDate(12, 3, 2025);
        // A number that would lead to the parent folder if it were used as typed. The checks below
        // want one file inside the year folder and no ".." in its name.
        invoice->GetHeader()->DocNo = "../x";
        GridOf(invoice)->DoPrintReportPDF(invoice);
        if (!withFolder) {
            EXPECT_FALSE(fs::exists(folder));
            continue;
        }
        const fs::path year = folder / "Anno 2025";
        ASSERT_TRUE(fs::is_directory(year));
        int files = 0;
        for (const auto& entry : fs::directory_iterator(year)) {
            ++files;
            EXPECT_EQ(entry.path().extension(), ".pdf");
            EXPECT_EQ(entry.path().filename().string().find(".."), std::string::npos);
        }
        EXPECT_EQ(files, 1);
        // The year folder must be the only entry, which shows that nothing was written beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        const auto runs = CReportRunner::Get().GetRuns();
        ASSERT_FALSE(runs.empty());
        EXPECT_TRUE(runs.back().pdfOutput);
        manager().CloseAllDocuments();
    }
}

// The reports namespace depends on how the document is opened, not only on its type. Four types
// switch to the module's namespace when they have a window; opened in the background, all six keep
// their own.
TEST_F(SalesGridUiTest, DocumentsWithAWindowPrintTheModulesOwnReports) {
    const struct {
        const char* ns;
        const char* reports;  // empty: the host's own
    } cases[] = {{kReturns, "Calicore.QVServer.Documents.ReturnCust"},
                 {kInvoices, "Calicore.QVServer.Documents.Invoice"},
                 {kCreditNotes, "Calicore.QVServer.Documents.CreditNote"},
                 {kAccInvoices, "Calicore.QVServer.Documents.AccInvoice"},
                 {kDeliveryNotes, ""},
                 {kReceipts, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        CAbstractFormDoc* shown = manager().RunDocument(c.ns, "Default");
        ASSERT_NE(shown, nullptr);
        // An empty string in the table stands for the document's own namespace, which is read from
        // the document so that the host's names need not be repeated here.
        EXPECT_EQ(shown->GetReportsNamespace(),
                  *c.reports ? std::string(c.reports) : shown->GetNamespace().ToString());
        CAbstractFormDoc* background = OpenBackGround(c.ns);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->GetReportsNamespace(), background->GetNamespace().ToString())
            << "without a window the host's reports stay";
        manager().CloseAllDocuments();
    }
}

// The copy is printed with the report the document prints: the module's own layout of the
// invoice in its window, the host's default invoice report without one.
TEST_F(SalesGridUiTest, TheCopyIsPrintedWithTheDocumentsOwnReport) {
    SetParameter("PDFFolder", DbValue(folder.string()));
    const struct {
        bool window;
        const char* report;
    } cases[] = {{true, "Report.Calicore.QVServer.Documents.Invoice"},
                 {false, "Report.ERP.Sales.Documents.Invoice"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        auto* invoice = dynamic_cast<erp::DSaleDoc*>(
            c.window ? manager().RunDocument(kInvoices, "Default") : OpenBackGround(kInvoices));
        ASSERT_NE(invoice, nullptr);
        invoice->GetHeader()->DocumentDate = DataDate(12, 3, 2025);
        invoice->GetHeader()->DocNo = "7";
        // Cleared in each pass, since the runner outlives the documents and the count of one below
        // must cover this copy alone.
        CReportRunner::Get().ClearRuns();
        GridOf(invoice)->DoPrintReportPDF(invoice);
        const auto runs = CReportRunner::Get().GetRuns();
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs.back().reportNamespace, c.report);
        EXPECT_TRUE(runs.back().pdfOutput);
        manager().CloseAllDocuments();
    }
}

}  // namespace
