/*
 * Finds the wine data of an item by item code, passing the code from FindRecord to the filter P1
 * by way of a member.
 */
#include "qvserver/dbl/TUWines.h"

#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUWines, TableUpdater)

TUWines::TUWines(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TWines), document, messages) {}

TableReader::FindResult TUWines::FindRecord(const DataStr& item) {
    m_Item = item;
    // The base is told not to lock the row.
    return TableUpdater::FindRecord(false);
}

TWines* TUWines::GetRecord() const {
    return RecordAs<TWines>("TUWines::GetRecord");
}

void TUWines::OnDefineQuery() {
    TWines* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1");
}

void TUWines::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
}

}  // namespace hubtables
