/*
 * Master of the container bill, built on the host's code master. It orders the query by code and
 * tells the base class whether a code is already stored, using a separate reader so that the
 * record on the form is left alone.
 */
#include "qvserver/documents/DBTDistinteVuoti.h"

#include "qvserver/dbl/TRDistinteVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubforms {

IMPLEMENT_DYNAMIC(DBTDistinteVuoti, erp::DBTCodeMaster)

DBTDistinteVuoti::DBTDistinteVuoti(CAbstractFormDoc* document)
    : erp::DBTCodeMaster(RUNTIME_CLASS(hubtables::TDistinteVuoti), document, "DistinteVuoti",
                         "container bill") {}

hubtables::TDistinteVuoti* DBTDistinteVuoti::GetDistinteVuoti() const {
    return RecordAs<hubtables::TDistinteVuoti>("DBTDistinteVuoti::GetDistinteVuoti");
}

void DBTDistinteVuoti::OnDefineQuery() {
    // The base defines the query first; the sort is added to what it has set up.
    erp::DBTCodeMaster::OnDefineQuery();
    m_pTable->AddSortColumn(GetCode());
}

bool DBTDistinteVuoti::IsCodeStored(const DataStr& code) {
    hubtables::TRDistinteVuoti reader(GetDocument());
    return reader.FindRecord(code) == TableReader::FOUND;
}

}  // namespace hubforms
