/*
 * Binds a correction of a late excise payment to its columns: the amounts and rates, the dates and
 * the rectification state.
 */
#include "qvteleaccise/dbl/TRavvedimenti.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TRavvedimenti, SqlRecord)

TRavvedimenti::TRavvedimenti(bool init) : SqlRecord(GetStaticName()) {
    // The two code fields are set to upper case before they are bound; Notes stays as typed.
    Period.SetUpperCase();
    TributeCharges.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TRavvedimenti::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "IdReformation", IdReformation);
    BindDataObj(i++, "ReferenceDate", ReferenceDate);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "Period", Period);
    BindDataObj(i++, "TributesAmount", TributesAmount);
    BindDataObj(i++, "LeastSanction", LeastSanction);
    BindDataObj(i++, "ReductionPerc", ReductionPerc);
    BindDataObj(i++, "SanctionAmount", SanctionAmount);
    BindDataObj(i++, "LegalRate", LegalRate);
    BindDataObj(i++, "ArrearDays", ArrearDays);
    BindDataObj(i++, "InterestOnArrears", InterestOnArrears);
    BindDataObj(i++, "TributeCharges", TributeCharges);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "ReformationDate", ReformationDate);
    BindDataObj(i++, "RectificationDate", RectificationDate);
    BindDataObj(i++, "Rectification", Rectification);
    // Receives the index after the last column: sixteen are bound, so a start at 0 would use 0 to
    // 15 and pass 16 here.
    EndBindData(i);
}

}  // namespace excisetables
