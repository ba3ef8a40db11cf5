/*
 * Binds the added technician column and hands back the next free column index.
 */
#include "rizezudu/dbl/TSalesPeopleAddon.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TSalesPeopleAddon, SqlAddOnFieldsColumn)

int TSalesPeopleAddon::BindAddOnFields(int index) {
    BindDataObj(index++, "QV_Technician", QV_Technician);
    return index;
}

}  // namespace lendtables
