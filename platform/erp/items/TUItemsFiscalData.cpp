/*
 * Finds an item's fiscal data for updating, by year, period and storage or by a date that is
 * resolved into them. Both forms of FindRecord end in one key held by the query object, and the
 * lock choice travels with them to the base class.
 */
#include "erp/items/TUItemsFiscalData.h"

#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TUItemsFiscalData, TableUpdater)

TUItemsFiscalData::TUItemsFiscalData(CBaseDocument* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TItemsFiscalData), document, messages) {}

TableReader::FindResult TUItemsFiscalData::FindRecord(const DataInt& fiscalYear,
                                                      const DataInt& fiscalPeriod,
                                                      const DataStr& item, const DataStr& storage,
                                                      bool lock) {
    // The key has to be in place before the search below, because OnPrepareQuery and IsEmptyQuery
    // read it from m_Query.
    m_Query.SetKey(fiscalYear, fiscalPeriod, item, storage);
    return TableUpdater::FindRecord(lock);
}

TableReader::FindResult TUItemsFiscalData::FindRecord(const DataDate& date, const DataStr& item,
                                                      const DataStr& storage, bool lock) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    // Five arguments select the overload above, which takes year and period as DataInt, hence the
    // wrapping.
    return FindRecord(DataInt(info->GetFiscalYear(date)), DataInt(info->GetFiscalPeriodNo(date)),
                      item, storage, lock);
}

TItemsFiscalData* TUItemsFiscalData::GetRecord() const {
    return RecordAs<TItemsFiscalData>("TUItemsFiscalData::GetRecord");
}

void TUItemsFiscalData::OnDefineQuery() {
    TItemsFiscalData* rec = GetRecord();
    if (!rec) return;
    ItemsFiscalDataQuery::Define(*m_pTable, *rec);
}

void TUItemsFiscalData::OnPrepareQuery() {
    m_Query.Prepare(*m_pTable);
}

bool TUItemsFiscalData::IsEmptyQuery() {
    return m_Query.IsEmpty();
}

}  // namespace erp
