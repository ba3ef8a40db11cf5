#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TRAssociazioneVuotiAcq, TableReader)

TRAssociazioneVuotiAcq::TRAssociazioneVuotiAcq(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TAssociazioneVuotiAcq), document) {}

TableReader::FindResult TRAssociazioneVuotiAcq::FindRecord(const DataStr& item,
                                                           const DataStr& supplier,
                                                           const DataStr& uom) {
    m_Item = item;
    m_Supplier = supplier;
    m_UoM = uom;
    return TableReader::FindRecord();
}

TAssociazioneVuotiAcq* TRAssociazioneVuotiAcq::GetRecord() const {
    return RecordAs<TAssociazioneVuotiAcq>("TRAssociazioneVuotiAcq::GetRecord");
}

void TRAssociazioneVuotiAcq::OnDefineQuery() {
    TAssociazioneVuotiAcq* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Item, "");
    m_pTable->AddFilterColumn(rec->Supplier, "");
    m_pTable->AddFilterColumn(rec->UoM, "");
    m_pTable->AddParam("P1", rec->Item);
    m_pTable->AddParam("P2", rec->Supplier);
    m_pTable->AddParam("P3", rec->UoM);
}

void TRAssociazioneVuotiAcq::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_Supplier);
    m_pTable->SetParamValue("P3", m_UoM);
}

}  // namespace cratestables
