#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// A supplier of an item; a disabled one is no longer bought from.
class TItemSuppliers : public SqlRecord {
    DECLARE_DYNCREATE(TItemSuppliers)
public:
    explicit TItemSuppliers(bool init = true);
    TB_RECORD_COPY(TItemSuppliers)

    static const char* GetStaticName() { return "ERP_ItemSuppliers"; }
    void BindRecord() override;

    DataStr Item;
    DataStr Supplier;
    DataBool Disabled;
};

}  // namespace erp
