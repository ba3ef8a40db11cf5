/*
 * Sets up an intervention type's row, binding its fields before Init can run.
 */
#include "rizezudu/dbl/TInterventions.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TInterventions, SqlRecord)

TInterventions::TInterventions(bool init) : SqlRecord(GetStaticName()) {
    // Only the type's own code is marked upper case; Technician stays as typed.
    Intervention.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInterventions::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Intervention", Intervention);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Technician", Technician);
    EndBindData(i);
}

}  // namespace lendtables
