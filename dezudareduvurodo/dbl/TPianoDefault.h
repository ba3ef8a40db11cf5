#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace tradetables {

// The one row of the commercial plan's parameters (the parameters document keeps Default_Id
// 1): per discount kind, whether its percentages apply in cascade.
class TB_EXPORT TPianoDefault : public SqlRecord {
    DECLARE_DYNCREATE(TPianoDefault)
public:
    explicit TPianoDefault(bool init = true);
    TB_RECORD_COPY(TPianoDefault)
    static const char* GetStaticName() { return "QV_SuppAgreementsDefault"; }
    void BindRecord() override;

    DataInt Default_Id;
    DataBool InvoiceScalare;
    DataBool AdminScalare;
    DataBool CommScalare;
};

}  // namespace tradetables
