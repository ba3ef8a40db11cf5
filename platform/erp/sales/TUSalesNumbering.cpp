/*
 * Finds the numbering row of a document kind and fiscal year through an updater, so that its last
 * number can be changed. FindRecord keeps both keys in members for the query hooks and passes the
 * caller's lock choice on to the base class.
 */
#include "erp/sales/TUSalesNumbering.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUSalesNumbering, TableUpdater)

TUSalesNumbering::TUSalesNumbering(CBaseDocument* document)
    : TableUpdater(RUNTIME_CLASS(TSalesNumbering), document) {}

TableReader::FindResult TUSalesNumbering::FindRecord(const DataEnum& kind,
                                                     const DataInt& fiscalYear, bool lock) {
    m_Kind = kind;
    m_FiscalYear = fiscalYear;
    return TableUpdater::FindRecord(lock);
}

TSalesNumbering* TUSalesNumbering::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSalesNumbering)), "TUSalesNumbering::GetRecord");
    return dynamic_cast<TSalesNumbering*>(m_pRecord.get());
}

void TUSalesNumbering::OnDefineQuery() {
    TSalesNumbering* rec = GetRecord();
    // GetRecord gives null for a record of another type, and the query then stays undefined.
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Kind);
    m_pTable->AddParam("P1", rec->Kind);
    m_pTable->AddFilterColumn(rec->FiscalYear);
    m_pTable->AddParam("P2", rec->FiscalYear);
}

void TUSalesNumbering::OnPrepareQuery() {
    // Year 0 is a real key value here, as its rows hold the last ids.
    m_pTable->SetParamValue("P1", m_Kind);
    m_pTable->SetParamValue("P2", m_FiscalYear);
}

}  // namespace erp
