/*
 * Looks up items by code or description, optionally leaving out the disabled ones. Conditions are
 * declared in OnDefineQuery and given values in OnPrepareQuery, so a derived lookup that adds one
 * must extend both, calling this class first.
 */
#include "erp/items/HKLItems.h"

#include "tbgeneric/DataBool.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLItems, HotKeyLink)

HKLItems::HKLItems() : HotKeyLink(RUNTIME_CLASS(TItem), "ERP.Items.Documents.Items") {
    MustExistData(true);
}

TItem* HKLItems::GetRecord() const {
    return RecordAs<TItem>("HKLItems::GetRecord");
}

DataObj* HKLItems::GetDataObj() const {
    TItem* rec = GetRecord();
    return rec ? &rec->Item : nullptr;
}

std::string HKLItems::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TItem*>(record);
    if (!rec) return {};
    return rec->Item.GetString() + " " + rec->Description.GetString();
}

void HKLItems::OnDefineQuery(SelectionType selectionType) {
    TItem* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Item, rec->Description, selectionType, ComboQuery::BY_CODE);
    if (m_bSkipDisabled) {
        // Only declares the parameter; OnPrepareQuery sets its value under the same name.
        m_pTable->AddFilterParam(rec->Disabled, "Disabled");
    }
}

void HKLItems::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE, "HKLItems::OnPrepareQuery");
    // False keeps the items in use. The skip setting must not change between the two steps, or
    // parameter and value no longer pair up.
    if (m_bSkipDisabled) m_pTable->SetParamValue("Disabled", DataBool(false));
}

}  // namespace erp
