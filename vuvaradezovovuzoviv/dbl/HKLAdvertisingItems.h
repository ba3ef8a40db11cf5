#pragma once
#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"

namespace pacttables {

// Advertising items ("AdvItems"): only items flagged as advertising material are found.
// Type 1 finds a code, type 2 searches by code; type 3 keeps the items whose flag is not
// below the boolean it is given (a value that is no boolean is reported and finds nothing).
class TB_EXPORT HKLAdvertisingItems : public HotKeyLink {
    DECLARE_DYNCREATE(HKLAdvertisingItems)
public:
    HKLAdvertisingItems();
    TAdvertisingItems* GetRecord() const;
    DataObj* GetDataObj() const override;

protected:
    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* value, SelectionType selectionType) override;
};

}  // namespace pacttables
