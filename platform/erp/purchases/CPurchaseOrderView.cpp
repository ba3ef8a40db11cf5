#include "erp/purchases/CPurchaseOrderView.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/purchases/CPurchaseOrderBodyEditRows.h"
#include "erp/purchases/CPurchaseOrderTabManager.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseOrderView, CMasterFormView)

CPurchaseOrderView::CPurchaseOrderView()
    : CMasterFormView("PurchaseOrder", purchase_order_ids::IDD_PURCHASE_ORDER) {}

void CPurchaseOrderView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DPurchaseOrder*>(GetUiDocument());
    TPurchaseOrder* h = document ? document->GetOrderHeader() : nullptr;
    if (!h) return;
    const auto link = [&](UINT id, DataObj& column, const CRuntimeClass* control,
                          HotKeyLinkObj* lookup = nullptr) {
        AddLink(id, std::string(TPurchaseOrder::GetStaticName()) + "_" + h->GetColumnName(&column),
                h, &column, control, lookup);
    };
    using namespace purchase_order_ids;
    link(IDC_PO_ID, h->PurchaseOrdId, RUNTIME_CLASS(CLongEdit));
    link(IDC_PO_NUMBER, h->OrderNo, RUNTIME_CLASS(CStrEdit));
    link(IDC_PO_DATE, h->OrderDate, RUNTIME_CLASS(CDateEdit));
    link(IDC_PO_SUPPLIER, h->Supplier, RUNTIME_CLASS(CStrEdit), document->GetSupplierLink());
    AddLink(IDC_PO_LINES, document->GetLinesDBT(), RUNTIME_CLASS(CPurchaseOrderBodyEditRows),
            nullptr, "CPurchaseOrderBodyEditRows");
    AddTabManager(IDC_PO_TABS, RUNTIME_CLASS(CPurchaseOrderTabManager), "CPurchaseOrderTabManager");
}

}  // namespace erp
