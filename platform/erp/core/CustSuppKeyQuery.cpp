/*
 * Splits a keyed search into a fixed part and a changing one: Define sets up the two filters on
 * the table, SetKey stores the key, and Prepare copies it into the parameters before the query is
 * run.
 */
#include "erp/core/CustSuppKeyQuery.h"

#include "tboledb/SqlTable.h"

namespace erp {

void CustSuppKeyQuery::SetKey(const DataEnum& custSuppType, const DataStr& custSupp) {
    CustSuppType = custSuppType;
    CustSupp = custSupp;
}

void CustSuppKeyQuery::Define(SqlTable& table, DataEnum& custSuppTypeColumn,
                              DataStr& custSuppColumn) {
    table.SelectAll();
    table.AddFilterParam(custSuppTypeColumn, "P1");
    table.AddFilterParam(custSuppColumn, "P2");
}

void CustSuppKeyQuery::Prepare(SqlTable& table) const {
    // The parameter names must match those given in Define.
    table.SetParamValue("P1", CustSuppType);
    table.SetParamValue("P2", CustSupp);
}

bool CustSuppKeyQuery::IsEmpty() const {
    // The code alone decides; a type set without a code still counts as empty.
    return CustSupp.IsEmpty();
}

}  // namespace erp
