#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// The container a unit of measure of an item travels in when bought from a supplier
// ("QV_EmptyAssociation"), keyed by item, supplier and unit.
class TB_EXPORT TAssociazioneVuotiAcq : public SqlRecord {
    DECLARE_DYNCREATE(TAssociazioneVuotiAcq)
public:
    explicit TAssociazioneVuotiAcq(bool init = true);
    TB_RECORD_COPY(TAssociazioneVuotiAcq)
    static const char* GetStaticName() { return "QV_EmptyAssociation"; }
    void BindRecord() override;

    DataStr Item;
    DataStr Supplier;
    DataStr UoM;
    DataStr Empty;
    DataStr Description;
    DataBool IsPallet;
};

}  // namespace cratestables
