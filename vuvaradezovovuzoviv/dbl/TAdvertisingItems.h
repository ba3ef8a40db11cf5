#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"

namespace pacttables {

// The advertising data of a host item: whether it is advertising material, whether its
// movement lines consume or accrue the customer's credit, and the category that values them.
class TB_EXPORT TAdvertisingItems : public SqlRecord {
    DECLARE_DYNCREATE(TAdvertisingItems)
public:
    explicit TAdvertisingItems(bool init = true);
    TB_RECORD_COPY(TAdvertisingItems)
    static const char* GetStaticName() { return "QV_AdvItems"; }
    void BindRecord() override;

    DataBool IsAdvertising;
    DataStr Item;
    DataStr Description;
    DataBool IsDiminishCredit;
    DataBool IsIncreaseCredit;
    DataEnum CatType{kCatTypeQuantity};
    DataStr Category;
    DataBool DisableBudget;
};

}  // namespace pacttables
