/*
 * Looks up one inventory reason by its code. FindRecord keeps the code in m_Reason before it calls
 * the base, because the query hooks take no arguments and read it from there.
 */
#include "erp/inventory/TRInventoryReasons.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRInventoryReasons, TableReader)

TRInventoryReasons::TRInventoryReasons(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TInventoryReasons), document) {}

TableReader::FindResult TRInventoryReasons::FindRecord(const DataStr& reason) {
    m_Reason = reason;
    return TableReader::FindRecord();
}

TInventoryReasons* TRInventoryReasons::GetRecord() const {
    return RecordAs<TInventoryReasons>("TRInventoryReasons::GetRecord");
}

void TRInventoryReasons::OnDefineQuery() {
    TInventoryReasons* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Reason, "P1");
}

void TRInventoryReasons::OnPrepareQuery() {
    // The name has to match the one OnDefineQuery gave the filter on Reason.
    m_pTable->SetParamValue("P1", m_Reason);
}

bool TRInventoryReasons::IsEmptyQuery() {
    return m_Reason.IsEmpty();
}

}  // namespace erp
