#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace cratestables {

// The extra columns that purchase document lines and purchase order lines share.
class TB_EXPORT TPurchaseLineAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNAMIC(TPurchaseLineAddOn)
public:
    int BindAddOnFields(int index) override;
    void InitAddOnFields() override;

    DataMon NetGoods;
    DataMon InlandDuty;
    DataMon MarkState;
    DataMon PurchasePrice;
    DataMon Transport;
    DataMon Conai;
    DataStr Pallet;
    DataQty PalletNo;
    DataBool IsPalletAuto;
    DataBool IsPacksAuto;

protected:
    TPurchaseLineAddOn();
    // All ten columns.
    void CopyLineValues(const TPurchaseLineAddOn& from);
};

}  // namespace cratestables
