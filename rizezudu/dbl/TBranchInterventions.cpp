/*
 * Prepares an intervention row: its codes are marked upper case, the two hours are set as times,
 * the fields are bound, and Init runs last if asked. One row carries the appointment, the flags
 * that tell what became of it, and the numbers that lead back to the document it came from.
 */
#include "rizezudu/dbl/TBranchInterventions.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TBranchInterventions, SqlRecord)

TBranchInterventions::TBranchInterventions(bool init) : SqlRecord(GetStaticName()) {
    Customer.SetUpperCase();
    Branch.SetUpperCase();
    Item.SetUpperCase();
    Intervention.SetUpperCase();
    Technician.SetUpperCase();
    // The hours are whole seconds from midnight, so 08:30 is held as 8 * 3600 + 30 * 60 = 30600.
    StartingHour.SetAsTime();
    EndingHour.SetAsTime();
    BindRecord();
    if (init) Init();
}

void TBranchInterventions::BindRecord() {
    // The position is handed on from one column to the next, so a column added in the middle
    // shifts those after it, and EndBindData gets the position after the last.
    int i = GetBindPosition();
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "CustomerBranch", CustomerBranch);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "Branch", Branch);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "IdNumber", IdNumber);
    BindDataObj(i++, "Intervention", Intervention);
    BindDataObj(i++, "DescriIntervention", DescriIntervention);
    BindDataObj(i++, "InterventionDate", InterventionDate);
    BindDataObj(i++, "Technician", Technician);
    BindDataObj(i++, "DescriTechnician", DescriTechnician);
    BindDataObj(i++, "StartingHour", StartingHour);
    BindDataObj(i++, "EndingHour", EndingHour);
    BindDataObj(i++, "IsExecuted", IsExecuted);
    BindDataObj(i++, "IsCancelled", IsCancelled);
    BindDataObj(i++, "IsExpired", IsExpired);
    BindDataObj(i++, "EntryId", EntryId);
    BindDataObj(i++, "InvEntryLine", InvEntryLine);
    BindDataObj(i++, "Month", Month);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "IsStraordinary", IsStraordinary);
    BindDataObj(i++, "ExeDate", ExeDate);
    BindDataObj(i++, "InterventionId", InterventionId);
    BindDataObj(i++, "SourceId", SourceId);
    BindDataObj(i++, "GoodLineId", GoodLineId);
    BindDataObj(i++, "PlanLine", PlanLine);
    EndBindData(i);
}

}  // namespace lendtables
