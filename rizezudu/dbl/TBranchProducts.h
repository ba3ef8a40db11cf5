#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// Product composition of the plants installed at a customer branch: each plant and the
// host items it dispenses. Customer and Branch are kept as typed, unlike the other branch
// tables.
class TB_EXPORT TBranchProducts : public SqlRecord {
    DECLARE_DYNCREATE(TBranchProducts)
public:
    explicit TBranchProducts(bool init = true);
    TB_RECORD_COPY(TBranchProducts)
    static const char* GetStaticName() { return "QV_BranchProducts"; }
    void BindRecord() override;

    // Product1 to Product12 by number; null outside 1..12.
    DataStr* GetProduct(int n);

    DataStr Customer;
    DataStr CustomerBranch;
    DataStr Branch;
    DataInt Line;
    DataStr Item;
    DataStr Description;
    DataStr IdNumber;
    DataDate InstallationDate;
    DataDate CessationDate;
    DataBool Maintenance;
    DataStr Product1;
    DataStr Product2;
    DataStr Product3;
    DataStr Product4;
    DataStr Product5;
    DataStr Product6;
    DataStr Product7;
    DataStr Product8;
    DataStr Product9;
    DataStr Product10;
    DataStr Product11;
    DataStr Product12;
};

}  // namespace lendtables
