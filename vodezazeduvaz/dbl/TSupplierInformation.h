/*
 * Declares the record that holds one supplier's deposit settings.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Deposit settings of a supplier ("QV_SupplierInfo").
class TB_EXPORT TSupplierInformation : public SqlRecord {
    DECLARE_DYNCREATE(TSupplierInformation)
public:
    explicit TSupplierInformation(bool init = true);
    TB_RECORD_COPY(TSupplierInformation)
    static const char* GetStaticName() { return "QV_SupplierInfo"; }
    void BindRecord() override;

    // TRSupplierInformation searches by this column alone, so a second row for the same supplier
    // could not be told apart by its key.
    DataStr Supplier;
    DataStr DepositOffset;
    DataBool DisableDeposit;
};

}  // namespace cratestables
