#pragma once
// What a person did in a loan window on the rows the loan hooks derive, recorded by the
// window's save (DerivedRow): the hooks' own saves, run without a window, record nothing.
#include <vector>

class CAbstractFormDoc;
class SqlRecord;

namespace lendforms {

// `before` the rows of `table` as the window read them, `after` as it saves them.
void RecordPersonsActs(CAbstractFormDoc& window, const char* table,
                       const std::vector<const SqlRecord*>& before,
                       const std::vector<const SqlRecord*>& after);

}  // namespace lendforms
