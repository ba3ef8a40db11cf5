/*
 * Finds storages by code or description. The code query is shared with the base class; this class
 * adds a Disabled filter for the searches but not for direct access. The filter is declared in
 * OnDefineQuery and given its value in OnPrepareQuery, so the two must agree on the selection
 * type.
 */
#include "erp/core/HKLStorages.h"

#include "tbgeneric/DataBool.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLStorages, HotKeyLink)

HKLStorages::HKLStorages()
    : HotKeyLink(RUNTIME_CLASS(TStorages), "ERP.Inventory.Documents.Storages") {
    MustExistData(true);
}

TStorages* HKLStorages::GetRecord() const {
    return RecordAs<TStorages>("HKLStorages::GetRecord");
}

// Points at the Storage field within the record, so the pointer must not outlive it; null when
// there is no record.
DataObj* HKLStorages::GetDataObj() const {
    TStorages* rec = GetRecord();
    return rec ? &rec->Storage : nullptr;
}

std::string HKLStorages::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TStorages*>(record);
    if (!rec) return {};
    return rec->Storage.GetString() + " " + rec->Description.GetString();
}

// A typed code finds its row even when disabled: documents that hold it stay readable.
void HKLStorages::OnDefineQuery(SelectionType selectionType) {
    TStorages* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Storage, rec->Description, selectionType, ComboQuery::BY_CODE);
    // Any selection other than direct access is narrowed to storages in use, in addition to its
    // code or description condition.
    if (selectionType != DIRECT_ACCESS) {
        m_pTable->AddFilterParam(rec->Disabled, "Disabled");
    }
}

void HKLStorages::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE, "HKLStorages::OnPrepareQuery");
    // False keeps the rows whose Disabled flag is not set; direct access skips this because its
    // query has no such parameter.
    if (selectionType != DIRECT_ACCESS) m_pTable->SetParamValue("Disabled", DataBool(false));
}

}  // namespace erp
