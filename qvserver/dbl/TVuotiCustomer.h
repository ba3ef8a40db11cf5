/*
 * Declares the record that holds deposit and price conditions of a container for one customer or
 * supplier.
 */
#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Conditions of one container for one customer ("QV_EmptyCustomer").
class TB_EXPORT TVuotiCustomer : public SqlRecord {
    DECLARE_DYNCREATE(TVuotiCustomer)
public:
    explicit TVuotiCustomer(bool init = true);
    TB_RECORD_COPY(TVuotiCustomer)
    static const char* GetStaticName() { return "QV_EmptyCustomer"; }
    void BindRecord() override;

    // Starts as the customer type, so a supplier's row needs its type set explicitly. The same
    // code can exist under both types, which is why the code alone does not identify the party.
    DataEnum CustSuppType{erp::enums::CustSuppCustomer};
    DataStr Customer;
    DataStr Empty;
    DataBool IsActiveInfo;
    DataQty MaxQtaEmpty;
    DataBool IsDeposit;
    DataBool IsOneWay;
    DataMon DepositValue;
    DataMon MarketListValue;
};

}  // namespace hubtables
