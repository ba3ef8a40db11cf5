#pragma once
// One period of a technician's workload: its first and last day and the hours planned in
// it, in seconds.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbgeneric/RuntimeClass.h"

namespace lendbatches {

class TB_EXPORT CIssueTechniciansElem : public CObject {
public:
    // A period of the one day `date`.
    CIssueTechniciansElem(const DataDate& date, long seconds);

    const DataDate& GetStartDate() const { return m_StartDate; }
    const DataDate& GetEndDate() const { return m_EndDate; }
    void SetStartDate(const DataDate& date) { m_StartDate = date; }
    void SetEndDate(const DataDate& date) { m_EndDate = date; }
    long GetSeconds() const { return m_Hours; }
    void SetSeconds(long seconds) { m_Hours = static_cast<std::int32_t>(seconds); }
    // The hours as decimal hours.
    double GetHours() const;

private:
    DataDate m_StartDate;
    DataDate m_EndDate;
    DataLng m_Hours;
};

}  // namespace lendbatches
