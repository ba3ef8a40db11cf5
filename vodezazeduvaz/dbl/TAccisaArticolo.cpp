/*
 * Maps the excise data of an item to the columns of QV_InlandDutyItems. The constructor prepares
 * the code fields, binds the members and, if asked, initialises the record.
 */
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TAccisaArticolo, SqlRecord)

TAccisaArticolo::TAccisaArticolo(bool init) : SqlRecord(GetStaticName()) {
    Item.SetUpperCase();
    StripType.SetUpperCase();
    StripCut.SetUpperCase();
    // Binding precedes Init, which works on a record whose columns are already attached.
    BindRecord();
    if (init) Init();
}

void TAccisaArticolo::BindRecord() {
    // Positions run on from the base's first free one: starting at p, the 16 columns take p to
    // p+15 and EndBindData receives p+16. A new column needs its own i++ before that call.
    int i = GetBindPosition();
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "IsInlandDuty", IsInlandDuty);
    BindDataObj(i++, "InlandDutyType", InlandDutyType);
    BindDataObj(i++, "InlandDutyAmount", InlandDutyAmount);
    BindDataObj(i++, "MarkState", MarkState);
    BindDataObj(i++, "Hectoliters", Hectoliters);
    BindDataObj(i++, "Degree", Degree);
    BindDataObj(i++, "IFShare", IFShare);
    BindDataObj(i++, "Conai", Conai);
    BindDataObj(i++, "Transport", Transport);
    BindDataObj(i++, "Export", Export);
    BindDataObj(i++, "Nomenclature", Nomenclature);
    BindDataObj(i++, "StoreType", StoreType);
    BindDataObj(i++, "StripType", StripType);
    BindDataObj(i++, "StripCut", StripCut);
    BindDataObj(i++, "TributeCharges", TributeCharges);
    EndBindData(i);
}

}  // namespace cratestables
