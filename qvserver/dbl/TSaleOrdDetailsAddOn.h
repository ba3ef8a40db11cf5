#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's sale order lines (erp::TSaleOrdDetails).
class TB_EXPORT TSaleOrdDetailsAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TSaleOrdDetailsAddOn)
public:
    TSaleOrdDetailsAddOn();

    int BindAddOnFields(int index) override;
    void InitAddOnFields() override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataMon AbsProfit;
    DataPerc PercProfit;
    DataStr Pallet;
    DataQty PalletNo;
    DataBool IsPalletAuto;
    DataBool IsPacksAuto;
    DataMon NetGoods;
    DataMon InlandDuty;
    DataMon MarkState;
    DataMon SalePrice;
    DataMon Transport;
    DataMon Conai;
};

}  // namespace hubtables
