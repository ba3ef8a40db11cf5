/*
 * Finds salespeople by code or name, treating a typed code and a search differently. Searches add
 * a filter on Disabled, while direct access does not, and OnPrepareQuery repeats that test so that
 * it sets the parameter only where OnDefineQuery declared it.
 */
#include "erp/core/HKLSalesPeople.h"

#include "tbgeneric/DataBool.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLSalesPeople, HotKeyLink)

HKLSalesPeople::HKLSalesPeople()
    : HotKeyLink(RUNTIME_CLASS(TSalesPeople), "ERP.SalesPeople.Documents.SalesPeople") {
    MustExistData(true);
}

TSalesPeople* HKLSalesPeople::GetRecord() const {
    return RecordAs<TSalesPeople>("HKLSalesPeople::GetRecord");
}

DataObj* HKLSalesPeople::GetDataObj() const {
    TSalesPeople* rec = GetRecord();
    return rec ? &rec->Salesperson : nullptr;
}

std::string HKLSalesPeople::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TSalesPeople*>(record);
    // A null record or one of another class fails the cast and shows as an empty text.
    if (!rec) return {};
    return rec->Salesperson.GetString() + " " + rec->Name.GetString();
}

// A typed code finds its row even when disabled: documents that hold it stay readable.
void HKLSalesPeople::OnDefineQuery(SelectionType selectionType) {
    TSalesPeople* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Salesperson, rec->Name, selectionType, ComboQuery::BY_CODE);
    // This filter comes on top of the conditions from DefineCodeQuery, so a disabled salesperson
    // stays out of a search even when the code or name matches.
    if (selectionType != DIRECT_ACCESS) {
        m_pTable->AddFilterParam(rec->Disabled, "Disabled");
    }
}

void HKLSalesPeople::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE, "HKLSalesPeople::OnPrepareQuery");
    // The condition must mirror the one in OnDefineQuery: under direct access no parameter named
    // Disabled exists to be set.
    if (selectionType != DIRECT_ACCESS) m_pTable->SetParamValue("Disabled", DataBool(false));
}

}  // namespace erp
