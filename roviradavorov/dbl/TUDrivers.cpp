/*
 * Finds one driver for update. FindRecord stores the code and passes the lock request to
 * TableUpdater, and OnPrepareQuery gives the code to the filter parameter set in OnDefineQuery.
 */
#include "roviradavorov/dbl/TUDrivers.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haultables {

IMPLEMENT_DYNAMIC(TUDrivers, TableUpdater)

TUDrivers::TUDrivers(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TDrivers), document, messages) {}

TableReader::FindResult TUDrivers::FindRecord(const DataStr& driver, bool lock) {
    // Set before the base search, since the query overrides read it from the member.
    m_Driver = driver;
    return TableUpdater::FindRecord(lock);
}

TDrivers* TUDrivers::GetRecord() const {
    return RecordAs<TDrivers>("TUDrivers::GetRecord");
}

void TUDrivers::OnDefineQuery() {
    TDrivers* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Driver, "P1", "");
}

void TUDrivers::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Driver);
}

}  // namespace haultables
