/*
 * Finds the row that relates one unit of measure to an item. FindRecord stores both codes before
 * it starts the base class search, and the overrides filter on the pair.
 */
#include "erp/items/TRItemsComparableUoM.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemsComparableUoM, TableReader)

TRItemsComparableUoM::TRItemsComparableUoM(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemsComparableUoM), document) {}

TableReader::FindResult TRItemsComparableUoM::FindRecord(const DataStr& item,
                                                         const DataStr& comparableUoM) {
    m_Item = item;
    m_ComparableUoM = comparableUoM;
    return TableReader::FindRecord();
}

TItemsComparableUoM* TRItemsComparableUoM::GetRecord() const {
    return RecordAs<TItemsComparableUoM>("TRItemsComparableUoM::GetRecord");
}

void TRItemsComparableUoM::OnDefineQuery() {
    TItemsComparableUoM* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // P1 and P2 join the two halves of the key to the values set in OnPrepareQuery, so the names
    // must agree in both places.
    m_pTable->AddFilterParam(rec->Item, "P1");
    m_pTable->AddFilterParam(rec->ComparableUoM, "P2");
}

void TRItemsComparableUoM::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    m_pTable->SetParamValue("P2", m_ComparableUoM);
}

bool TRItemsComparableUoM::IsEmptyQuery() {
    // One missing code is enough to make the key empty, since both are needed to single out a
    // unit.
    return m_Item.IsEmpty() || m_ComparableUoM.IsEmpty();
}

}  // namespace erp
