#include "roviradavorov/dbl/TCargoPlan.h"

#include "roviradavorov/dbl/LocalColumn.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TCargoPlan, SqlRecord)

TCargoPlan::TCargoPlan(bool init) : SqlRecord(GetStaticName()) {
    // The hour the plan was made: a time of day, which a plain date would drop on every read
    // and copy.
    CargoTime.SetAsTime();
    BindRecord();
    if (init) Init();
}

void TCargoPlan::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "CargoPlan_Id", CargoPlan_Id);
    BindDataObj(i++, "CargoPlanNo", CargoPlanNo);
    BindDataObj(i++, "CargoPlanDate", CargoPlanDate);
    BindDataObj(i++, "Vehicle", Vehicle);
    BindDataObj(i++, "Driver", Driver);
    BindDataObj(i++, "TotGrossWeight", TotGrossWeight);
    BindDataObj(i++, "TotGrossVolume", TotGrossVolume);
    BindDataObj(i++, "CargoTime", CargoTime);
    BindLocalColumn(*this, i++, "Description", Description, 64, "TCargoPlan::BindRecord");
    BindDataObj(i++, "DeliveryDate", DeliveryDate);
    BindDataObj(i++, "PartOfDay", PartOfDay);
    EndBindData(i);
}

}  // namespace haultables
