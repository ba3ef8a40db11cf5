/*
 * Binds the fields of TSample to the columns of TS_Sample in one running order, after giving Code
 * and PostedAt their upper-case and date-and-time modes.
 */
#include "TSample.h"

IMPLEMENT_DYNCREATE(TSample, SqlRecord)

TSample::TSample(bool init) : SqlRecord(GetStaticName()) {
    Code.SetUpperCase();
    PostedAt.SetFullDate();
    BindRecord();
    if (init) Init();
}

void TSample::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Code", Code);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Active", Active);
    BindDataObj(i++, "Amount", Amount);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "PostedAt", PostedAt);
    BindDataObj(i++, "Kind", Kind);
    BindDataObj(i++, "Counter", Counter);
    BindDataObj(i++, "Line", Line);
    // Bound as local: it takes a position but gets no column in the table.
    BindLocalDataObj(i++, "l_Note", l_Note, 32);
    EndBindData(i);
}
