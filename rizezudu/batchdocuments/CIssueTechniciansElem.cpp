/*
 * Keeps one period's workload as whole seconds and converts it to decimal hours on reading, so
 * 5400 seconds read as 1.5.
 */
#include "rizezudu/batchdocuments/CIssueTechniciansElem.h"

#include "tbgeneric/CalendarFunctions.h"

namespace lendbatches {

CIssueTechniciansElem::CIssueTechniciansElem(const DataDate& date, long seconds)
    : m_StartDate(date), m_EndDate(date), m_Hours(static_cast<std::int32_t>(seconds)) {
    m_Hours.SetAsTime();
}

double CIssueTechniciansElem::GetHours() const {
    return GetDecHours(m_Hours);
}

}  // namespace lendbatches
