#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// One excise line of a host purchase document, with its excise register line numbers.
class TB_EXPORT TAccisaDocumenti : public SqlRecord {
    DECLARE_DYNCREATE(TAccisaDocumenti)
public:
    explicit TAccisaDocumenti(bool init = true);
    TB_RECORD_COPY(TAccisaDocumenti)

    static const char* GetStaticName() { return "QV_InlandDutyDoc"; }
    void BindRecord() override;

    DataLng Document_Id;
    DataInt Line;
    DataEnum DocType{150, 0};
    DataStr Item;
    DataStr Nomenclature;
    DataStr UoM;
    DataQty Qty;
    DataQty GrPlato;
    DataQty TotHL;
    DataMon IFShare;
    DataMon InlandDuty;
    DataDate PostingDate;
    DataStr Reason;
    DataQty AnhydrousLT;
    DataQty HydrateLT;
    DataEnum Rectification{7005, 0};
    DataLng RegisterLine;
    DataLng DischargeLine;
};

}  // namespace cratestables
