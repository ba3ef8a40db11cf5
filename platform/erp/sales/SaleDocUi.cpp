/*
 * Binds the sales documents' windows to the records of the document behind them. A view links the
 * header fields and creates the tab manager, whose Customize adds the tab dialogs; each data tab
 * then links its own record, and the lines tab creates the grid, whose Customize adds the columns.
 * All of them reach their data through the form's document and link nothing when it is not a sales
 * document or lacks the record they need. The views of documents that move goods run the common
 * links first and then add the inventory fields.
 */
#include "erp/sales/SaleDocUi.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/HostButtonTitle.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/sales/CSaleDocPymtSchedTabDlg.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/SalesLineColumns.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

namespace {
// Gives null when the form has no document or one of another class, so callers test the result
// before they touch a record.
DSaleDoc* SaleDocOf(CParsedForm& form) {
    return dynamic_cast<DSaleDoc*>(form.GetUiDocument());
}

// Controls are named "<table>_<column>".
std::string ControlName(const SqlRecord& record, const DataObj& column) {
    // The column name is looked up by the field's address, so the column passed in must be a
    // member of this very record and not of a copy.
    return record.GetTableName() + "_" + record.GetColumnName(&column);
}

// Derives the control's name from the record and field, so a name cannot drift from the column it
// shows. The lookup is optional: a field without one is linked with null.
void Link(CParsedForm& form, UINT id, SqlRecord& record, DataObj& column,
          const CRuntimeClass* controlClass, HotKeyLinkObj* lookup = nullptr) {
    form.AddLink(id, ControlName(record, column), &record, &column, controlClass, lookup);
}

class CSaleDocLinesTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSaleDocLinesTabDlg)
public:
    CSaleDocLinesTabDlg() : CTabDialog("Lines", ids::SaleDocLinesTab) {}
    void BuildDataControlLinks() override {
        // The grid is created from its runtime class and fed by the document's lines. The name
        // given here is the one libraries use to find the grid, so renaming it would cut off the
        // columns they add.
        if (DSaleDoc* document = SaleDocOf(*this))
            AddLink(ids::SaleDocLines, document->GetLinesDBT(), RUNTIME_CLASS(CSaleDocBodyEditRows),
                    nullptr, "CSaleDocBodyEditRows");
    }
};
IMPLEMENT_DYNCREATE(CSaleDocLinesTabDlg, CTabDialog)

class CSaleDocShippingTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSaleDocShippingTabDlg)
public:
    CSaleDocShippingTabDlg() : CTabDialog("Shipping", ids::SaleDocShippingTab) {}
    void BuildDataControlLinks() override {
        DSaleDoc* document = SaleDocOf(*this);
        TSaleDocShipping* shipping = document ? document->GetShipping() : nullptr;
        // Covers both a form without a sales document and a document without shipping data; in
        // either case the tab stays without controls.
        if (!shipping) return;
        Link(*this, ids::SaleDocBranch, *shipping, shipping->Branch, RUNTIME_CLASS(CStrEdit),
             document->GetHKLBranches());
        Link(*this, ids::SaleDocCarrier, *shipping, shipping->Carrier, RUNTIME_CLASS(CStrEdit));
    }
};
IMPLEMENT_DYNCREATE(CSaleDocShippingTabDlg, CTabDialog)

class CSaleDocTotalsTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSaleDocTotalsTabDlg)
public:
    CSaleDocTotalsTabDlg() : CTabDialog("Totals", ids::SaleDocTotalsTab) {}
    void BuildDataControlLinks() override {
        DSaleDoc* document = SaleDocOf(*this);
        TSaleDocSummary* s = document ? document->GetSummary() : nullptr;
        if (!s) return;
        // Goods, discount, taxable and payable amounts are linked as static text, while stamps and
        // collection charges get edit controls because the user may enter them.
        Link(*this, ids::SaleDocGoodsAmount, *s, s->GoodsAmount, RUNTIME_CLASS(CMoneyStatic));
        Link(*this, ids::SaleDocDiscountAmount, *s, s->DiscountAmount, RUNTIME_CLASS(CMoneyStatic));
        Link(*this, ids::SaleDocTaxableAmount, *s, s->TaxableAmount, RUNTIME_CLASS(CMoneyStatic));
        Link(*this, ids::SaleDocStampsCharges, *s, s->StampsCharges, RUNTIME_CLASS(CMoneyEdit));
        Link(*this, ids::SaleDocCollectionCharges, *s, s->CollectionCharges,
             RUNTIME_CLASS(CMoneyEdit));
        Link(*this, ids::SaleDocPayableAmount, *s, s->PayableAmount, RUNTIME_CLASS(CMoneyStatic));
    }
};
IMPLEMENT_DYNCREATE(CSaleDocTotalsTabDlg, CTabDialog)

