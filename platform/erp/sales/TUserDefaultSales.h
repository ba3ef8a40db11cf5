#pragma once
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// A user's own defaults for the sales documents he enters, one row per user (his login name).
class TUserDefaultSales : public SqlRecord {
    DECLARE_DYNCREATE(TUserDefaultSales)
public:
    explicit TUserDefaultSales(bool init = true);
    TB_RECORD_COPY(TUserDefaultSales)

    static const char* GetStaticName() { return "ERP_UserDefaultSales"; }
    void BindRecord() override;

    DataStr User;
    // The second inventory reason (TSaleDoc::ReturnInventoryReason) of his documents whose
    // goods come back on a sale.
    DataStr ReturnInventoryReason;
};

}  // namespace erp
