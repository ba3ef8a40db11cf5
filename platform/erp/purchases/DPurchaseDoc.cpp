#include "erp/purchases/DPurchaseDoc.h"

#include <cmath>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/purchases/CPurchaseDocDetailBodyEdit.h"
#include "erp/purchases/DBTPurchaseDoc.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/ParsedControls.h"
#include "tbgenlib/WinDefs.h"

namespace erp {

IMPLEMENT_DYNAMIC(DPurchaseDoc, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DBillOfLading, DPurchaseDoc)
IMPLEMENT_DYNCREATE(DPurchaseInvoice, DPurchaseDoc)
IMPLEMENT_DYNCREATE(DCreditNotes, DPurchaseDoc)
IMPLEMENT_DYNCREATE(CPurchaseDocView, CMasterFormView)

using namespace purchases_ids;

DPurchaseDoc::DPurchaseDoc() {
    SetFormTitle("Purchase Document");
    BeginMessageMap()
        .Control(
            EN_VALUE_CHANGED, IDC_PD_QTY,
            [this] {
                if (auto* line = dynamic_cast<TPurchaseDocDetail*>(GetLinesDBT()->GetCurrentRow()))
                    CalculateLine(*line);
            })
        .Control(EN_VALUE_CHANGED, IDC_PD_UNIT_VALUE, [this] {
            if (auto* line = dynamic_cast<TPurchaseDocDetail*>(GetLinesDBT()->GetCurrentRow()))
                CalculateLine(*line);
        });
}

DPurchaseDoc::~DPurchaseDoc() = default;

DWORD DBillOfLading::GetDocumentType() const {
    return enums::PurchaseDocBillOfLading;
}

DWORD DPurchaseInvoice::GetDocumentType() const {
    return enums::PurchaseDocInvoice;
}

DWORD DCreditNotes::GetDocumentType() const {
    return enums::PurchaseDocCreditNote;
}

bool DPurchaseDoc::OnAttachData() {
    Attach(new DBTPurchaseDoc(this));
    GetMaster()->Attach(new DBTPurchaseDocDetail(this));
    m_pSupplierLink = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pSupplierLink->SetSelCustSupp(1);
    m_pSupplierLink->MustExistData(true);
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

CPurchaseDocView::CPurchaseDocView() : CMasterFormView("PurchaseDoc", IDD_PURCHASE_DOC) {}

void CPurchaseDocView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DPurchaseDoc*>(GetUiDocument());
    TPurchaseDoc* h = document ? document->GetHeader() : nullptr;
    if (!h) return;
    const auto link = [&](UINT id, DataObj& column, const CRuntimeClass* control,
                          HotKeyLinkObj* lookup = nullptr) {
        AddLink(id, std::string(TPurchaseDoc::GetStaticName()) + "_" + h->GetColumnName(&column), h,
                &column, control, lookup);
    };
    link(IDC_PD_ID, h->PurchaseDocId, RUNTIME_CLASS(CLongEdit));
    link(IDC_PD_DOCNO, h->DocNo, RUNTIME_CLASS(CStrEdit));
    link(IDC_PD_DATE, h->DocumentDate, RUNTIME_CLASS(CDateEdit));
    link(IDC_PD_SUPPLIER, h->Supplier, RUNTIME_CLASS(CStrEdit), document->GetSupplierLink());
    AddLink(IDC_PD_LINES, document->GetLinesDBT(), RUNTIME_CLASS(CPurchaseDocDetailBodyEdit),
            nullptr, "CPurchaseDocDetailBodyEdit");
}

}  // namespace erp
