#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// A maintenance intervention scheduled at a customer branch. Hours are seconds after
// midnight.
class TB_EXPORT TBranchInterventions : public SqlRecord {
    DECLARE_DYNCREATE(TBranchInterventions)
public:
    explicit TBranchInterventions(bool init = true);
    TB_RECORD_COPY(TBranchInterventions)
    static const char* GetStaticName() { return "QV_BranchInterventions"; }
    void BindRecord() override;

    DataInt Line;
    DataStr CustomerBranch;
    DataStr Customer;
    DataStr Branch;
    DataStr Item;
    DataStr Description;
    DataStr IdNumber;
    DataStr Intervention;
    DataStr DescriIntervention;
    DataDate InterventionDate;
    DataStr Technician;
    DataStr DescriTechnician;
    DataLng StartingHour;
    DataLng EndingHour;
    DataBool IsExecuted;
    DataBool IsCancelled;
    DataBool IsExpired;
    DataLng EntryId;
    DataInt InvEntryLine;
    DataInt Month;
    DataInt FiscalYear;
    DataStr Notes;
    DataBool IsStraordinary;
    DataDate ExeDate;
    DataLng InterventionId;
    // The document that delivered the row's good ("DN" and the delivery note's id, "IE" and the
    // inventory entry's id: a note's entry is made again when its reason is taken away and given
    // back, the note stays), the good's own line in it (the note line's own id, which no removal
    // of another line changes; for an entry, which of its goods of the same item and serial it
    // is, from 1), and the line of the good's intervention plan that gave the row: with the item
    // and the serial, what names the row as the program gave it. Empty and 0 on a row no
    // document line gave.
    DataStr SourceId;
    DataLng GoodLineId;
    DataInt PlanLine;
};

}  // namespace lendtables
