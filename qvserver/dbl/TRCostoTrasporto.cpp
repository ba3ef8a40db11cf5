/*
 * Finds transport cost rows by four string keys. FindRecord keeps the keys in members and passes
 * control to the base search; OnDefineQuery sets up a filter with one named parameter per key, and
 * OnPrepareQuery fills the parameters from the members.
 */
#include "qvserver/dbl/TRCostoTrasporto.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRCostoTrasporto, TableReader)

TRCostoTrasporto::TRCostoTrasporto(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCostoTrasporto), document) {}

TableReader::FindResult TRCostoTrasporto::FindRecord(const DataStr& empty, const DataStr& carrier,
                                                     const DataStr& storage, const DataStr& area) {
    m_Empty = empty;
    m_Carrier = carrier;
    m_Storage = storage;
    m_Area = area;
    // Runs last, because OnPrepareQuery reads the members and not the arguments.
    return TableReader::FindRecord();
}

TCostoTrasporto* TRCostoTrasporto::GetRecord() const {
    return RecordAs<TCostoTrasporto>("TRCostoTrasporto::GetRecord");
}

void TRCostoTrasporto::OnDefineQuery() {
    TCostoTrasporto* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Empty, "P1");
    m_pTable->AddFilterParam(rec->Carrier, "P2");
    m_pTable->AddFilterParam(rec->Storage, "P3");
    m_pTable->AddFilterParam(rec->Area, "P4");
}

void TRCostoTrasporto::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Empty);
    // Carrier, storage and area are bound even when empty, since IsEmptyQuery tests only m_Empty.
    m_pTable->SetParamValue("P2", m_Carrier);
    m_pTable->SetParamValue("P3", m_Storage);
    m_pTable->SetParamValue("P4", m_Area);
}

}  // namespace hubtables
