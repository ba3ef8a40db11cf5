/*
 * Finds customers or suppliers, one kind at a time, as chosen by SetSelCustSupp. OnDefineQuery
 * declares the filter on the kind and OnPrepareQuery fills it from the current selection, so a new
 * choice takes effect when the query is next prepared. The code and name conditions are left to
 * DefineCodeQuery and PrepareCodeQuery, which are given the same combo mode.
 */
#include "erp/core/HKLCustSupp.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLCustSupp, HotKeyLink)

HKLCustSupp::HKLCustSupp()
    : HotKeyLink(RUNTIME_CLASS(TCustSupp), "ERP.CustomersSuppliers.Documents.Customers") {
    MustExistData(true);
}

void HKLCustSupp::SetSelCustSupp(int selection) {
    // A stored value carries the enumeration in its high 16 bits and the item in the low ones, so
    // anything from 65536 up is taken as stored. Item 1 becomes 49 * 65536 + 1 = 3211265.
    if (selection >= 65536)
        m_Selection = static_cast<DWORD>(selection);
    else
        m_Selection =
            DataEnum::MakeValue(enums::CustSuppCustomer >> 16, static_cast<WORD>(selection));
}

TCustSupp* HKLCustSupp::GetRecord() const {
    return RecordAs<TCustSupp>("HKLCustSupp::GetRecord");
}

DataObj* HKLCustSupp::GetDataObj() const {
    TCustSupp* rec = GetRecord();
    return rec ? &rec->CustSupp : nullptr;
}

std::string HKLCustSupp::FormatComboItem(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TCustSupp*>(record);
    if (!rec) return {};
    return rec->CustSupp.GetString() + " " + rec->CompanyName.GetString();
}

void HKLCustSupp::OnDefineQuery(SelectionType selectionType) {
    TCustSupp* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    // Declared for every selection type, which is why OnPrepareQuery sets it without a test.
    m_pTable->AddFilterParam(rec->CustSuppType, "Type");
    DefineCodeQuery(rec->CustSupp, rec->CompanyName, selectionType, ComboQuery::BY_CODE);
}

void HKLCustSupp::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    m_pTable->SetParamValue("Type", m_Selection);
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE, "HKLCustSupp::OnPrepareQuery");
}

}  // namespace erp
