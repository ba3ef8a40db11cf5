/*
 * Builds the record of the module's parameters: the constructor prepares the code fields, binds
 * the members to their columns in a fixed order and then, on request, initialises them.
 */
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TTeleAcciseDefault, SqlRecord)

TTeleAcciseDefault::TTeleAcciseDefault(bool init) : SqlRecord(GetStaticName()) {
    // The upper-case flag is set before BindRecord, so these three objects already carry it when
    // they are bound.
    Default_Id.SetUpperCase();
    AnhydrousUM.SetUpperCase();
    HydrateUM.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTeleAcciseDefault::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Default_Id", Default_Id);
    BindDataObj(i++, "AnhydrousUM", AnhydrousUM);
    BindDataObj(i++, "HydrateUM", HydrateUM);
    BindDataObj(i++, "OfficeCode", OfficeCode);
    BindDataObj(i++, "CodeUA", CodeUA);
    BindDataObj(i++, "MonthlyExport", MonthlyExport);
    BindDataObj(i++, "PathFile", PathFile);
    BindDataObj(i++, "DutyRepository", DutyRepository);
    BindDataObj(i++, "BranchProgressive", BranchProgressive);
    BindDataObj(i++, "BranchGuarantee", BranchGuarantee);
    BindDataObj(i++, "COGuarantor", COGuarantor);
    BindDataObj(i++, "FiscalCode", FiscalCode);
    EndBindData(i);
}

}  // namespace excisetables
