/*
 * Looks up units of measure by code or description and formats their rows for the combo list. The
 * selection is declared in OnDefineQuery and its values are set in OnPrepareQuery, both with the
 * same condition mode.
 */
#include "erp/items/HKLUnitsOfMeasure.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLUnitsOfMeasure, HotKeyLink)

HKLUnitsOfMeasure::HKLUnitsOfMeasure()
    : HotKeyLink(RUNTIME_CLASS(TUnitsOfMeasure), "ERP.Items.Documents.UnitsOfMeasure") {
    MustExistData(true);
}

TUnitsOfMeasure* HKLUnitsOfMeasure::GetRecord() const {
    return RecordAs<TUnitsOfMeasure>("HKLUnitsOfMeasure::GetRecord");
}

DataObj* HKLUnitsOfMeasure::GetDataObj() const {
    TUnitsOfMeasure* rec = GetRecord();
    return rec ? &rec->UnitOfMeasure : nullptr;
}

std::string HKLUnitsOfMeasure::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TUnitsOfMeasure*>(record);
    // A null record or one of another type gives an empty text.
    if (!rec) return {};
    // A unit KG described as Kilograms is listed as "KG Kilograms".
    return rec->UnitOfMeasure.GetString() + " " + rec->Description.GetString();
}

void HKLUnitsOfMeasure::OnDefineQuery(SelectionType selectionType) {
    TUnitsOfMeasure* rec = GetRecord();
    // Without a record there are no columns to build the query on, so the table is left as it was.
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->UnitOfMeasure, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLUnitsOfMeasure::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::NO_CONDITION,
                     "HKLUnitsOfMeasure::OnPrepareQuery");
}

}  // namespace erp
