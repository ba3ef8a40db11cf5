#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// The excise payment of a host purchase document.
class TB_EXPORT TVersamentoAccisa : public SqlRecord {
    DECLARE_DYNCREATE(TVersamentoAccisa)
public:
    explicit TVersamentoAccisa(bool init = true);
    TB_RECORD_COPY(TVersamentoAccisa)

    static const char* GetStaticName() { return "QV_InlandDutyPayment"; }
    void BindRecord() override;

    // Declared in another order than the table's.
    DataLng Document_Id;
    DataEnum DocType{150, 0};
    DataStr PaymentTerm;
    DataDate DocDate;
    DataMon Amount;
    DataStr VerbalDoc;
    DataStr DischargeDoc;
    DataStr DischargeNo;
    // What the document's reason (and, for the discharge number, its number) last proposed on
    // each of the three columns above, empty where the column was typed: a column that still
    // holds its proposal follows the reason and the number, one typed stays.
    DataStr ProposedVerbalDoc;
    DataStr ProposedDischargeDoc;
    DataStr ProposedDischargeNo;
    // The intra-EU excise template the document's last save set on its header, and the
    // template the header had before: the next save gives that one back while the header
    // still holds the one set, whatever the parameters say by then.
    DataStr TemplateAdded;
    DataStr TemplateReplaced;
};

}  // namespace cratestables
