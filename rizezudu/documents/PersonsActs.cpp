/*
 * Hands the rows read and the rows saved to the DerivedRow declared for their table. It returns
 * without recording when the window is unattended or when no updatable session or connection is
 * there to write through.
 */
#include "rizezudu/documents/PersonsActs.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"

namespace lendforms {

void RecordPersonsActs(CAbstractFormDoc& window, const char* table,
                       const std::vector<const SqlRecord*>& before,
                       const std::vector<const SqlRecord*>& after) {
    if (window.IsInUnattendedMode()) return;
    SqlSession* session = window.GetUpdatableSqlSession();
    SqlConnection* company = session ? session->GetSqlConnection() : nullptr;
    if (!company) return;
    DerivedRow::DeclaredFor(table).RecordSave(*company, before, after);
}

}  // namespace lendforms
