/*
 * Declares the head record of a supplier pallet label; its goods are in TSupplierSSCCDetail, which
 * has a SuppSSCC field as well.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// A pallet label that arrived on a supplier's pallet.
class TB_EXPORT TSupplierSSCC : public SqlRecord {
    DECLARE_DYNCREATE(TSupplierSSCC)
public:
    explicit TSupplierSSCC(bool init = true);
    TB_RECORD_COPY(TSupplierSSCC)

    static const char* GetStaticName() { return "QV_SupplierSSCC"; }
    void BindRecord() override;

    DataStr SuppSSCC;
    DataStr Supplier;
    DataStr Pallet;
    DataDate CreationDate;
    DataDate OpenDate;
    DataDate ClosedDate;
    DataStr Notes;
    DataBool AllDelivered;
    DataStr Customer;
    // The initial value is set before the constructor body runs, so it is there even when init is
    // false and Init is skipped.
    DataEnum DocType{52, 1};
    DataLng DocId;
    DataStr DocNo;
    DataStr GTIN;
};

}  // namespace hubtables
