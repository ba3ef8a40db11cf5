/*
 * Binds an expiry kind's code, description and days of notice, after setting the code to upper
 * case and before running Init.
 */
#include "roviradavorov/dbl/TExpirations.h"

namespace haultables {

IMPLEMENT_DYNCREATE(TExpirations, SqlRecord)

TExpirations::TExpirations(bool init) : SqlRecord(GetStaticName()) {
    Expiration.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TExpirations::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Expiration", Expiration);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "PreWarning", PreWarning);
    EndBindData(i);
}

}  // namespace haultables
