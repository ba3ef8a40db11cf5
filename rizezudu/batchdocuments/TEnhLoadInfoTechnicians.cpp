/*
 * Adds ten local columns to the work-table record, so that one intervention can be shown as a row
 * of the detail. The constructor prepares the fields first, binds the columns next and calls Init
 * last, when the record is complete.
 */
#include "rizezudu/batchdocuments/TEnhLoadInfoTechnicians.h"

#include "tbgeneric/ReleaseAssert.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(TEnhLoadInfoTechnicians, lendtables::TSimHoursTechnicians)

TEnhLoadInfoTechnicians::TEnhLoadInfoTechnicians(bool init) : TSimHoursTechnicians(false) {
    l_StartingHour.SetAsTime();
    l_EndingHour.SetAsTime();
    l_Intervention.SetUpperCase();
    BindLocals();
    if (init) Init();
}

void TEnhLoadInfoTechnicians::BindLocals() {
    constexpr const char* kMethod = "TEnhLoadInfoTechnicians::BindRecord";
    // Type 1 is that of the text fields: the date and the two hours must not have it, and the
    // seven texts must.
    TB_ASSERT(l_Date.GetDataType() != WORD(1), kMethod);
    TB_ASSERT(l_StartingHour.GetDataType() != WORD(1), kMethod);
    TB_ASSERT(l_EndingHour.GetDataType() != WORD(1), kMethod);
    for (const DataStr* text : {&l_Intervention, &l_DescriIntervention, &l_Customer, &l_CompName,
                                &l_Branch, &l_Item, &l_Description})
        TB_ASSERT(text->GetDataType() == WORD(1), kMethod);
    // Numbering starts at the base record's bind position: from 5, the ten columns would take 5 to
    // 14 and EndBindData would get 15.
    int i = GetBindPosition();
    BindLocalDataObj(i++, "l_Date", l_Date);
    BindLocalDataObj(i++, "l_StartingHour", l_StartingHour);
    BindLocalDataObj(i++, "l_EndingHour", l_EndingHour);
    BindLocalDataObj(i++, "l_Intervention", l_Intervention, 21);
    BindLocalDataObj(i++, "l_DescriIntervention", l_DescriIntervention, 64);
    BindLocalDataObj(i++, "l_Customer", l_Customer, 12);
    BindLocalDataObj(i++, "l_CompName", l_CompName, 64);
    BindLocalDataObj(i++, "l_Branch", l_Branch, 8);
    BindLocalDataObj(i++, "l_Item", l_Item, 21);
    BindLocalDataObj(i++, "l_Description", l_Description, 64);
    EndBindData(i);
}

}  // namespace lendbatches
