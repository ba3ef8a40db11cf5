#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// A line of goods on an internal pallet label. Available quantity: Qty - IssueQty.
class TB_EXPORT TInternalSSCCDetail : public SqlRecord {
    DECLARE_DYNCREATE(TInternalSSCCDetail)
public:
    explicit TInternalSSCCDetail(bool init = true);
    TB_RECORD_COPY(TInternalSSCCDetail)

    static const char* GetStaticName() { return "QV_InternalSSCCDetail"; }
    void BindRecord() override;

    DataStr InternalSSCC;
    DataInt Line;
    DataStr Item;
    DataStr Description;
    DataQty Qty;
    DataStr UoM;
    DataQty NoOfPacks;
    DataStr PacksUoM;
    DataStr Pallet;
    DataQty PalletNo;
    DataStr Lot;
    DataDate DueDate;
    DataQty IssueQty;
    DataQty IssueNoOfPacks;
    DataBool Closed;
    DataDate OpenDate;
    DataStr Location;
    DataStr RowNo;
    DataStr Bench;
    DataStr PlanNo;

    // Not stored; filled by whoever reads a bar code for the line.
    DataStr l_Barcode;
};

}  // namespace hubtables
