#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Container data of a host item ("QV_SaleEmpty"), keyed by the item code.
class TB_EXPORT TVuoti : public SqlRecord {
    DECLARE_DYNCREATE(TVuoti)
public:
    explicit TVuoti(bool init = true);
    TB_RECORD_COPY(TVuoti)
    static const char* GetStaticName() { return "QV_SaleEmpty"; }
    void BindRecord() override;

    DataStr Empty;
    DataBool IsEmpty;
    DataStr Description;
    DataMon DepositValue;
    DataMon MarketListValue;
    DataBool IsOneWay;
    DataBool IsDeposit;
    DataBool IsPallet;
    DataBool IsBOM;
};

}  // namespace hubtables
