/*
 * Binds the code and description of a record document to their columns.
 */
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TDocumentiVerbali, SqlRecord)

TDocumentiVerbali::TDocumentiVerbali(bool init) : SqlRecord(GetStaticName()) {
    Doc.SetUpperCase();
    BindRecord();
    // With init false the members are bound but Init is not run.
    if (init) Init();
}

void TDocumentiVerbali::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Doc", Doc);
    BindDataObj(i++, "Description", Description);
    EndBindData(i);
}

}  // namespace cratestables
