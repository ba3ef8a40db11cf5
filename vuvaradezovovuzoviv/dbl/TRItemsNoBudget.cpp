/*
 * Looks up an item by code on condition that it is left out of the budgets, using the same record
 * as TRAdvertisingItems but a different flag.
 */
#include "vuvaradezovovuzoviv/dbl/TRItemsNoBudget.h"

#include "tbgeneric/DataBool.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace pacttables {

IMPLEMENT_DYNAMIC(TRItemsNoBudget, TableReader)

TRItemsNoBudget::TRItemsNoBudget(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TAdvertisingItems), document) {}

TableReader::FindResult TRItemsNoBudget::FindRecord(const DataStr& item) {
    m_Item = item;
    return TableReader::FindRecord();
}

TAdvertisingItems* TRItemsNoBudget::GetRecord() const {
    return RecordAs<TAdvertisingItems>("TRItemsNoBudget::GetRecord");
}

void TRItemsNoBudget::OnDefineQuery() {
    TAdvertisingItems* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // The parameters are named P3 and P4 here; OnPrepareQuery must use the same names.
    m_pTable->AddFilterParam(rec->Item, "P3");
    m_pTable->AddFilterParam(rec->DisableBudget, "P4");
}

void TRItemsNoBudget::OnPrepareQuery() {
    m_pTable->SetParamValue("P3", m_Item);
    // With the flag fixed to true, an item not found may be unknown or may simply take part in the
    // budgets.
    m_pTable->SetParamValue("P4", DataBool(true));
}

bool TRItemsNoBudget::IsEmptyQuery() {
    return m_Item.IsEmpty();
}

}  // namespace pacttables
