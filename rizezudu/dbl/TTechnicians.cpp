/*
 * Maps a technician's code, name, address and contact details to an eleven-column row.
 */
#include "rizezudu/dbl/TTechnicians.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TTechnicians, SqlRecord)

TTechnicians::TTechnicians(bool init) : SqlRecord(GetStaticName()) {
    // Codes typed as t1 and T1 become the same technician; the other fields keep their case.
    Technician.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTechnicians::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Technician", Technician);
    BindDataObj(i++, "Name", Name);
    BindDataObj(i++, "Address", Address);
    BindDataObj(i++, "City", City);
    BindDataObj(i++, "County", County);
    BindDataObj(i++, "ZIPCode", ZIPCode);
    BindDataObj(i++, "Country", Country);
    BindDataObj(i++, "Telephone1", Telephone1);
    BindDataObj(i++, "Telephone2", Telephone2);
    BindDataObj(i++, "Fax", Fax);
    BindDataObj(i++, "Notes", Notes);
    // Takes the position after Notes, so a new column must be bound above this call.
    EndBindData(i);
}

}  // namespace lendtables
