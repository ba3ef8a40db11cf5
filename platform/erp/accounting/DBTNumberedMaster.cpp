/*
 * Finds a header by its id column and gives new headers their id. Ids are worked out from the
 * table itself, through the document's updatable session: NextId reads the highest one stored and
 * IsTaken looks for a given one. The id a document takes early from NextId reserves nothing;
 * OnPreparePrimaryKey settles it during the save.
 */
#include "erp/accounting/DBTNumberedMaster.h"

#include <limits>
#include <stdexcept>
#include <variant>

#include "tbgeneric/DataLng.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTNumberedMaster, DBTMaster)

namespace {
// A result without rows or columns, or whose first value is not an integer, counts as 0.
long long FirstCount(const std::vector<std::vector<DbValue>>& rows) {
    if (rows.empty() || rows.front().empty()) return 0;
    const auto* value = std::get_if<long long>(&rows.front().front());
    return value ? *value : 0;
}
}  // namespace

DBTNumberedMaster::DBTNumberedMaster(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                     const std::string& name, const std::string& idColumn)
    : DBTMaster(recordClass, document, name), m_IdColumn(idColumn) {}

DataLng& DBTNumberedMaster::GetId() const {
    auto* id = dynamic_cast<DataLng*>(GetRecord()->GetDataObjFromColumnName(m_IdColumn));
    if (!id) throw std::logic_error(GetRecord()->GetTableName() + " has no id " + m_IdColumn);
    return *id;
}

std::int32_t DBTNumberedMaster::NextId() const {
    SqlConnection* connection = GetDocument()->GetUpdatableSqlSession()->GetSqlConnection();
    // MAX over an empty table is null, which COALESCE turns into 0, so the first id is 1. With 41
    // as the highest, the next is 42.
    const long long next = FirstCount(connection->Query(
        "SELECT COALESCE(MAX(" + m_IdColumn + "), 0) + 1 FROM " + GetRecord()->GetTableName()));
    // The sum is kept in 64 bits so that this test can see a value past 2147483647 before the cast
    // narrows it.
    if (next > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error(GetRecord()->GetTableName() +
                                 " has reached the highest id its column holds");
    return static_cast<std::int32_t>(next);
}

bool DBTNumberedMaster::IsTaken(std::int32_t id) const {
    SqlConnection* connection = GetDocument()->GetUpdatableSqlSession()->GetSqlConnection();
    return FirstCount(connection->Query("SELECT COUNT(*) FROM " + GetRecord()->GetTableName() +
                                            " WHERE " + m_IdColumn + " = ?",
                                        {static_cast<long long>(id)})) > 0;
}

void DBTNumberedMaster::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetId(), "P1");
}

void DBTNumberedMaster::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetId());
}

// Two new documents can both be prepared with 42. The first saved keeps it; the second finds it
// taken and moves to 43. GetId returns a reference, so the assignment changes the record itself.
void DBTNumberedMaster::OnPreparePrimaryKey() {
    DataLng& id = GetId();
    // Inside the save's transaction, which holds the write lock: the id taken here is final.
    if (id == 0 || IsTaken(id)) id = NextId();
}

bool DBTNumberedMaster::OnCheckPrimaryKey() {
    if (GetId() > 0) return true;
    SetError(GetRecord()->GetTableName() + ": the document has no id", &GetId());
    return false;
}

void DBTNumberedMaster::OnDisableControlsForAddNew() {
    GetId().SetReadOnly();
}

void DBTNumberedMaster::OnDisableControlsForEdit() {
    GetId().SetReadOnly();
}

}  // namespace erp
