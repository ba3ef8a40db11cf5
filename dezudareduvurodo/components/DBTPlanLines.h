#pragma once
// The lines of one kind of a supplier's plan for one fiscal year, as a tab edits them: numbered
// 1 to n in grid order after every insertion and deletion, read back in that order, each line
// needing a start date and a value a discount may have, and ending no earlier than it starts. The
// plan year is fixed when the block is made.
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

class DataDate;

namespace tradetables {
class TDiscountLines;
}

namespace tradeparts {

class DBTPlanPrevious;

class TB_EXPORT DBTPlanLines : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTPlanLines)
public:
    static constexpr const char* kMissingStart = "La data di inizio validità è obbligatoria";
    static constexpr const char* kMissingValue = "Il valore è obbligatorio";

    DBTPlanLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                 const std::string& name, int planYear);

    int GetPlanYear() const { return m_nPlanYear; }
    tradetables::TDiscountLines* GetLine(int row) const;

    // The lines of `previous` become this plan's, all starting on `start`, their end and
    // disabled flag those of a new line. False, and nothing changed, when `previous` holds
    // no line: an empty previous year never empties the plan.
    bool CopyFrom(const DBTPlanPrevious& previous, const DataDate& start);

    DataObj* OnCheckPrimaryKey(int row, SqlRecord* record) override;
    void OnPreparePrimaryKey(int row, SqlRecord* record) override;
    void OnAfterInsertRow(int row, SqlRecord* record) override;
    void OnAfterDeleteRow(int row) override;
    DataObj* GetDuplicateKeyPos(SqlRecord* record) override;
    std::string GetDuplicateKeyMsg(SqlRecord* record) override;
    void OnDisableControlsForEdit() override {}
    void OnDisableControlsForAddNew() override {}

protected:
    // The supplier (and item) of the master record, given to a line whose key is prepared.
    virtual void PrepareOwner(tradetables::TDiscountLines& line) = 0;
    // Adds the fiscal year's filter and the sort by line after the owner's filters.
    void DefineYearAndOrder(const char* yearParam);

private:
    int m_nPlanYear;
};

}  // namespace tradeparts
