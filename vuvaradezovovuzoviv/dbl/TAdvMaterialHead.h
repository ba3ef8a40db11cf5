/*
 * Declares the header record of a movement, holding the customer, the document it belongs to and
 * the document's totals.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// The header of an advertising-material movement, one per customer document.
class TB_EXPORT TAdvMaterialHead : public SqlRecord {
    DECLARE_DYNCREATE(TAdvMaterialHead)
public:
    // With init true the constructor also runs Init() after binding; with false that step is left
    // out.
    explicit TAdvMaterialHead(bool init = true);
    TB_RECORD_COPY(TAdvMaterialHead)
    static const char* GetStaticName() { return "QV_AdvMaterial"; }
    void BindRecord() override;

    DataLng Material_Id;
    DataStr Customer;
    // TRAdvMaterialIdDoc filters on this field, which is how a sales document leads to its
    // movement.
    DataLng Document_Id;
    DataStr DocNo;
    DataDate DocDate;
    DataStr Notes;
    DataEnum DocType{kDocTypeDefault};
    DataBool IsManual;
    DataStr Salesperson;
    DataMon TotTaxableAmount;
    DataMon TotPayableAmount;
};

}  // namespace pacttables
