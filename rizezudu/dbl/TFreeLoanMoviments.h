#pragma once
#include "rizezudu/dbl/FreeLoanAction.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// A loan movement of one lent item at a customer branch. The action comes from the reason of
// the host document that produced it. IsDelete is local: it marks rows the loan hooks drop
// from a document's list.
class TB_EXPORT TFreeLoanMoviments : public SqlRecord {
    DECLARE_DYNCREATE(TFreeLoanMoviments)
public:
    explicit TFreeLoanMoviments(bool init = true);
    TB_RECORD_COPY(TFreeLoanMoviments)
    static const char* GetStaticName() { return "QV_FreeLoanMoviments"; }
    void BindRecord() override;

    DataStr CustomerBranch;
    DataStr Customer;
    DataStr Branch;
    DataInt Line;
    DataEnum FreeLoanAction{kFreeLoanDelivery};
    DataBool IsRendered;
    DataStr Item;
    DataStr Description;
    DataStr IdNumber;
    DataQty Qty;
    DataDate PlantDate;
    DataInt FiscalYear;
    DataStr Notes;
    DataLng EntryId;
    DataInt InvEntryLine;
    DataStr EntryNotes;
    DataLng SellId;
    DataInt SellLine;
    DataStr SellNotes;
    DataBool l_IsDelete;
};

}  // namespace lendtables
