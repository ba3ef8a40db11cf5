/*
 * Finds which container goes with an item, supplier and unit of measure. FindRecord stores the
 * three keys, OnDefineQuery sets up a filter for each, and OnPrepareQuery supplies their current
 * values.
 */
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
    // All three keys are replaced together before the base lookup, so none is left over from an
    // earlier search.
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
    // P1 to P3 must match the names used in OnPrepareQuery, or a value would not reach its column.
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->Supplier, "P2");
    m_pTable->AddFilterParam(rec->UoM, "P3");
}

void TRAssociazioneVuotiAcq::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_Supplier);
    m_pTable->SetParamValue("P3", m_UoM);
}

}  // namespace cratestables
