/*
 * Builds the window of a purchase document: the header fields, each linked to a column of the
 * header record, and below them the tab manager. Lookups for supplier, reason and accounting
 * template come from the document, so the view owns none of them. Link names are made from the
 * table and column names, which keeps them in line with the record.
 */
#include "erp/purchases/CPurchaseDocView.h"

#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/purchases/CPurchaseDocTabManager.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocView, CMasterFormView)

using namespace purchases_ids;

CPurchaseDocView::CPurchaseDocView() : CMasterFormView("PurchaseDoc", IDD_PURCHASE_DOC) {}

void CPurchaseDocView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DPurchaseDoc*>(GetUiDocument());
    TPurchaseDoc* h = document ? document->GetHeader() : nullptr;
    // Without a header there is nothing to link, and the tab manager is left out as well.
    if (!h) return;
    // The column passed in must be a field of this header, because its name is found from its
    // address. Captures by reference are fine as the lambda is used only within this method.
    const auto link = [&](UINT id, DataObj& column, const CRuntimeClass* control,
                          HotKeyLinkObj* lookup = nullptr) {
        AddLink(id, std::string(TPurchaseDoc::GetStaticName()) + "_" + h->GetColumnName(&column), h,
                &column, control, lookup);
    };
    link(IDC_PD_ID, h->PurchaseDocId, RUNTIME_CLASS(CLongEdit));
    link(IDC_PD_DOCNO, h->DocNo, RUNTIME_CLASS(CStrEdit));
    link(IDC_PD_DATE, h->DocumentDate, RUNTIME_CLASS(CDateEdit));
    // The lookup goes with the field; links that leave it out pass null.
    link(IDC_PD_SUPPLIER, h->Supplier, RUNTIME_CLASS(CStrEdit), document->GetSupplierLink());
    link(IDC_PD_REASON, h->Reason, RUNTIME_CLASS(CStrEdit), document->GetReasonLink());
    link(IDC_PD_POSTING_DATE, h->PostingDate, RUNTIME_CLASS(CDateEdit));
    link(IDC_PD_ACC_TPL, h->AccTpl, RUNTIME_CLASS(CStrEdit), document->GetAccTplLink());
    link(IDC_PD_NO_PAYABLES, h->NoPayables, RUNTIME_CLASS(CBoolButton));
    // The three ids of what the document posted are static controls, so the user sees them but
    // cannot type over them.
    link(IDC_PD_INV_ENTRY, h->InvEntryId, RUNTIME_CLASS(CLongStatic));
    link(IDC_PD_JOURNAL_ENTRY, h->JournalEntryId, RUNTIME_CLASS(CLongStatic));
    link(IDC_PD_PAYABLES, h->PayablesId, RUNTIME_CLASS(CLongStatic));
    link(IDC_PD_CURRENCY, h->Currency, RUNTIME_CLASS(CStrEdit));
    link(IDC_PD_FIXING_DATE, h->FixingDate, RUNTIME_CLASS(CDateEdit));
    link(IDC_PD_FIXING_IS_MANUAL, h->FixingIsManual, RUNTIME_CLASS(CBoolButton));
    link(IDC_PD_FIXING, h->Fixing, RUNTIME_CLASS(CMoneyEdit));
    link(IDC_PD_LOG_NO, h->LogNo, RUNTIME_CLASS(CStrEdit));
    link(IDC_PD_JOB, h->Job, RUNTIME_CLASS(CStrEdit));
    link(IDC_PD_SALESPERSON, h->Salesperson, RUNTIME_CLASS(CStrEdit));
    link(IDC_PD_AREA, h->Area, RUNTIME_CLASS(CStrEdit));
    // The name is the one by which further tabs are added to this manager, so it has to stay the
    // same.
    AddTabManager(IDC_PD_TAB_MANAGER, RUNTIME_CLASS(CPurchaseDocTabManager),
                  "CPurchaseDocTabManager");
}

}  // namespace erp
