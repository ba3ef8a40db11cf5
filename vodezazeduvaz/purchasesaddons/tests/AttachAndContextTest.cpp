// Which documents get the purchase empties grid, and the header's movement contexts.
#include "PurchaseGridFixture.h"
#include "erp/purchases/BDPurchaseDocPosting.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CLoadedAddOns.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"

namespace {

class AttachAndContextTest : public PurchaseGridFixture {
protected:
    // Counts the matches instead of stopping at the first, so a grid attached twice shows up as 2.
    static int Grids(CAbstractFormDoc* document) {
        int grids = 0;
        CClientDocArray* clientDocs = document->GetClientDocs();
        for (int i = 0; i < clientDocs->GetSize(); ++i)
            if (clientDocs->GetAt(i)->IsKindOf(RUNTIME_CLASS(Grid))) ++grids;
        return grids;
    }
};

// Each document type is opened twice, in the background and with a window, and both stay open
// together so that their grids can be compared.
TEST_F(AttachAndContextTest, EachPurchaseDocumentGetsOneGridWithOrWithoutAWindow) {
    for (const char* ns : {kBillsOfLading, kInvoices, kCreditNotes}) {
        SCOPED_TRACE(ns);
        CAbstractFormDoc* background = manager().RunDocument(ns, "BackGround");
        CAbstractFormDoc* window = manager().RunDocument(ns);
        ASSERT_NE(background, nullptr);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Grids(background), 1);
        EXPECT_EQ(Grids(window), 1);
        Grid* grid = GridOf(background);
        EXPECT_EQ(grid->GetName(), "CDPurchaseDoc");
        EXPECT_EQ(grid->GetNamespace().ToString(),
                  "Library.Calicore.VodezAzeduvaz.PurchasesAddOns");
        // Two documents never share a client document.
        EXPECT_NE(GridOf(window), grid);
        manager().CloseAllDocuments();
    }
}

TEST_F(AttachAndContextTest, PostingBatchesGetTheGridClientDocumentButNoGrid) {
    erp::BDBillsOfLadingPosting bills;
    erp::BDInvoicesPosting invoices;
    erp::BDCreditNotesPosting credits;
    // The batches are local objects that manager() did not open, so the test attaches their client
    // documents and calls OnAttachData itself.
    for (CAbstractFormDoc* batch :
         std::initializer_list<CAbstractFormDoc*>{&bills, &invoices, &credits}) {
        CLoadedAddOns::Get().AttachClientDocs(batch);
        // Asserted, not just expected, because the next lines dereference the grid.
        ASSERT_EQ(Grids(batch), 1);
        ASSERT_TRUE(GridOf(batch)->OnAttachData());
        // OnAttachData has to succeed even so: the rows object exists but hangs under no master.
        EXPECT_EQ(GridOf(batch)->GetDBTRighe()->GetMaster(), nullptr);
    }
}

// Delivery is expected when the document is no credit note, has lines and brings more than one-way
// containers; return depends on the reason alone. So the bill without lines still expects a
// return, and the bill with an empty reason still expects a delivery.
TEST_F(AttachAndContextTest, TheContextsFollowTheParametersTheReasonsAndTheLines) {
    const struct {
        const char* name;
        const char* ns;
        const char* returnReason;
        std::vector<Line> lines;
        bool delivery, returned, oneWay;
    } cases[] = {
        {"a bill of lading",
         kBillsOfLading,
         "RESV",
         {{"BEER", "PZ", 24, "CT", 2}},
         true,
         true,
         false},
        {"a credit note never delivers",
         kCreditNotes,
         "RESV",
         {{"BEER", "PZ", 24, "CT", 2}},
         false,
         true,
         false},
        {"no return reason, no return",
         kBillsOfLading,
         "",
         {{"BEER", "PZ", 24, "CT", 2}},
         true,
         false,
         false},
        {"an empty grid delivers nothing", kBillsOfLading, "RESV", {}, false, true, false},
        {"only one-way containers",
         kBillsOfLading,
         "RESV",
         {{"BEER", "BT", 10, "BT", 10}},
         false,
         true,
         true},
    };
    // Only the last case uses BT; the other lines are packed in CT and do not touch this
    // association.
    purchasegrid::Unit("BEER", "BT", 1);
    purchasegrid::Association("BEER", "BT", "BOTTLE");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set on each pass before the document opens, so the empty reason of the third case does
        // not carry over into the fourth.
        SetPurchaseParameter("ReturnReason", std::string(c.returnReason));
        erp::DPurchaseDoc* document = OpenBackGround(c.ns);
        ASSERT_NE(document, nullptr);
        Fill(document, c.lines);
        Grid* grid = GridOf(document);
        ASSERT_TRUE(grid->GeneraRigheVuoti());
        grid->CercaVuotiPerdere();
        // Held by reference, so the checks below read the header's current flags, not a copy.
        const cratestables::TGrigliaVuotiAcq& header = *grid->GetGrigliaVuotiAcq();
        EXPECT_EQ(static_cast<bool>(header.l_ContextDelivery), c.delivery);
        EXPECT_EQ(static_cast<bool>(header.l_ContextReturn), c.returned);
        EXPECT_EQ(static_cast<bool>(header.l_ContextOneWay), c.oneWay);
        // A credit note's delivery flag must also be locked, beyond being false; nothing is
        // asserted about the lock on a bill of lading.
        if (document->IsKindOf(RUNTIME_CLASS(erp::DCreditNotes))) {
            EXPECT_TRUE(header.l_ContextDelivery.IsAlwaysReadOnly());
        }
        // One-way containers are never delivered or returned for the postings.
        EXPECT_EQ(grid->CercaVuotiConsegnati(),
                  c.ns != kCreditNotes && !c.lines.empty() && !c.oneWay);
        manager().CloseAllDocuments();
    }
}

}  // namespace
