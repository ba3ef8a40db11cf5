/*
 * Finds an item's fiscal data for a year, period and storage. A search by date is first turned
 * into year and period, so both forms of FindRecord end in the same key and the same base class
 * search.
 */
#include "erp/items/TRItemsFiscalData.h"

#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRItemsFiscalData, TableReader)

TRItemsFiscalData::TRItemsFiscalData(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TItemsFiscalData), document) {}

TableReader::FindResult TRItemsFiscalData::FindRecord(int fiscalYear, int fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage) {
    m_Query.SetKey(fiscalYear, fiscalPeriod, item, storage);
    return TableReader::FindRecord();
}

TableReader::FindResult TRItemsFiscalData::FindRecord(const DataDate& date, const DataStr& item,
                                                      const DataStr& storage) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    // The four arguments select the overload above. The year and period come from the same date,
    // so they belong together.
    return FindRecord(info->GetFiscalYear(date), info->GetFiscalPeriodNo(date), item, storage);
}

TItemsFiscalData* TRItemsFiscalData::GetRecord() const {
    return RecordAs<TItemsFiscalData>("TRItemsFiscalData::GetRecord");
}

void TRItemsFiscalData::OnDefineQuery() {
    TItemsFiscalData* rec = GetRecord();
    if (!rec) return;
    // TUItemsFiscalData builds its query with the same Define, so a change there affects reading
    // and updating alike.
    ItemsFiscalDataQuery::Define(*m_pTable, *rec);
}

void TRItemsFiscalData::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TRItemsFiscalData::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
