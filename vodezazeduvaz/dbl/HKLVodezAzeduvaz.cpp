/*
 * Selects purchase containers, narrowing the code query by up to three further filters: the
 * container flag, the supplier and the container kind. The supplier and kind held by the hotlink
 * decide which filters exist, both when the query is defined and when its values are set. They
 * must therefore not change between the two steps.
 */
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"

#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(HKLVodezAzeduvaz, HotKeyLink)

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

void HKLVodezAzeduvaz::OnCallLink() {
    // The record receives the hotlink's current kind before the linked document is opened on it.
    if (TAnagraficaVuotiAcq* rec = GetRecord())
        hubtables::PrepareContainerOfKind(*rec, m_SelectionVuotoType);
}

void HKLVodezAzeduvaz::DefineItemsVuotoType() {
    TAnagraficaVuotiAcq* rec = GetRecord();
    // A kind without a column of its own yields null, and then P4 is not added to the query.
    if (DataBool* flag =
            rec ? hubtables::ContainerKindColumn(*rec, m_SelectionVuotoType) : nullptr) {
        m_pTable->AddFilterParam(*flag, "P4", "");
    }
}

void HKLVodezAzeduvaz::PrepareItemsVuotoType() {
    TAnagraficaVuotiAcq* rec = GetRecord();
    // Same test as in DefineItemsVuotoType, so that P4 gets a value exactly when it was defined.
    if (rec && hubtables::ContainerKindColumn(*rec, m_SelectionVuotoType))
        m_pTable->SetParamValue("P4",
                                DataBool(hubtables::ContainerKindValue(m_SelectionVuotoType)));
}

void HKLVodezAzeduvaz::OnDefineQuery(SelectionType selectionType) {
    TAnagraficaVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Empty, rec->Description, selectionType, ComboQuery::NO_CONDITION);
    m_pTable->AddFilterParam(rec->IsEmpty, "P2", "");
    // P3 exists just for a supplier that is set; OnPrepareQuery repeats this test before giving it
    // a value.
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
