// Instalments set by hand on invoices: marked on a change, kept across saves, and the two
// client documents that invoice-like documents get.
#include <string>

#include "SalesGridFixture.h"
#include "erp/sales/DBTSaleDocPymtSched.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "qvserver/dbl/TSaleDocPymtSchedAddOn.h"
#include "qvserver/salesaddons/CDScadenze.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CClientDocArray.h"

namespace {

using hubsaleshooks::CDScadenze;

// Checks that instalments changed by hand on an invoice are marked and that the marks survive
// saving. InvoiceWithManualSecond builds an unsaved invoice of three instalments and announces a
// change on the second. Tests then ask the CDScadenze client document whether there are manual
// instalments, and read the stored marks from the database after a save. One test looks at the
// client documents alone: which document types get the schedule, and where it stands relative to
// the grid.
class CDScadenzeTest : public SalesGridFixture {
protected:
    // A new invoice of three instalments, the second changed by the user.
    erp::DSaleDoc* InvoiceWithManualSecond() {
        erp::DSaleDoc* document = OpenBackGround(kInvoices);
        EXPECT_NE(document, nullptr);
        if (!document) return nullptr;
        Fill(document, {{"BEER", "PZ", 10}});
        for (int i = 0; i < 3; ++i) document->GetPymtSchedDBT()->AddRecord();
        // Rows count from 0, so 1 is the second instalment. It must be current before the message
        // is sent, since the message does not say which row changed.
        document->GetPymtSchedDBT()->SetCurrentRow(1);
        // The message alone sets the mark; the amount is not touched.
        document->OnCmdMsg(hubsaleshooks::IDC_PYMTSCHED_AMOUNT, EN_VALUE_CHANGED);
        return document;
    }
    // Gives null on documents without the schedule, such as delivery notes.
    static CDScadenze* ScadenzeOf(CAbstractFormDoc* document) {
        return dynamic_cast<CDScadenze*>(document->GetClientDoc(RUNTIME_CLASS(CDScadenze)));
    }
    // The flag may come back as text or as an integer; a value of any other kind counts as not
    // set.
    static bool IsTrue(const DbValue& value) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text == "1";
        if (const auto* number = std::get_if<long long>(&value)) return *number != 0;
        return false;
    }
    // One character per instalment, in instalment order: "-M-" means that just the second of three
    // is marked.
    std::string Stored() {
        std::string flags;
        for (const auto& r : Query("SELECT QV_Manuale FROM ERP_SaleDocPymtSched ORDER BY "
                                   "InstalmentNo"))
            flags += IsTrue(r[0]) ? "M" : "-";
        return flags;
    }
};

TEST_F(CDScadenzeTest, InvoiceLikeDocumentsGetTheGridFirstAndTheScheduleSecond) {
    const struct {
        const char* ns;
        bool scadenze;
    } cases[] = {{kInvoices, true},    {kAccInvoices, true},    {kReceipts, true},
                 {kCreditNotes, true}, {kDeliveryNotes, false}, {kReturns, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ns);
        CAbstractFormDoc* document = manager().RunDocument(c.ns, "BackGround");
        ASSERT_NE(document, nullptr);
        CClientDocArray* clientDocs = document->GetClientDocs();
        // -1 means not found. Both positions are needed because the order is tested, not just the
        // presence.
        int grid = -1;
        int scadenze = -1;
        for (int i = 0; i < clientDocs->GetSize(); ++i) {
            if (clientDocs->GetAt(i)->IsKindOf(RUNTIME_CLASS(Grid))) grid = i;
            if (clientDocs->GetAt(i)->IsKindOf(RUNTIME_CLASS(CDScadenze))) scadenze = i;
        }
        ASSERT_GE(grid, 0);
        if (!c.scadenze) {
            EXPECT_EQ(scadenze, -1);
            continue;
        }
        // The schedule must follow the grid directly, with no other client document between them.
        EXPECT_EQ(scadenze, grid + 1);
        EXPECT_EQ(ScadenzeOf(document)->GetName(), "CDScadenze");
    }
}

TEST_F(CDScadenzeTest, AnInstalmentChangedByHandIsKeptAcrossSaves) {
    erp::DSaleDoc* document = InvoiceWithManualSecond();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(ScadenzeOf(document)->RateManuali());
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_EQ(Stored(), "-M-");
    // A further save runs the save checks and their schedule handling again.
    ASSERT_TRUE(document->ADMEditDocument());
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_EQ(Stored(), "-M-");
    EXPECT_TRUE(ScadenzeOf(document)->RateManuali());
}

TEST_F(CDScadenzeTest, ClearingTheMarksLetsTheScheduleBeRecalculated) {
    erp::DSaleDoc* document = InvoiceWithManualSecond();
    ASSERT_NE(document, nullptr);
    // The marks are cleared before the first save, so the stored flags come out as "---".
    ScadenzeOf(document)->SetRateManuali(false);
    EXPECT_FALSE(ScadenzeOf(document)->RateManuali());
    ASSERT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
    EXPECT_EQ(Stored(), "---");
}

TEST_F(CDScadenzeTest, NothingIsMarkedWhileDepositsAreOffOrThereAreNoParameters) {
    // The same change is made in both passes and must leave no mark. The parameter row is deleted
    // in the second pass, after the one that writes DisableDeposit to it.
    for (const bool noParameters : {false, true}) {
        SCOPED_TRACE(noParameters ? "no parameters" : "deposits off");
        if (noParameters)
            company.GetConnection().Execute("DELETE FROM QV_SaleDefault");
        else
            SetParameter("DisableDeposit", "1");
        erp::DSaleDoc* document = InvoiceWithManualSecond();
        ASSERT_NE(document, nullptr);
        EXPECT_FALSE(ScadenzeOf(document)->RateManuali());
        manager().CloseAllDocuments();
    }
}

}  // namespace