// A host tab whose content the stand-in does not model: one class for them all, each named by
// the title of its id.
class CSaleDocHostTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSaleDocHostTabDlg)
public:
    // Since one class serves many tabs, the title is searched by id in the same table the tab
    // manager adds them from: 6014 gives "Payment". An id that is not in the table gives an empty
    // title.
    std::string GetTabName(UINT tabId) const override {
        for (const ids::HostTab& tab : ids::SaleDocOtherTabs)
            if (tab.id == tabId) return tab.title;
        return {};
    }
};
IMPLEMENT_DYNCREATE(CSaleDocHostTabDlg, CTabDialog)

}  // namespace

// Takes the view as a parameter so that views with no common base below CSaleDocView can share
// these links. Without a sales document or its header it adds nothing. Both reasons and the
// storage get a lookup from the document, each reason its own.
void LinkInventoryReason(CSaleDocView& view) {
    DSaleDoc* document = SaleDocOf(view);
    TSaleDoc* header = document ? document->GetHeader() : nullptr;
    if (header)
        Link(view, ids::SaleDocInventoryReason, *header, header->InventoryReason,
             RUNTIME_CLASS(CStrEdit), document->GetHKLInventoryReasons());
    if (!header) return;
    Link(view, ids::SaleDocReturnInventoryReason, *header, header->ReturnInventoryReason,
         RUNTIME_CLASS(CStrEdit), document->GetHKLReturnInventoryReasons());
    Link(view, ids::SaleDocStorage, *header, header->Storage, RUNTIME_CLASS(CStrEdit),
         document->GetHKLStorages());
    Link(view, ids::SaleDocCorrection, *header, header->Correction, RUNTIME_CLASS(CBoolButton));
    Link(view, ids::SaleDocAlternativeDate, *header, header->AlternativeDate,
         RUNTIME_CLASS(CDateEdit));
}

// The second argument must name the direct base class declared in the header, since the runtime
// class chain is built from it; a view derived from CSaleDocView therefore names that class and
// not CMasterFormView.
IMPLEMENT_DYNCREATE(CSaleDocFrame, CHostMasterFrame)
IMPLEMENT_DYNCREATE(CSaleDocView, CMasterFormView)
IMPLEMENT_DYNCREATE(CDNView, CSaleDocView)
IMPLEMENT_DYNCREATE(CAccompanyingInvoiceView, CSaleDocView)
IMPLEMENT_DYNCREATE(CReceiptView, CSaleDocView)
IMPLEMENT_DYNCREATE(CReturnsFromCustomerView, CSaleDocView)
IMPLEMENT_DYNCREATE(CSaleDocTabManager, CTabManager)
IMPLEMENT_DYNCREATE(CSaleDocBodyEditRows, CBodyEdit)

void CSaleDocFrame::OnCreateToolBar() {
    // The base call comes first, so the frame's standard toolbar is set up before the sales
    // buttons are added to it.
    CHostMasterFrame::OnCreateToolBar();
    for (const UINT id : ids::SaleDocToolbarButtons)
        GetToolBar()->AddButton(id, "SaleDoc", HostButtonTitle(id));
}

// Links the fields common to the sales documents, then creates the tabs. Derived views call this
// before adding their own fields; one that skipped the call would lose the number, date, customer,
// price list and tabs.
void CSaleDocView::BuildDataControlLinks() {
    DSaleDoc* document = SaleDocOf(*this);
    TSaleDoc* header = document ? document->GetHeader() : nullptr;
    if (!header) return;
    Link(*this, ids::SaleDocNumber, *header, header->DocNo, RUNTIME_CLASS(CStrEdit));
    Link(*this, ids::SaleDocDate, *header, header->DocumentDate, RUNTIME_CLASS(CDateEdit));
    Link(*this, ids::SaleDocCustomer, *header, header->CustSupp, RUNTIME_CLASS(CStrEdit),
         document->GetHKLCustSupp());
    Link(*this, ids::SaleDocPriceList, *header, header->PriceList, RUNTIME_CLASS(CStrEdit));
    // The tab manager carries the class name under which libraries add their tabs, so the text
    // must stay as it is.
    CTabManager* tabs = AddTabManager(ids::SaleDocTabManager, RUNTIME_CLASS(CSaleDocTabManager),
                                      "CSaleDocTabManager");
    // The instalments tab depends on the document, which the manager's own list does not look at,
    // so it is added here. Lines, Shipping and Totals are the first three tabs that Customize
    // adds; when the manager already holds tabs, position 3 is asked for, and with an empty
    // manager -1 is passed instead.
    if (tabs && document->HasPaymentSchedule())
        tabs->AddDialog(RUNTIME_CLASS(CSaleDocPymtSchedTabDlg), ids::SaleDocPymtSchedTab,
                        tabs->GetDialogCount() > 0 ? 3 : -1);
}

