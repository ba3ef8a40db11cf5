#include "qvteleaccise/dbl/ProtocolKeyQuery.h"

#include "tboledb/SqlTable.h"

namespace excisetables {

void ProtocolKeyQuery::SetKey(const DataStr& registerType, const DataInt& fiscalYear) {
    RegisterType = registerType;
    FiscalYear = fiscalYear;
}

void ProtocolKeyQuery::Define(SqlTable& table, DataStr& registerTypeColumn,
                              DataInt& fiscalYearColumn) {
    table.SelectAll();
    table.AddFilterParam(registerTypeColumn, "P1");
    table.AddFilterParam(fiscalYearColumn, "P2");
}

void ProtocolKeyQuery::Prepare(SqlTable& table) const {
    table.SetParamValue("P1", RegisterType);
    table.SetParamValue("P2", FiscalYear);
}

}  // namespace excisetables
