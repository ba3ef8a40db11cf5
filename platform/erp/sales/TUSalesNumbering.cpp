#include "erp/sales/TUSalesNumbering.h"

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
    return RecordAs<TSalesNumbering>("TUSalesNumbering::GetRecord");
}

void TUSalesNumbering::OnDefineQuery() {
    TSalesNumbering* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Kind, "P1");
    m_pTable->AddFilterParam(rec->FiscalYear, "P2");
}

void TUSalesNumbering::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Kind);
    m_pTable->SetParamValue("P2", m_FiscalYear);
}

}  // namespace erp
