/*
 * Finds a protocol row by register and fiscal year so that it can be changed: FindRecord stores
 * the key, and the base search then uses the query hooks below.
 */
#include "qvteleaccise/dbl/TUProtocolliRegistro.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TUProtocolliRegistro, TableUpdater)

TUProtocolliRegistro::TUProtocolliRegistro(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TProtocolliRegistro), document, messages) {}

TableReader::FindResult TUProtocolliRegistro::FindRecord(const DataStr& registerType,
                                                         const DataInt& fiscalYear) {
    // The key must be set before the base search, because OnPrepareQuery and IsEmptyQuery read
    // m_Key; true asks for the write lock.
    m_Key.SetKey(registerType, fiscalYear);
    return TableUpdater::FindRecord(true);
}

TProtocolliRegistro* TUProtocolliRegistro::GetRecord() const {
    return RecordAs<TProtocolliRegistro>("TUProtocolliRegistro::GetRecord");
}

void TUProtocolliRegistro::OnDefineQuery() {
    TProtocolliRegistro* rec = GetRecord();
    ProtocolKeyQuery::Define(*m_pTable, rec->RegisterType, rec->FiscalYear);
}

void TUProtocolliRegistro::OnPrepareQuery() {
    m_Key.Prepare(*m_pTable);
}

}  // namespace excisetables
