#include "vodezazeduvaz/purchasesaddons/WrittenEmptiesRows.h"

#include "qvserver/components/GridInclude.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlRecord.h"

namespace cratespurchaseshooks {

// Every value the rebuild writes from a ledger row.
std::vector<DbValue> WrittenEmptiesRows::ValuesOf(const Built& built) {
    std::vector<DbValue> values;
    values.reserve(built.size() * 10);
    for (const hubparts::EmptiesLedger::Row& row : built) {
        const hubparts::GridInclude& last = *row.last;
        values.insert(values.end(),
                      {last.empty.GetDbValue(), last.description.GetDbValue(),
                       row.DeliveredQty.GetDbValue(), row.ReturnedQty.GetDbValue(),
                       last.depositValue.GetDbValue(), last.marketListValue.GetDbValue(),
                       last.isOneWay.GetDbValue(), last.isDeposit.GetDbValue()});
    }
    return values;
}

// Every column of every row, with what tells a stored row from a new one.
std::vector<DbValue> WrittenEmptiesRows::ValuesOf(const DBTSlaveBuffered& rows) {
    std::vector<DbValue> values;
    for (int i = 0; i < rows.GetSize(); ++i) {
        const SqlRecord* row = rows.GetRow(i);
        if (!row) return {};
        values.emplace_back(static_cast<long long>(row->GetSize()));
        values.emplace_back(row->GetRowId());
        values.emplace_back(static_cast<long long>(row->IsStorable()));
        for (const SqlRecord::Column& column : row->GetColumns())
            values.push_back(column.obj->GetDbValue());
    }
    return values;
}

bool WrittenEmptiesRows::Same(const std::string& key, const Built& built,
                              const DBTSlaveBuffered& rows) const {
    if (!m_bKnown || key != m_Key || rows.GetRowsVersion() != m_nRowsVersion ||
        ValuesOf(built) != m_Built)
        return false;
    // Value by value as they stand, without a copy of them all: asked at every edit.
    std::size_t at = 0;
    const auto same = [&](const DbValue& value) {
        return at < m_Rows.size() && m_Rows[at++] == value;
    };
    for (int i = 0; i < rows.GetSize(); ++i) {
        const SqlRecord* row = rows.GetRow(i);
        if (!row || !same(static_cast<long long>(row->GetSize())) || !same(row->GetRowId()) ||
            !same(static_cast<long long>(row->IsStorable())))
            return false;
        for (const SqlRecord::Column& column : row->GetColumns())
            if (!same(column.obj->GetDbValue())) return false;
    }
    return at == m_Rows.size();
}

void WrittenEmptiesRows::Remember(const std::string& key, const Built& built,
                                  const DBTSlaveBuffered& rows) {
    m_bKnown = true;
    m_Key = key;
    m_nRowsVersion = rows.GetRowsVersion();
    m_Built = ValuesOf(built);
    m_Rows = ValuesOf(rows);
}

void WrittenEmptiesRows::Forget() {
    m_bKnown = false;
    m_Built.clear();
    m_Rows.clear();
}

}  // namespace cratespurchaseshooks
