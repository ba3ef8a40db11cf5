/*
 * Sets up a row of an item's intervention plan: the item code is marked upper case, the hours are
 * set as a time, and the fields are bound before Init can run.
 */
#include "rizezudu/dbl/TInterventionItems.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TInterventionItems, SqlRecord)

TInterventionItems::TInterventionItems(bool init) : SqlRecord(GetStaticName()) {
    Item.SetUpperCase();
    Hours.SetAsTime();
    BindRecord();
    if (init) Init();
}

void TInterventionItems::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "Description", Description);
    // Kept as typed, while TInterventions marks its own Intervention upper case, so code that
    // matches the two must ignore case.
    BindDataObj(i++, "Intervention", Intervention);
    BindDataObj(i++, "DescriIntervention", DescriIntervention);
    BindDataObj(i++, "Technician", Technician);
    BindDataObj(i++, "DescriTechnician", DescriTechnician);
    BindDataObj(i++, "Interval", Interval);
    BindDataObj(i++, "NotFurther", NotFurther);
    BindDataObj(i++, "Hours", Hours);
    BindDataObj(i++, "Notes", Notes);
    EndBindData(i);
}

}  // namespace lendtables
