/*
 * Binds the record's one column while it is constructed.
 */
#include "host/tests/libs/records/THostDoc.h"

IMPLEMENT_DYNCREATE(THostDoc, SqlRecord)

THostDoc::THostDoc() : SqlRecord(GetStaticName()) {
    BindRecord();
    Init();
}

void THostDoc::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Code", Code);
    // i is now one past Code's position.
    EndBindData(i);
}
