#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"

class SqlTable;

namespace erp {

// The search by customer/supplier type and code that the readers of the customers' and
// suppliers' tables share (TRCustSupp, TRCustSuppCustomerOptions, TRCustSuppBranches), and the
// key it is run with; the parameters are P1 and P2, a reader adds its further filters after them.
struct CustSuppKeyQuery {
    DataEnum CustSuppType;
    DataStr CustSupp;

    void SetKey(const DataEnum& custSuppType, const DataStr& custSupp);
    static void Define(SqlTable& table, DataEnum& custSuppTypeColumn, DataStr& custSuppColumn);
    void Prepare(SqlTable& table) const;
    bool IsEmpty() const;
};

}  // namespace erp
