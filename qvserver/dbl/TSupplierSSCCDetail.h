/*
 * Declares a goods line with its quantities, its lot and due date, a document reference and a
 * storage place. The label code and the line number are separate fields, so one label can have
 * several lines.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// A line of goods on a supplier pallet label. Available quantity: Qty - IssueQty.
class TB_EXPORT TSupplierSSCCDetail : public SqlRecord {
    DECLARE_DYNCREATE(TSupplierSSCCDetail)
public:
    explicit TSupplierSSCCDetail(bool init = true);
    TB_RECORD_COPY(TSupplierSSCCDetail)

    static const char* GetStaticName() { return "QV_SupplierSSCCDetail"; }
    void BindRecord() override;

    DataStr SuppSSCC;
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
    // Set even when the record is constructed with init false.
    DataEnum RefDocType{102, 9};
    DataLng RefDocId;
    DataLng RefSubId;
    // Counts up against Qty, and the remainder is not stored: Qty 100 with IssueQty 30 leaves 70
    // available.
    DataQty IssueQty;
    DataQty IssueNoOfPacks;
    DataBool Closed;
    DataDate OpenDate;
    DataStr Location;
    DataStr RowNo;
    DataStr Bench;
    DataStr PlanNo;
};

}  // namespace hubtables
