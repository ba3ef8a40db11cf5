#pragma once
// The empties rows name the document line they were made from by its number (LineRef, in the
// document DocIdRef). A save that renumbers the document's lines (an earlier line taken away)
// moves the number on the rows that name them and that the save does not build again: the
// document's own rows while its grid is frozen (an invoiced note, a delivered order), and the
// rows of the sales documents loaded from it (an invoice of notes). The lines are told apart by
// the identity they keep (SubId).
#include <map>
#include <string>
#include <vector>

#include "tbgeneric/Export.h"
#include "tbgeneric/Types.h"

class DBTSlaveBuffered;
class SqlConnection;

namespace hubparts {

class DBTRigheVuoti;

class TB_EXPORT RenumberedRows {
public:
    // The number each line of `lines` had when read, to the number the save gives it, where
    // the two differ.
    explicit RenumberedRows(const DBTSlaveBuffered& lines);

    // The grid's own rows of `documentId` (of type `docType`): those in `rows`, which the save
    // writes, or the stored ones while the grid is frozen.
    void FollowOwn(DBTRigheVuoti& rows, SqlConnection& connection, long documentId,
                   DWORD docType) const;
    // The stored rows of the other sales documents' grids that name the lines of `documentId`.
    void FollowElsewhere(SqlConnection& connection, long documentId, DWORD docType) const;

private:
    // Moves the numbers of the stored rows that `where` (bound to `values`) selects.
    void Update(SqlConnection& connection, const std::string& where,
                const std::vector<long long>& values) const;

    std::map<int, int> m_Moves;
};

}  // namespace hubparts
