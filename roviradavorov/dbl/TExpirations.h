#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Kinds of expiry date of a vehicle ("VE_Expirations").
class TB_EXPORT TExpirations : public SqlRecord {
    DECLARE_DYNCREATE(TExpirations)
public:
    explicit TExpirations(bool init = true);
    TB_RECORD_COPY(TExpirations)
    static const char* GetStaticName() { return "VE_Expirations"; }
    void BindRecord() override;

    DataStr Expiration;
    DataStr Description;
    // Days of notice before the expiry date.
    DataLng PreWarning;
};

}  // namespace haultables
