#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace hubtables {

// Extra columns of the host's comparable units of measure of an item
// (erp::TItemsComparableUoM): the container or pallet the unit stands for.
class TB_EXPORT TAddOnUoMDerivate : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TAddOnUoMDerivate)
public:
    TAddOnUoMDerivate() { Empty.SetUpperCase(); }

    int BindAddOnFields(int index) override;
    void ModifyAddOnFieldsValue(const SqlRecord& source) override;

    DataStr Empty;
    DataStr Description;
    DataBool IsPallet;
    DataQty Layers;
    DataQty BottleLayers;
    DataInt TMC;
};

}  // namespace hubtables
