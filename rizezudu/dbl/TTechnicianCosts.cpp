/*
 * Maps a technician's hourly costs, with their starting and ending dates, to a five-column row.
 */
#include "rizezudu/dbl/TTechnicianCosts.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TTechnicianCosts, SqlRecord)

TTechnicianCosts::TTechnicianCosts(bool init) : SqlRecord(GetStaticName()) {
    // Set before binding, so the code follows the same upper-case rule as the one in TTechnicians.
    Technician.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTechnicianCosts::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Technician", Technician);
    BindDataObj(i++, "StartingDate", StartingDate);
    BindDataObj(i++, "EndingDate", EndingDate);
    BindDataObj(i++, "OrdinaryCost", OrdinaryCost);
    BindDataObj(i++, "StraordinaryCost", StraordinaryCost);
    EndBindData(i);
}

}  // namespace lendtables
