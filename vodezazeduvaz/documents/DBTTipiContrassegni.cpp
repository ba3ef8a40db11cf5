/*
 * Binds the shared code-table block to the TTipiContrassegni record and table. The description
 * search stays at its default, true, and GetTipiContrassegni returns the typed record behind the
 * columns.
 */
#include "vodezazeduvaz/documents/DBTTipiContrassegni.h"

namespace cratesforms {

IMPLEMENT_DYNAMIC(DBTTipiContrassegni, DBTCodeTable)

DBTTipiContrassegni::DBTTipiContrassegni(CAbstractFormDoc* document)
    : DBTCodeTable(RUNTIME_CLASS(cratestables::TTipiContrassegni), document, "TipiContrassegni",
                   "tax-stamp type") {}

cratestables::TTipiContrassegni* DBTTipiContrassegni::GetTipiContrassegni() const {
    return RecordAs<cratestables::TTipiContrassegni>("DBTTipiContrassegni::GetTipiContrassegni");
}

}  // namespace cratesforms
