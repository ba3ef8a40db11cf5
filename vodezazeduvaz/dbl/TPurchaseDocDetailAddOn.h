#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace cratestables {

// Extra columns of the host's purchase document lines (erp::TPurchaseDocDetail).
class TB_EXPORT TPurchaseDocDetailAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TPurchaseDocDetailAddOn)
public:
    TPurchaseDocDetailAddOn();

    int BindAddOnFields(int index) override;
    void InitAddOnFields() override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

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
};

}  // namespace cratestables
