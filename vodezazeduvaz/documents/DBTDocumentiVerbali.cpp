/*
 * Binds the shared code-table block to the TDocumentiVerbali record and table. The constructor
 * leaves the description search at its default, true, and GetDocumentiVerbali returns the typed
 * record the columns come from.
 */
#include "vodezazeduvaz/documents/DBTDocumentiVerbali.h"

namespace cratesforms {

IMPLEMENT_DYNAMIC(DBTDocumentiVerbali, DBTCodeTable)

DBTDocumentiVerbali::DBTDocumentiVerbali(CAbstractFormDoc* document)
    : DBTCodeTable(RUNTIME_CLASS(cratestables::TDocumentiVerbali), document, "DocumentiVerbali",
                   "official record document") {}

cratestables::TDocumentiVerbali* DBTDocumentiVerbali::GetDocumentiVerbali() const {
    return RecordAs<cratestables::TDocumentiVerbali>("DBTDocumentiVerbali::GetDocumentiVerbali");
}

}  // namespace cratesforms
