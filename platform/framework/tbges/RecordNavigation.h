#pragma once
// The host's record navigation (toolbar commands 33153 first, 33154 previous, 33155 next,
// 33156 last) among the stored records of a document's master, in the order of its record
// browser. It moves in browse mode only; previous on the first record and next on the last
// stay where they are. A document that offers it maps the commands to NavigateRecord.
#include <vector>

#include "tbgenlib/WinDefs.h"

class CAbstractFormDoc;
class DataObj;

enum class RecordStep { FIRST, PREV, NEXT, LAST };

inline constexpr UINT ID_NAV_FIRST_RECORD = 33153;
inline constexpr UINT ID_NAV_PREV_RECORD = 33154;
inline constexpr UINT ID_NAV_NEXT_RECORD = 33155;
inline constexpr UINT ID_NAV_LAST_RECORD = 33156;

// Browses the record one step from the one shown, the records sorted by `browseOrder`
// (columns of the master record, which also tell the shown record apart). Without a record
// shown, next and first go to the first, previous and last to the last. False, with the
// document as it was, when there is nowhere to go.
bool NavigateRecord(CAbstractFormDoc& document, RecordStep step,
                    const std::vector<DataObj*>& browseOrder);
