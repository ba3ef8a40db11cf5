/*
 * Binds the shared code-table block to the TTagliContrassegni record and table. The last
 * constructor argument is false here, which turns off the search on the description, so find mode
 * uses the code alone.
 */
#include "vodezazeduvaz/documents/DBTTagliContrassegni.h"

namespace cratesforms {

IMPLEMENT_DYNAMIC(DBTTagliContrassegni, DBTCodeTable)

DBTTagliContrassegni::DBTTagliContrassegni(CAbstractFormDoc* document)
    : DBTCodeTable(RUNTIME_CLASS(cratestables::TTagliContrassegni), document, "TagliContrassegni",
                   "tax-stamp cut", false) {}

cratestables::TTagliContrassegni* DBTTagliContrassegni::GetTagliContrassegni() const {
    return RecordAs<cratestables::TTagliContrassegni>("DBTTagliContrassegni::GetTagliContrassegni");
}

}  // namespace cratesforms