void CDNView::BuildDataControlLinks() {
    CSaleDocView::BuildDataControlLinks();
    LinkInventoryReason(*this);
}

CAccompanyingInvoiceView::CAccompanyingInvoiceView()
    : CSaleDocView("CAccompanyingInvoiceView", ids::AccompanyingInvoiceForm) {}

void CAccompanyingInvoiceView::BuildDataControlLinks() {
    CSaleDocView::BuildDataControlLinks();
    LinkInventoryReason(*this);
}

void CReceiptView::BuildDataControlLinks() {
    CSaleDocView::BuildDataControlLinks();
    LinkInventoryReason(*this);
}

CReturnsFromCustomerView::CReturnsFromCustomerView()
    : CSaleDocView("CReturnsFromCustomerView", ids::ReturnFromCustomerForm) {}

void CReturnsFromCustomerView::BuildDataControlLinks() {
    CSaleDocView::BuildDataControlLinks();
    LinkInventoryReason(*this);
}

// The order of the calls is the order in which the tabs are added, with the lines first. Inserting
// a tab among the first three also affects the position 3 that the view asks for the instalments
// tab.
void CSaleDocTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CSaleDocLinesTabDlg), ids::SaleDocLinesTab);
    AddDialog(RUNTIME_CLASS(CSaleDocShippingTabDlg), ids::SaleDocShippingTab);
    AddDialog(RUNTIME_CLASS(CSaleDocTotalsTabDlg), ids::SaleDocTotalsTab);
    // These tabs share one dialog class, so the id passed here is what tells them apart and
    // selects the title.
    for (const ids::HostTab& tab : ids::SaleDocOtherTabs)
        AddDialog(RUNTIME_CLASS(CSaleDocHostTabDlg), tab.id);
}

void CSaleDocBodyEditRows::Customize() {
    // Both the rows and the parent form's document must be of the sales kind; otherwise the grid
    // is left without columns.
    auto* lines = dynamic_cast<DBTSaleDocDetail*>(GetRows());
    DSaleDoc* document = GetParentForm() ? SaleDocOf(*GetParentForm()) : nullptr;
    if (!lines || !document) return;
    // The columns are bound to the addresses of the prototype line's fields, not to those of a
    // particular row, so a new column must point into this same record.
    TSaleDocDetail* line = lines->GetPrototype();
    // The columns shared with other lines grids come first, under the ids of this grid; the ones
    // added below follow them and exist for sales documents.
    AddSalesLineColumns(*this, *line, ids::SaleDocLineColumns, document->GetHKLItems());
    AddColumn("Lot", "Lot", 0, ids::SaleLineLot, &line->Lot, RUNTIME_CLASS(CStrEdit));
    AddColumn("ReferenceDocId", "Collected from document", 0, ids::SaleLineReferenceDocId,
              &line->ReferenceDocId, RUNTIME_CLASS(CLongEdit));
    AddColumn("ReferenceLine", "Collected from line", 0, ids::SaleLineReferenceLine,
              &line->ReferenceLine, RUNTIME_CLASS(CIntEdit));
    AddColumn("SerialNo", "Serial number", 0, ids::SaleLineSerialNo, &line->SerialNo,
              RUNTIME_CLASS(CStrEdit));
    // The id is taken from the line detail table, where saleType is the grid column, 16028, and
    // saleTypeDetail, 16277, is its twin on the detail form.
    AddColumn("SaleType", "Sale type", 0, ids::SaleDocLineDetail.saleType, &line->SaleType,
              RUNTIME_CLASS(CEnumCombo));
    AddColumn("FinalDiscountShare", "Final discount share", 0, ids::SaleLineFinalDiscountShare,
              &line->FinalDiscountShare, RUNTIME_CLASS(CMoneyEdit));
}

}  // namespace erp
