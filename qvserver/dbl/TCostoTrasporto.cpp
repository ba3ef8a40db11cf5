/*
 * Binds the four key-like codes, the eight cost amounts and one local description field of the
 * transport cost record.
 */
#include "qvserver/dbl/TCostoTrasporto.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TCostoTrasporto, SqlRecord)

TCostoTrasporto::TCostoTrasporto(bool init) : SqlRecord(GetStaticName()) {
    // Carrier, storage, container and area are set to upper case before binding; the description
    // is not.
    Carrier.SetUpperCase();
    Storage.SetUpperCase();
    Empty.SetUpperCase();
    Area.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCostoTrasporto::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Carrier", Carrier);
    BindDataObj(i++, "Storage", Storage);
    BindDataObj(i++, "Empty", Empty);
    BindDataObj(i++, "Area", Area);
    BindDataObj(i++, "TruckOwner", TruckOwner);
    BindDataObj(i++, "Truck", Truck);
    BindDataObj(i++, "Engine", Engine);
    BindDataObj(i++, "Side", Side);
    BindDataObj(i++, "CrossTruckOwner", CrossTruckOwner);
    BindDataObj(i++, "CrossTruck", CrossTruck);
    BindDataObj(i++, "CrossEngine", CrossEngine);
    BindDataObj(i++, "ReturnCost", ReturnCost);
    // Checks the field's data type before it is bound with a length of 32.
    TB_ASSERT(l_AreaDescription.GetDataType() == WORD(1), "TCostoTrasporto::BindRecord");
    // The format yields the name "l_AreaDescription", the same as the member.
    BindLocalDataObj(i++, cwsprintf("l_%s", "AreaDescription"), l_AreaDescription, 32);
    EndBindData(i);
}

}  // namespace hubtables
