/*
 * Declares the record shared by the storage reader and the storage updater.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Storages (warehouses).
class TStorages : public SqlRecord {
    DECLARE_DYNCREATE(TStorages)
public:
    explicit TStorages(bool init = true);
    TB_RECORD_COPY(TStorages)

    static const char* GetStaticName() { return "ERP_Storages"; }
    void BindRecord() override;

    DataStr Storage;
    DataStr Description;
    // Marks a storage no longer in use; TRStorages still finds it by code.
    DataBool Disabled;
};

}  // namespace erp
