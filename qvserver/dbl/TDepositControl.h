/*
 * Keeps the customer, the fiscal year and the identity of one document, bound to the table by the
 * constructor.
 */
#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Links a customer and a fiscal year to one host sales document ("QV_DepositControl").
class TB_EXPORT TDepositControl : public SqlRecord {
    DECLARE_DYNCREATE(TDepositControl)
public:
    explicit TDepositControl(bool init = true);
    TB_RECORD_COPY(TDepositControl)
    static const char* GetStaticName() { return "QV_DepositControl"; }
    // Called from the constructor, where the virtual call stops at this class: an override in a
    // derived class would not run there.
    void BindRecord() override;

    DataStr Customer;
    DataInt FiscalYear;
    DataLng Document_Id;
    // Already a delivery note when the constructor body binds it.
    DataEnum DocType{erp::enums::SaleDocDeliveryNote};
    DataDate DocDate;
    DataStr DocNo;
};

}  // namespace hubtables
