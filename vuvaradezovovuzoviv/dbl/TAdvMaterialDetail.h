/*
 * Declares the line record of a movement, which carries its own customer and document reference
 * beside Material_Id, so these can be read without loading the header.
 */
#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// A line of an advertising-material movement: what it does to the customer's credit.
class TB_EXPORT TAdvMaterialDetail : public SqlRecord {
    DECLARE_DYNCREATE(TAdvMaterialDetail)
public:
    explicit TAdvMaterialDetail(bool init = true);
    TB_RECORD_COPY(TAdvMaterialDetail)
    static const char* GetStaticName() { return "QV_AdvMaterialDetail"; }
    void BindRecord() override;

    DataLng Material_Id;
    DataInt Line;
    DataStr Customer;
    DataEnum DocType{kDocTypeDefault};
    DataStr Notes;
    DataLng Document_Id;
    DataStr DocNo;
    DataDate DocDate;
    DataMon TotDocument;
    DataMon Matured;
    DataQty Qty;
    // An unset line starts as not classified, which is item 2; item 0 would already mean that it
    // accrues credit.
    DataEnum AdvStatus{kAdvStatusNone};
    DataStr UoM;
    DataStr Item;
    // BindRecord binds this one through BindLocalDataObj, apart from the other fields.
    DataStr l_Description;
};

}  // namespace pacttables
