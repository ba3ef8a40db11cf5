#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLVodezAzeduvaz, HotKeyLink)

namespace {
// Kinds 1 to 3 ask for their flag set, kinds 0 and 4 for it cleared.
bool KindValue(HKLVodezAzeduvaz::SelectionVuotoType kind) {
    return kind == HKLVodezAzeduvaz::VUOTI_BOM || kind == HKLVodezAzeduvaz::VUOTI_PALLET ||
           kind == HKLVodezAzeduvaz::VUOTI_DEPOSIT;
}
}  // namespace

HKLVodezAzeduvaz::HKLVodezAzeduvaz()
    : HotKeyLink(RUNTIME_CLASS(TAnagraficaVuotiAcq), "ERP.Items.Documents.Items") {
    EnableAddOnFly(false);
}

TAnagraficaVuotiAcq* HKLVodezAzeduvaz::GetRecord() const {
    return RecordAs<TAnagraficaVuotiAcq>("HKLVodezAzeduvaz::GetRecord");
}

DataObj* HKLVodezAzeduvaz::GetDataObj() const {
    TAnagraficaVuotiAcq* rec = GetRecord();
    return rec ? &rec->Empty : nullptr;
}

DataBool* HKLVodezAzeduvaz::KindColumn() const {
    TAnagraficaVuotiAcq* rec = GetRecord();
    if (!rec) return nullptr;
    switch (m_SelectionVuotoType) {
        case VUOTI_NO_BOM:
        case VUOTI_BOM:
            return &rec->IsBOM;
        case VUOTI_PALLET:
            return &rec->IsPallet;
        case VUOTI_DEPOSIT:
            return &rec->IsDeposit;
        case VUOTI_RETURNABLE:
            return &rec->IsOneWay;
        default:
            return nullptr;
    }
}

void HKLVodezAzeduvaz::OnCallLink() {
    TAnagraficaVuotiAcq* rec = GetRecord();
    if (!rec) return;
    rec->IsEmpty = true;
    if (DataBool* flag = KindColumn()) *flag = KindValue(m_SelectionVuotoType);
}

void HKLVodezAzeduvaz::DefineItemsVuotoType() {
    if (DataBool* flag = KindColumn()) {
        m_pTable->AddFilterParam(*flag, "P4", "");
    }
}

void HKLVodezAzeduvaz::PrepareItemsVuotoType() {
    if (KindColumn()) m_pTable->SetParamValue("P4", DataBool(KindValue(m_SelectionVuotoType)));
}

void HKLVodezAzeduvaz::OnDefineQuery(SelectionType selectionType) {
    TAnagraficaVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Empty, rec->Description, selectionType, ComboQuery::NO_CONDITION);
    m_pTable->AddFilterParam(rec->IsEmpty, "P2", "");
    if (!m_Supplier.IsEmpty()) {
        m_pTable->AddFilterParam(rec->Supplier, "P3", "");
    }
    DefineItemsVuotoType();
}

void HKLVodezAzeduvaz::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    PrepareCodeQuery(pDataObj, selectionType, ComboQuery::NO_CONDITION,
                     "HKLVodezAzeduvaz::OnPrepareQuery");
    m_pTable->SetParamValue("P2", DataBool(true));
    if (!m_Supplier.IsEmpty()) m_pTable->SetParamValue("P3", m_Supplier);
    PrepareItemsVuotoType();
}

}  // namespace cratestables
