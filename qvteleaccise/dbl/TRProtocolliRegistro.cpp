#include "qvteleaccise/dbl/TRProtocolliRegistro.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TRProtocolliRegistro, TableReader)

TRProtocolliRegistro::TRProtocolliRegistro(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TProtocolliRegistro), document) {}

TableReader::FindResult TRProtocolliRegistro::FindRecord(const DataStr& registerType,
                                                         const DataInt& fiscalYear) {
    m_RegisterType = registerType;
    m_FiscalYear = fiscalYear;
    return TableReader::FindRecord();
}

TProtocolliRegistro* TRProtocolliRegistro::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TProtocolliRegistro)),
              "TRProtocolliRegistro::GetRecord");
    return dynamic_cast<TProtocolliRegistro*>(m_pRecord.get());
}

void TRProtocolliRegistro::OnDefineQuery() {
    TProtocolliRegistro* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->RegisterType);
    m_pTable->AddFilterColumn(rec->FiscalYear);
    m_pTable->AddParam("P1", rec->RegisterType);
    m_pTable->AddParam("P2", rec->FiscalYear);
}

void TRProtocolliRegistro::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_RegisterType);
    m_pTable->SetParamValue("P2", m_FiscalYear);
}

}  // namespace excisetables
