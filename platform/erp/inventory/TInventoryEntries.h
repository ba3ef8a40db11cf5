#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Header of an inventory entry: its reason, the customer or supplier it moves goods for and,
// for each of its two phases, the storage and the specificator whose quantities it moves.
// Views name their columns after these members, so new columns go last.
class TInventoryEntries : public SqlRecord {
    DECLARE_DYNCREATE(TInventoryEntries)
public:
    explicit TInventoryEntries(bool init = true);
    TB_RECORD_COPY(TInventoryEntries)

    static const char* GetStaticName() { return "ERP_InventoryEntries"; }
    void BindRecord() override;

    DataLng EntryId;
    DataDate PostingDate;
    DataStr DocNo;
    DataStr Reason;
    DataEnum CustSuppType{enums::InventoryCustSuppCustomer};
    DataStr CustSupp;
    DataStr StoragePhase1;
    DataStr StoragePhase2;
    DataDate DocumentDate;
    DataStr Storage;
    DataStr Notes;
    DataEnum SpecificatorTypePhase1{enums::SpecificatorCustomer};
    DataStr SpecificatorPhase1;
    DataEnum SpecificatorTypePhase2{enums::SpecificatorCustomer};
    DataStr SpecificatorPhase2;
    // Taken from the document the entry was posted for, as that document has them.
    DataStr Currency;
    DataDate FixingDate;
    DataBool FixingIsManual;
    DataMon Fixing;
    DataStr Language;
    DataStr Job;
    // Whom the movement counts for in the sales statistics; a reason of kind 130:3 takes
    // neither from the document.
    DataStr Salesperson;
    DataStr Area;
    // The first reference number: the number the source document is registered under (a
    // purchase document's protocol number, a return's own number).
    DataStr ExtRefNo;
};

}  // namespace erp
