/*
 * Ties the four members of the parameters record to their table columns and makes the three codes
 * upper case.
 */
#include "vuvaradezovovuzoviv/dbl/TVuvaradEzovovuzovivDefault.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TVuvaradEzovovuzovivDefault, SqlRecord)

TVuvaradEzovovuzovivDefault::TVuvaradEzovovuzovivDefault(bool init) : SqlRecord(GetStaticName()) {
    ItemBudget.SetUpperCase();
    TemplateBudget.SetUpperCase();
    PymtTermBudget.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TVuvaradEzovovuzovivDefault::BindRecord() {
    // i runs on from the base's position, and EndBindData takes the position after the last
    // column.
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "ItemBudget", ItemBudget);
    BindDataObj(i++, "TemplateBudget", TemplateBudget);
    BindDataObj(i++, "PymtTermBudget", PymtTermBudget);
    EndBindData(i);
}

}  // namespace pacttables
