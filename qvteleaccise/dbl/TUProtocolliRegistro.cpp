#include "qvteleaccise/dbl/TUProtocolliRegistro.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TUProtocolliRegistro, TableUpdater)

TUProtocolliRegistro::TUProtocolliRegistro(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TProtocolliRegistro), document, messages) {}

TableReader::FindResult TUProtocolliRegistro::FindRecord(const DataStr& registerType,
                                                         const DataInt& fiscalYear) {
    m_RegisterType = registerType;
    m_FiscalYear = fiscalYear;
    return TableUpdater::FindRecord(true);
}

TProtocolliRegistro* TUProtocolliRegistro::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TProtocolliRegistro)),
              "TUProtocolliRegistro::GetRecord");
    return dynamic_cast<TProtocolliRegistro*>(m_pRecord.get());
}

void TUProtocolliRegistro::OnDefineQuery() {
    TProtocolliRegistro* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->RegisterType);
    m_pTable->AddFilterColumn(rec->FiscalYear);
    m_pTable->AddParam("P1", rec->RegisterType);
    m_pTable->AddParam("P2", rec->FiscalYear);
}

void TUProtocolliRegistro::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_RegisterType);
    m_pTable->SetParamValue("P2", m_FiscalYear);
}

}  // namespace excisetables
