// The ids libraries attach to on the host sales documents, orders and quotations: toolbar
// buttons, tab dialogs and line columns, each in its document and never given twice.
#include <set>

#include "SalesFixture.h"
#include "erp/core/CHostMasterFrame.h"
#include "erp/sales/SalesControlIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/CTabManager.h"

namespace {

using namespace erp;

// The expected ids of one document. The window test looks up the tab manager, lines tab, grid and
// columns in an open document, while the detail and header ids enter only the test for duplicates.
struct DocumentIds {
    const char* ns;
    UINT tabManager, linesTab, grid;
    ids::LineColumnIds columns;
    ids::LineDetailIds detail;
    std::vector<UINT> header;
    // True for the six sale documents. It decides whether button 33131 must be present or absent
    // and whether the fourteen sale document tabs are looked for.
    bool saleDoc;
};

// The six sale documents share one set of ids, so they differ only by namespace. Orders and
// quotations each bring their own numbers. Both tests loop over this list, so a document added
// here is covered by both.
std::vector<DocumentIds> Documents() {
    const std::vector<UINT> saleHeader = {ids::SaleDocCustomer,       ids::SaleDocInventoryReason,
                                          ids::SaleDocNumber,         ids::SaleDocDate,
                                          ids::SaleDocPriceList,      ids::SaleDocBranch,
                                          ids::SaleDocCarrier,        ids::SaleDocGoodsAmount,
                                          ids::SaleDocDiscountAmount, ids::SaleDocTaxableAmount,
                                          ids::SaleDocStampsCharges,  ids::SaleDocCollectionCharges,
                                          ids::SaleDocPayableAmount,  ids::SaleLineLot};
    std::vector<DocumentIds> documents;
    for (const char* ns :
         {"ERP.Sales.Documents.DeliveryNotes", "ERP.Sales.Documents.Invoice",
          "ERP.Sales.Documents.AccInvoice", "ERP.Sales.Documents.Receipt",
          "ERP.Sales.Documents.ReturnsFromCustomer", "ERP.Sales.Documents.CreditNote"})
        documents.push_back({ns, 16582, 6007, 41969, ids::SaleDocLineColumns,
                             ids::SaleDocLineDetail, saleHeader, true});
    documents.push_back({"ERP.Sales.Documents.SaleOrder",
                         14645,
                         14605,
                         14950,
                         ids::SalesOrderLineColumns,
                         ids::SalesOrderLineDetail,
                         {14601, 14602, 14603, 14604},
                         false});
    documents.push_back({"ERP.Sales.Documents.CustQuota",
                         10077,
                         10005,
                         40257,
                         ids::CustQuotaLineColumns,
                         ids::CustQuotaLineDetail,
                         {10001, 10002, 10003, 10004},
                         false});
    return documents;
}

// Flattens the named ids so that they can be looped over and merged with others. An id added to
// the struct is not checked until it is listed here too.
std::vector<UINT> ColumnIds(const ids::LineColumnIds& c) {
    return {c.line,      c.lineType, c.item,     c.description, c.uom,   c.qty,
            c.unitValue, c.discount, c.netPrice, c.amount,      c.packs, c.packsUoM};
}

// These ids must differ from the column ids as well: an item or quantity has one id as a grid
// column and another as a detail control.
std::vector<UINT> DetailIds(const ids::LineDetailIds& d) {
    return {d.item,      d.uom,      d.qty,      d.packs,         d.packsUoM,
            d.unitValue, d.discount, d.saleType, d.saleTypeDetail};
}

using SalesFixedIdsTest = SalesFixture;

TEST_F(SalesFixedIdsTest, EachDocumentsWindowHoldsTheToolbarTabsAndLineColumnsLibrariesName) {
    for (const DocumentIds& d : Documents()) {
        SCOPED_TRACE(d.ns);
        CAbstractFormDoc* document = manager().RunDocument(d.ns, "Default");
        ASSERT_NE(document, nullptr);
        CTBToolBar* toolbar = document->GetMasterFrame()->GetToolBar();
        for (const UINT button : ids::HostToolbarButtons)
            EXPECT_TRUE(toolbar->HasButton(button)) << button;
        // An equality rather than a plain check, so the button must also be missing from orders
        // and quotations.
        EXPECT_EQ(toolbar->HasButton(33131), d.saleDoc);

        auto* tabs =
            dynamic_cast<CTabManager*>(document->GetFirstView()->FindControl(d.tabManager));
        ASSERT_NE(tabs, nullptr);
        EXPECT_TRUE(tabs->HasDialog(d.linesTab));
        if (d.saleDoc) {
            for (const UINT tab : {6007u, 6005u, 6016u, 6017u, 6014u, 6013u, 6006u, 6015u, 6033u,
                                   6039u, 6046u, 4336u, 6045u, 6019u})
                EXPECT_TRUE(tabs->HasDialog(tab)) << tab;
        }
        // No tab has been activated since the document opened, so this also requires the lines tab
        // to be the one in front at the start.
        auto* grid = dynamic_cast<CBodyEdit*>(tabs->GetActiveDlg()->GetDlgItem(d.grid));
        ASSERT_NE(grid, nullptr);
        for (const UINT column : ColumnIds(d.columns))
            EXPECT_NE(grid->GetColumn(column), nullptr) << column;
        // An id and a field name must lead to the same column object. Two nulls would compare
        // equal too, but the loop above has already reported an id without a column.
        EXPECT_EQ(grid->GetColumn(d.columns.uom), grid->GetColumn("UoM"));
        EXPECT_EQ(grid->GetColumn(d.columns.packsUoM), grid->GetColumn("PacksUoM"));
        EXPECT_EQ(grid->GetColumn(d.columns.packs), grid->GetColumn("Packs"));
        manager().CloseDocument(document);
    }
}

// Ids need to be unique only within one document, which is why the list is rebuilt for each and
// the sale documents may share theirs.
TEST_F(SalesFixedIdsTest, NoIdServesTwoElementsOfADocument) {
    for (const DocumentIds& d : Documents()) {
        SCOPED_TRACE(d.ns);
        std::vector<UINT> all = {d.tabManager, d.linesTab, d.grid};
        for (const auto& part : {ColumnIds(d.columns), DetailIds(d.detail), d.header})
            all.insert(all.end(), part.begin(), part.end());
        // A set drops duplicates, so a repeated id makes it smaller than the list. A sale document
        // contributes 3 + 12 + 9 + 14 = 38 ids, an order 3 + 12 + 9 + 4 = 28.
        EXPECT_EQ(std::set<UINT>(all.begin(), all.end()).size(), all.size());
    }
}

}  // namespace
