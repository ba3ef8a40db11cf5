#include "qvteleaccise/dbl/RegisterLinesGiven.h"

#include <string>
#include <variant>

#include "tbgeneric/DbValue.h"
#include "tboledb/SqlConnection.h"

namespace excisetables {

long RegisterLinesGiven::Last(SqlConnection& connection, const DataStr& registerType,
                              const DataInt& fiscalYear) {
    const auto rows = connection.Query(
        "SELECT MAX(LastLine) FROM QV_RegisterLinesGiven WHERE RegisterType = ? AND "
        "FiscalYear = ?",
        {DbValue(registerType.GetString()), DbValue(static_cast<long long>(fiscalYear))});
    if (rows.empty() || rows[0].empty()) return 0;
    const auto* last = std::get_if<long long>(&rows[0][0]);
    return last ? static_cast<long>(*last) : 0;
}

}  // namespace excisetables
