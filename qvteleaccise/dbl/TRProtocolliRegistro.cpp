/*
 * Finds the protocol row of a register and fiscal year, leaving the two-part key and its filter to
 * ProtocolKeyQuery.
 */
#include "qvteleaccise/dbl/TRProtocolliRegistro.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TRProtocolliRegistro, TableReader)

TRProtocolliRegistro::TRProtocolliRegistro(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TProtocolliRegistro), document) {}

TableReader::FindResult TRProtocolliRegistro::FindRecord(const DataStr& registerType,
                                                         const DataInt& fiscalYear) {
    // Both parts are set before the base search, which would otherwise use the key of the previous
    // call.
    m_Key.SetKey(registerType, fiscalYear);
    return TableReader::FindRecord();
}

TProtocolliRegistro* TRProtocolliRegistro::GetRecord() const {
    return RecordAs<TProtocolliRegistro>("TRProtocolliRegistro::GetRecord");
}

void TRProtocolliRegistro::OnDefineQuery() {
    TProtocolliRegistro* rec = GetRecord();
    // Ties the filter to this reader's own record; no key value is involved until OnPrepareQuery.
    ProtocolKeyQuery::Define(*m_pTable, rec->RegisterType, rec->FiscalYear);
}

void TRProtocolliRegistro::OnPrepareQuery() {
    m_Key.Prepare(*m_pTable);
}

}  // namespace excisetables
