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
    // The fields of the customs record the register line and the discharge line were first
    // sent with, as the file wrote them (each followed by its TAB): what the customs office
    // received stays what every later run sends of the line, whatever the document, its
    // supplier or the masters say by then. Empty until the line is sent.
    DataStr SentRecord;
    DataStr SentDischarge;
};

}  // namespace cratestables
