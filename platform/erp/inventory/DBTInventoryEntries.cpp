/*
 * Loads the entry's header by id and gives new entries their number. The query hooks filter on the
 * id in the record, while OnPreparePrimaryKey settles the id during the save and OnCheckPrimaryKey
 * then refuses one that is not positive. Numbering and the check for a taken id both read through
 * the document's updatable session, so they work on the connection the save uses.
 */
#include "erp/inventory/DBTInventoryEntries.h"

#include <limits>
#include <stdexcept>
#include <variant>

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTInventoryEntries, DBTMaster)

namespace {
// Gives 0 for an empty result and for a first value that is not a whole number.
long long FirstNumber(const std::vector<std::vector<DbValue>>& rows) {
    if (rows.empty() || rows.front().empty()) return 0;
    const auto* value = std::get_if<long long>(&rows.front().front());
    return value ? *value : 0;
}
}  // namespace

DBTInventoryEntries::DBTInventoryEntries(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TInventoryEntries), document, "InventoryEntries") {}

TInventoryEntries* DBTInventoryEntries::GetEntries() const {
    return dynamic_cast<TInventoryEntries*>(GetRecord());
}

TInventoryEntries* DBTInventoryEntries::GetOldEntries() const {
    return dynamic_cast<TInventoryEntries*>(GetOldRecord());
}

// With ids 1, 2 and 7 stored the next is 8, so gaps are not filled; an empty table gives 1. The
// sum is held in 64 bits so that passing 2147483647 can be detected before the cast.
std::int32_t DBTInventoryEntries::NextEntryId() const {
    const TInventoryEntries entries;
    SqlConnection* connection = GetDocument()->GetUpdatableSqlSession()->GetSqlConnection();
    const long long next = FirstNumber(
        connection->Query("SELECT COALESCE(MAX(" + entries.GetColumnName(&entries.EntryId) +
                          "), 0) + 1 FROM " + TInventoryEntries::GetStaticName()));
    // Never wrapped to a negative id.
    if (next > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error(
            "The inventory entries have reached the highest id their column holds: no further "
            "entry can be stored");
    return static_cast<std::int32_t>(next);
}

bool DBTInventoryEntries::IsTaken(std::int32_t entryId) const {
    const TInventoryEntries entries;
    SqlConnection* connection = GetDocument()->GetUpdatableSqlSession()->GetSqlConnection();
    return FirstNumber(connection->Query(std::string("SELECT COUNT(*) FROM ") +
                                             TInventoryEntries::GetStaticName() + " WHERE " +
                                             entries.GetColumnName(&entries.EntryId) + " = ?",
                                         {static_cast<long long>(entryId)})) > 0;
}

void DBTInventoryEntries::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetEntries()->EntryId, "P1");
}

void DBTInventoryEntries::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetEntries()->EntryId);
}

void DBTInventoryEntries::OnPreparePrimaryKey() {
    // Say an entry was prepared with id 8 and another was saved as 8 in the meantime: the id is
    // taken, the highest is now 8, and this entry becomes 9.
    TInventoryEntries* entries = GetEntries();
    // Inside the save's transaction, which holds the write lock: the id taken here is final.
    if (entries->EntryId == 0 || IsTaken(entries->EntryId)) entries->EntryId = NextEntryId();
}

// A zero id has been replaced by now, but a negative one that no entry uses passes through
// OnPreparePrimaryKey unchanged and is stopped here.
bool DBTInventoryEntries::OnCheckPrimaryKey() {
    if (GetEntries()->EntryId > 0) return true;
    SetError("The inventory entry has no id", &GetEntries()->EntryId);
    return false;
}

// The id is read-only for new entries too, because it is assigned by the numbering and may still
// change at the save.
void DBTInventoryEntries::OnDisableControlsForAddNew() {
    GetEntries()->EntryId.SetReadOnly();
}

void DBTInventoryEntries::OnDisableControlsForEdit() {
    GetEntries()->EntryId.SetReadOnly();
}

}  // namespace erp
