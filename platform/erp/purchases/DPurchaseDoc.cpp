#include "erp/purchases/DPurchaseDoc.h"

#include <cmath>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/purchases/DBTPurchaseDoc.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/WinDefs.h"

namespace erp {

IMPLEMENT_DYNAMIC(DPurchaseDoc, CAbstractFormDoc)

DPurchaseDoc::DPurchaseDoc() {
    SetFormTitle("Purchase Document");
    BeginMessageMap()
        .Control(
            EN_VALUE_CHANGED, purchases_ids::IDC_PD_QTY,
            [this] {
                if (auto* line = dynamic_cast<TPurchaseDocDetail*>(GetLinesDBT()->GetCurrentRow()))
                    CalculateLine(*line);
            })
        .Control(EN_VALUE_CHANGED, purchases_ids::IDC_PD_UNIT_VALUE, [this] {
            if (auto* line = dynamic_cast<TPurchaseDocDetail*>(GetLinesDBT()->GetCurrentRow()))
                CalculateLine(*line);
        });
}

DPurchaseDoc::~DPurchaseDoc() = default;

bool DPurchaseDoc::OnAttachData() {
    Attach(new DBTPurchaseDoc(this));
    GetMaster()->Attach(new DBTPurchaseDocDetail(this));
    m_pSupplierLink = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pSupplierLink->SetSelCustSupp(1);
    m_pSupplierLink->MustExistData(true);
    AddButton(purchases_ids::IDC_PD_RECALCULATION, "Purchases", "Ricalcolo");
    return true;
}

DBTPurchaseDoc* DPurchaseDoc::GetPurchaseDocDBT() const {
    return dynamic_cast<DBTPurchaseDoc*>(GetMaster());
}

TPurchaseDoc* DPurchaseDoc::GetHeader() const {
    DBTPurchaseDoc* master = GetPurchaseDocDBT();
    return master ? master->GetPurchaseDoc() : nullptr;
}

DBTPurchaseDocDetail* DPurchaseDoc::GetLinesDBT() const {
    return dynamic_cast<DBTPurchaseDocDetail*>(GetDBTObject(RUNTIME_CLASS(DBTPurchaseDocDetail)));
}

DBTSlaveBuffered* DPurchaseDoc::GetDBTDetail() const {
    return GetLinesDBT();
}

TPurchaseDocDetail* DPurchaseDoc::AddaLine() {
    DBTPurchaseDocDetail* lines = GetLinesDBT();
    return lines ? dynamic_cast<TPurchaseDocDetail*>(lines->AddRecord()) : nullptr;
}

void DPurchaseDoc::CalculateLine(TPurchaseDocDetail& line) {
    line.LineAmount = std::round(line.Qty.GetValue() * line.UnitValue.GetValue() * 100.0) / 100.0;
}

bool DPurchaseDoc::OnPrepareAuxData() {
    TPurchaseDoc* header = GetHeader();
    if (!header || GetFormMode() != NEW) return true;
    header->DocumentType = DataEnum(GetDocumentType());
    if (header->DocumentDate.IsEmpty()) header->DocumentDate = AfxGetApplicationDate();
    return true;
}

bool DPurchaseDoc::OnBeforeOkTransaction() {
    TPurchaseDoc* header = GetHeader();
    header->DocumentType = DataEnum(GetDocumentType());
    if (header->DocumentDate.IsEmpty()) header->DocumentDate = AfxGetApplicationDate();
    for (int i = 0; i < GetLinesDBT()->GetSize(); ++i) CalculateLine(*GetLinesDBT()->GetLine(i));
    return true;
}

}  // namespace erp
