/*
 * Finds the deposit control row of a customer and fiscal year for updating. FindRecord stores both
 * keys, and the query overrides turn them into a filter on both columns.
 */
#include "qvserver/dbl/TUDepositControl.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUDepositControl, TableUpdater)

TUDepositControl::TUDepositControl(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TDepositControl), document, messages) {}

TableReader::FindResult TUDepositControl::FindRecord(const DataStr& customer,
                                                     const DataInt& fiscalYear) {
    m_Customer = customer;
    m_FiscalYear = fiscalYear;
    // The false is the base method's lock argument, so a search through this overload asks for no
    // lock. The keys must be stored first, as OnPrepareQuery reads them.
    return TableUpdater::FindRecord(false);
}

TDepositControl* TUDepositControl::GetRecord() const {
    return RecordAs<TDepositControl>("TUDepositControl::GetRecord");
}

void TUDepositControl::OnDefineQuery() {
    TDepositControl* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Customer, "P1");
    m_pTable->AddFilterParam(rec->FiscalYear, "P2");
}

void TUDepositControl::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_FiscalYear);
}

}  // namespace hubtables
