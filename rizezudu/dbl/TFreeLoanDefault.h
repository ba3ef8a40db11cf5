#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// The one row of the loan module's parameters; the parameters document keys it "KEY".
class TB_EXPORT TFreeLoanDefault : public SqlRecord {
    DECLARE_DYNCREATE(TFreeLoanDefault)
public:
    explicit TFreeLoanDefault(bool init = true);
    TB_RECORD_COPY(TFreeLoanDefault)
    static const char* GetStaticName() { return "QV_FreeLoanDefault"; }
    void BindRecord() override;

    DataStr Document_Id;
    DataStr DeliveryReason;
    DataStr ReturnReason;
    DataStr InventoryReason;
    DataStr FreeLoanStorage;
    DataStr Reference;
    DataBool PrintContract;
    DataStr SellReason;
    DataBool DeleteRizezudu;
    DataBool DeleteContratti;
};

}  // namespace lendtables
