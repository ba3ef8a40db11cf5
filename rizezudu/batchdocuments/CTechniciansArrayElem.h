#pragma once
// A technician of the workload chart: its code and name, and its periods at each level:
// days, weeks (Monday to Sunday) and months, each level cut to the chart's date range.
#include <string>

#include "rizezudu/batchdocuments/CIssueTechniciansArray.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/RuntimeClass.h"

namespace lendbatches {

class TB_EXPORT CTechniciansArrayElem : public CObject {
public:
    enum Level { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };

    explicit CTechniciansArrayElem(int index) : m_nIndex(index) {}

    int GetIndex() const { return m_nIndex; }
    const std::string& GetCode() const { return m_Code; }
    const std::string& GetName() const { return m_Name; }
    void SetCode(const std::string& code) { m_Code = code; }
    void SetName(const std::string& name) { m_Name = name; }

    CIssueTechniciansArray& GetDaily() { return m_Daily; }
    CIssueTechniciansArray& GetWeekly() { return m_Weekly; }
    CIssueTechniciansArray& GetMonthly() { return m_Monthly; }
    // The periods of a level; the daily ones for a level that is none.
    CIssueTechniciansArray& GetLevel(int level);

    // The weeks and months from the days, in order: a week runs from Monday (or the first
    // day) to Sunday (or the last day); a month from its first day in the range to its last
    // day, or to the last day of the range when the range ends inside it.
    void BuildWeeksAndMonths();
    void RemoveAll();

private:
    int m_nIndex;
    std::string m_Code;
    std::string m_Name;
    CIssueTechniciansArray m_Daily;
    CIssueTechniciansArray m_Weekly;
    CIssueTechniciansArray m_Monthly;
};

}  // namespace lendbatches
