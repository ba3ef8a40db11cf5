#include "erp/purchases/DPurchaseOrder.h"

#include <cmath>

#include "erp/core/HKLCustSupp.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DBTPurchaseOrder.h"
#include "tbgeneric/ApplicationContext.h"

namespace erp {

IMPLEMENT_DYNCREATE(DPurchaseOrder, CAbstractFormDoc)

DPurchaseOrder::DPurchaseOrder() {
    SetFormTitle("Purchase Order");
    using namespace purchase_order_ids;
    const auto calculate = [this] {
        if (auto* line = dynamic_cast<TPurchaseOrdDetails*>(GetLinesDBT()->GetCurrentRow()))
            CalculateLine(*line);
    };
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_PO_QTY, calculate)
        .Control(EN_VALUE_CHANGED, IDC_PO_UNIT_VALUE, calculate);
}

DPurchaseOrder::~DPurchaseOrder() = default;

bool DPurchaseOrder::OnAttachData() {
    Attach(new DBTPurchaseOrder(this));
    GetMaster()->Attach(new DBTPurchaseOrdDetails(this));
    m_pSupplierLink = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pSupplierLink->SetSelCustSupp(1);
    m_pSupplierLink->MustExistData(true);
    AddButton(purchase_order_ids::IDC_PO_RECALCULATION, "Purchases", "Ricalcolo");
    return true;
}

DBTPurchaseOrder* DPurchaseOrder::GetOrderDBT() const {
    return dynamic_cast<DBTPurchaseOrder*>(GetMaster());
}

TPurchaseOrder* DPurchaseOrder::GetOrderHeader() const {
    DBTPurchaseOrder* master = GetOrderDBT();
    return master ? master->GetPurchaseOrder() : nullptr;
}

DBTPurchaseOrdDetails* DPurchaseOrder::GetLinesDBT() const {
    return dynamic_cast<DBTPurchaseOrdDetails*>(GetDBTObject(RUNTIME_CLASS(DBTPurchaseOrdDetails)));
}

void DPurchaseOrder::CalculateLine(TPurchaseOrdDetails& line) {
    line.LineAmount = std::round(line.Qty.GetValue() * line.UnitValue.GetValue() * 100.0) / 100.0;
}

bool DPurchaseOrder::OnPrepareAuxData() {
    TPurchaseOrder* header = GetOrderHeader();
    if (header && GetFormMode() == NEW && header->OrderDate.IsEmpty())
        header->OrderDate = AfxGetApplicationDate();
    return true;
}

bool DPurchaseOrder::OnBeforeOkTransaction() {
    TPurchaseOrder* header = GetOrderHeader();
    if (header->OrderDate.IsEmpty()) header->OrderDate = AfxGetApplicationDate();
    for (int i = 0; i < GetLinesDBT()->GetSize(); ++i) CalculateLine(*GetLinesDBT()->GetLine(i));
    return true;
}

}  // namespace erp
