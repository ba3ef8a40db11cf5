#include <string>
#include <vector>

#include "SalesGridFixture.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"

namespace {

// The empties-only delivery note browses and finds only the notes not yet summarised and not
// made with one of the loan module's reasons; the empties-only return only the returns made
// with the return-on-sale reason; other sales documents are not narrowed.
class BrowseFiltersTest : public SalesGridFixture {
protected:
    void SetUp() override {
        SalesGridFixture::SetUp();
        lendtables::TFreeLoanDefault loan;
        loan.Document_Id = "1";
        loan.DeliveryReason = "PRES";
        Insert(loan);
        SetParameter("ReturnOnSaleReason", std::string("RESV"));
        Note(1, "VEN", false);
        Note(2, "VEN", true);
        Note(3, "PRES", false);
        Note(4, "", false);
        Note(5, "RESV", false);
    }

    static void Note(std::int32_t id, const char* reason, bool invoiced) {
        erp::TSaleDoc header;
        header.SaleDocId = id;
        header.DocNo = std::to_string(id);
        header.DocumentDate = DataDate(1, 3, 2026);
        header.CustSupp = "C1";
        header.InventoryReason = reason;
        header.Invoiced = invoiced;
        Insert(header);
    }

    // The ids a browse of the document lists, as the document narrows its query.
    static std::vector<long long> Browse(CAbstractFormDoc* document, bool find = false) {
        erp::TSaleDoc record;
        SqlTable table(&record);
        table.Open();
        table.SelectAll();
        table.AddSortColumn(record.SaleDocId);
        if (find)
            document->PrepareFindQuery(&table);
        else
            document->PrepareBrowser(&table);
        table.Query();
        std::vector<long long> ids;
        for (; !table.IsEOF(); table.MoveNext()) ids.push_back(record.SaleDocId);
        return ids;
    }
};

TEST_F(BrowseFiltersTest, EachEmptiesOnlyDocumentListsItsOwnKindOfDocument) {
    using Ids = std::vector<long long>;
    CAbstractFormDoc* notes = manager().RunDocument("Calicore.QVServer.Documents.DeliveryNotes");
    ASSERT_NE(notes, nullptr);
    ASSERT_NE(GridOf(notes), nullptr);
    // Not summarised, and not made with the loan delivery reason; the empty loan reasons
    // exclude nothing, so a note without reason stays.
    EXPECT_EQ(Browse(notes), (Ids{1, 4, 5}));
    EXPECT_EQ(Browse(notes, true), (Ids{1, 4, 5}));

    CAbstractFormDoc* returns =
        manager().RunDocument("Calicore.QVServer.Documents.ReturnsFromCustomer");
    ASSERT_NE(returns, nullptr);
    EXPECT_EQ(Browse(returns), (Ids{5}));

    CAbstractFormDoc* plain = manager().RunDocument(kDeliveryNotes);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(Browse(plain), (Ids{1, 2, 3, 4, 5}));
}

}  // namespace
