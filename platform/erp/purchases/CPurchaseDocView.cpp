#include "erp/purchases/CPurchaseDocView.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/purchases/CBoLDetailBodyEdit.h"
#include "erp/purchases/CPurchaseDocDetailBodyEdit.h"
#include "erp/purchases/CPurchaseDocTabManager.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocView, CMasterFormView)

CPurchaseDocView::CPurchaseDocView()
    : CMasterFormView("PurchaseDoc", purchases_ids::IDD_PURCHASE_DOC) {}

void CPurchaseDocView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DPurchaseDoc*>(GetUiDocument());
    TPurchaseDoc* h = document ? document->GetHeader() : nullptr;
    if (!h) return;
    const auto link = [&](UINT id, DataObj& column, const CRuntimeClass* control,
                          HotKeyLinkObj* lookup = nullptr) {
        AddLink(id, std::string(TPurchaseDoc::GetStaticName()) + "_" + h->GetColumnName(&column), h,
                &column, control, lookup);
    };
    link(purchases_ids::IDC_PD_ID, h->PurchaseDocId, RUNTIME_CLASS(CLongEdit));
    link(purchases_ids::IDC_PD_DOCNO, h->DocNo, RUNTIME_CLASS(CStrEdit));
    link(purchases_ids::IDC_PD_DATE, h->DocumentDate, RUNTIME_CLASS(CDateEdit));
    link(purchases_ids::IDC_PD_SUPPLIER, h->Supplier, RUNTIME_CLASS(CStrEdit),
         document->GetSupplierLink());
    link(purchases_ids::IDC_PD_REASON, h->Reason, RUNTIME_CLASS(CStrEdit));
    // A bill of lading's lines have a grid class of their own.
    const bool bill = document->IsKindOf(RUNTIME_CLASS(DBillOfLading));
    AddLink(purchases_ids::IDC_PD_LINES, document->GetLinesDBT(),
            bill ? RUNTIME_CLASS(CBoLDetailBodyEdit) : RUNTIME_CLASS(CPurchaseDocDetailBodyEdit),
            nullptr, bill ? "CBoLDetailBodyEdit" : "CPurchaseDocDetailBodyEdit");
    AddTabManager(purchases_ids::IDC_PD_TABS, RUNTIME_CLASS(CPurchaseDocTabManager),
                  "CPurchaseDocTabManager");
}

}  // namespace erp
