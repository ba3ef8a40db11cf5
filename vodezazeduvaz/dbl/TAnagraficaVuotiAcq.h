#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Container data of a host item bought from a supplier ("QV_PurchaseEmpty"), keyed by
// container and supplier.
class TB_EXPORT TAnagraficaVuotiAcq : public SqlRecord {
    DECLARE_DYNCREATE(TAnagraficaVuotiAcq)
public:
    explicit TAnagraficaVuotiAcq(bool init = true);
    TB_RECORD_COPY(TAnagraficaVuotiAcq)
    static const char* GetStaticName() { return "QV_PurchaseEmpty"; }
    void BindRecord() override;

    DataBool IsEmpty;
    DataStr Empty;
    DataStr Description;
    DataStr Supplier;
    DataMon DepositValue;
    DataMon MarketListValue;
    DataBool IsOneWay;
    DataBool IsDeposit;
    DataBool IsPallet;
    DataBool IsBOM;
};

}  // namespace cratestables
