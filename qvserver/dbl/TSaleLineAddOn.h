#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// The extra columns that sales lines, sale order lines and quotation lines share: prices,
// pallets and profitability.
class TB_EXPORT TSaleLineAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNAMIC(TSaleLineAddOn)
public:
    // In the order of the sale order and quotation lines.
    int BindAddOnFields(int index) override;
    void InitAddOnFields() override;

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

protected:
    TSaleLineAddOn();
    // Every shared column but IsPacksAuto: the pack count is recomputed on the line it lands on.
    void CopyLineValues(const TSaleLineAddOn& from);
};

}  // namespace hubtables
