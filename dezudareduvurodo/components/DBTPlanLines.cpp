/*
 * Keeps the keys of a grid of plan lines for one year and checks each line's values. A line's
 * number is its grid position plus one, so inserting, deleting and copying all renumber. The
 * owner's part of the key comes from PrepareOwner, the year from m_nPlanYear, and the value and
 * date rules from PlanLineRules, whose empty text means accepted.
 */
#include "dezudareduvurodo/components/DBTPlanLines.h"

#include <utility>

#include "dezudareduvurodo/components/DBTPlanPrevious.h"
#include "dezudareduvurodo/components/PlanLineRules.h"
#include "dezudareduvurodo/dbl/TDiscountLines.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace tradeparts {

using tradetables::TDiscountLines;

IMPLEMENT_DYNAMIC(DBTPlanLines, DBTSlaveBuffered)

DBTPlanLines::DBTPlanLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                           const std::string& name, int planYear)
    : DBTSlaveBuffered(recordClass, document, name, true, true), m_nPlanYear(planYear) {}

TDiscountLines* DBTPlanLines::GetLine(int row) const {
    return dynamic_cast<TDiscountLines*>(GetRow(row));
}

// Only names the year's parameter; its value must be set under the same name before the query
// runs.
void DBTPlanLines::DefineYearAndOrder(const char* yearParam) {
    auto* prototype = dynamic_cast<TDiscountLines*>(GetRecord());
    m_pTable->AddFilterParam(prototype->FiscalYear, yearParam);
    // The discount chain applies in line order: the grid shows it so.
    m_pTable->AddSortColumn(prototype->Line);
}

void DBTPlanLines::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TDiscountLines*>(record);
    if (!line) return;
    PrepareOwner(*line);
    line->FiscalYear = m_nPlanYear;
    line->Line = row + 1;
}

// Returns the field at fault with its message set, or null when the line is accepted. The first
// failure wins, and the missing start and value are tested first, so the rules after them get
// filled fields. An empty ending date is not refused here as missing.
DataObj* DBTPlanLines::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TDiscountLines*>(record);
    if (!line) return nullptr;
    if (line->Startingdate.IsEmpty()) {
        SetError(kMissingStart, &line->Startingdate);
        return &line->Startingdate;
    }
    if (line->DiscountValue.IsEmpty()) {
        SetError(kMissingValue, &line->DiscountValue);
        return &line->DiscountValue;
    }
    if (const std::string value = PlanLineRules::CheckValue(line->DiscountType.GetValue(),
                                                            line->DiscountValue.GetValue());
        !value.empty()) {
        SetError(value, &line->DiscountValue);
        return &line->DiscountValue;
    }
    if (const std::string dates = PlanLineRules::CheckDates(line->Startingdate, line->Endingdate);
        !dates.empty()) {
        SetError(dates, &line->Endingdate);
        return &line->Endingdate;
    }
    // Both texts are worked out before the loop, but the start is reported first when both dates
    // fall outside the year.
    const std::pair<std::string, DataObj*> inYear[] = {
        {PlanLineRules::CheckStartInYear(line->Startingdate, m_nPlanYear), &line->Startingdate},
        {PlanLineRules::CheckEndInYear(line->Endingdate, m_nPlanYear), &line->Endingdate}};
    for (const auto& [refused, field] : inYear) {
        if (refused.empty()) continue;
        SetError(refused, field);
        return field;
    }
    return nullptr;
}

void DBTPlanLines::OnAfterInsertRow(int row, SqlRecord* record) {
    OnPreparePrimaryKey(row, record);
    // Inserting at row 1 of three lines gives the new one number 2, and the old 2 and 3 become 3
    // and 4. The moved lines are marked storable here, the inserted one is not.
    for (int i = row + 1; i < GetSize(); ++i) {
        TDiscountLines* line = GetLine(i);
        line->Line = i + 1;
        line->SetStorable(true);
    }
}

void DBTPlanLines::OnAfterDeleteRow(int row) {
    for (int i = row; i < GetSize(); ++i) OnPreparePrimaryKey(i, GetRow(i));
}

DataObj* DBTPlanLines::GetDuplicateKeyPos(SqlRecord* record) {
    auto* line = dynamic_cast<TDiscountLines*>(record);
    return line ? &line->Line : nullptr;
}

std::string DBTPlanLines::GetDuplicateKeyMsg(SqlRecord* record) {
    return cwsprintf("Chiave duplicata nel record %s",
                     record ? record->GetTableName().c_str() : "");
}

bool DBTPlanLines::CopyFrom(const DBTPlanPrevious& previous, const DataDate& start) {
    // Tested before RemoveAll, so with nothing to copy the present lines stay.
    if (previous.GetSize() == 0) return false;
    RemoveAll();
    for (int i = 0; i < previous.GetSize(); ++i) {
        const TDiscountLines* old = previous.GetLine(i);
        auto* line = dynamic_cast<TDiscountLines*>(AddRecord());
        if (!old || !line) continue;
        line->Line = i + 1;
        PrepareOwner(*line);
        line->FiscalYear = m_nPlanYear;
        line->Description = old->Description;
        line->DiscountType = old->DiscountType;
        line->DiscountValue = old->DiscountValue;
        // Every copied line gets the same new start; the old dates are not carried over.
        line->Startingdate = start;
        line->SetStorable(true);
    }
    return true;
}

}  // namespace tradeparts
