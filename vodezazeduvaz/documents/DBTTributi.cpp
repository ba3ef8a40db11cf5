/*
 * Binds the shared code-table block to the TTributi record and table, with the description search
 * left at its default, true.
 */
#include "vodezazeduvaz/documents/DBTTributi.h"

namespace cratesforms {

IMPLEMENT_DYNAMIC(DBTTributi, DBTCodeTable)

DBTTributi::DBTTributi(CAbstractFormDoc* document)
    : DBTCodeTable(RUNTIME_CLASS(cratestables::TTributi), document, "Tributi", "tribute") {}

cratestables::TTributi* DBTTributi::GetTributi() const {
    return RecordAs<cratestables::TTributi>("DBTTributi::GetTributi");
}

}  // namespace cratesforms
