/*
 * Holds a pallet label with its creation, opening and closing dates, a delivered flag, the
 * customer and the document it refers to.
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

// A pallet label the company puts on its own pallets.
class TB_EXPORT TInternalSSCC : public SqlRecord {
    DECLARE_DYNCREATE(TInternalSSCC)
public:
    explicit TInternalSSCC(bool init = true);
    TB_RECORD_COPY(TInternalSSCC)

    static const char* GetStaticName() { return "QV_InternalSSCC"; }
    void BindRecord() override;

    // The lines in TInternalSSCCDetail carry the same column, which links them to their label.
    DataStr InternalSSCC;
    DataStr Pallet;
    DataDate CreationDate;
    DataDate OpenDate;
    DataDate ClosedDate;
    DataStr Notes;
    DataBool AllDelivered;
    DataStr Customer;
    // Has its value before the constructor body runs, so it is set even with init false.
    DataEnum DocType{52, 1};
    DataLng DocId;
    DataStr DocNo;
    DataStr GTIN;
};

}  // namespace hubtables
