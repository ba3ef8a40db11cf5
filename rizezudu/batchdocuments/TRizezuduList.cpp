/*
 * Adds three local columns, Sel, DocLine and Doc_Id, to the TFreeLoanMoviments record, and calls
 * Init only once all are bound.
 */
#include "rizezudu/batchdocuments/TRizezuduList.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(TRizezuduList, lendtables::TFreeLoanMoviments)

TRizezuduList::TRizezuduList(bool init) : TFreeLoanMoviments(false) {
    int i = GetBindPosition();
    BindLocalDataObj(i++, "l_Sel", Sel);
    BindLocalDataObj(i++, "l_DocLine", DocLine);
    BindLocalDataObj(i++, "l_Doc_Id", Doc_Id);
    EndBindData(i);
    if (init) Init();
}

}  // namespace lendbatches
