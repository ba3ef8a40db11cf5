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
    return TableReader::FindRecord();
}

TCostoTrasporto* TRCostoTrasporto::GetRecord() const {
    return RecordAs<TCostoTrasporto>("TRCostoTrasporto::GetRecord");
}

void TRCostoTrasporto::OnDefineQuery() {
    TCostoTrasporto* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Empty);
    m_pTable->AddFilterColumn(rec->Carrier);
    m_pTable->AddFilterColumn(rec->Storage);
    m_pTable->AddFilterColumn(rec->Area);
    m_pTable->AddParam("P1", rec->Empty);
    m_pTable->AddParam("P2", rec->Carrier);
    m_pTable->AddParam("P3", rec->Storage);
    m_pTable->AddParam("P4", rec->Area);
}

void TRCostoTrasporto::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Empty);
    m_pTable->SetParamValue("P2", m_Carrier);
    m_pTable->SetParamValue("P3", m_Storage);
    m_pTable->SetParamValue("P4", m_Area);
}

}  // namespace hubtables
