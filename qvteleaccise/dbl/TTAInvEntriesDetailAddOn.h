#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlAddOnFieldsColumn.h"

namespace excisetables {

// The excise register data of a host inventory-entry line (erp::TInventoryEntriesDetail): its
// rectification kind, the register line it was given and the range of tax stamps it moves;
// once the customs run sent the line, the fields of the record it sent, as the file wrote them
// (each followed by its TAB): every later run sends the line so, whatever its item, reason or
// units say by then.
class TB_EXPORT TTAInvEntriesDetailAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TTAInvEntriesDetailAddOn)
public:
    int BindAddOnFields(int index) override;
    // The set's values follow their own procedures, never another line's.
    void ModifyAddOnFieldsValue(const SqlRecord&) override {}

    DataEnum QV_Rectification{7005, 0};
    DataLng QV_RegisterLine;
    DataStr QV_StripSeries;
    DataLng QV_FromStrip;
    DataLng QV_ToStrip;
    DataStr QV_SentRecord;
};

}  // namespace excisetables
