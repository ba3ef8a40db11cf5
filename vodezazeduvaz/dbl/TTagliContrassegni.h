/*
 * Declares the record of a strip cut, with the price kept on the cut itself.
 */
#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Tax-stamp strip cuts and their price ("QV_StripCuts").
class TB_EXPORT TTagliContrassegni : public SqlRecord {
    DECLARE_DYNCREATE(TTagliContrassegni)
public:
    // Passing false skips Init, but the code's upper-case setting and the column binding still
    // take place.
    explicit TTagliContrassegni(bool init = true);
    TB_RECORD_COPY(TTagliContrassegni)
    static const char* GetStaticName() { return "QV_StripCuts"; }
    void BindRecord() override;

    DataStr CutCode;
    DataStr Description;
    DataMon Price;
};

}  // namespace cratestables
