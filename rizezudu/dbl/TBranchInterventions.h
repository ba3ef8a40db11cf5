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
    // Which of its entry's goods of the same item and serial the row's good is (from 1), and the
    // line of the good's intervention plan that gave the row: with the entry, the item and the
    // serial, what names the row as the program gave it. 0 on a row no document line gave.
    DataInt GoodNo;
    DataInt PlanLine;
};

}  // namespace lendtables
