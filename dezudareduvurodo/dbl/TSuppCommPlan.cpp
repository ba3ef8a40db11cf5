/*
 * Binds a supplier's settlement row to its three columns in a fixed order, with the supplier code
 * set to capitals before it is bound.
 */
#include "dezudareduvurodo/dbl/TSuppCommPlan.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TSuppCommPlan, SqlRecord)

TSuppCommPlan::TSuppCommPlan(bool init) : SqlRecord(GetStaticName()) {
    Supplier.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSuppCommPlan::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "IsInvoice", IsInvoice);
    BindDataObj(i++, "IsCreditNote", IsCreditNote);
    EndBindData(i);
}

}  // namespace tradetables
