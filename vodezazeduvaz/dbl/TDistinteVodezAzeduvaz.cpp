/*
 * Ties the five members of a container bill header to their table columns.
 */
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TDistinteVodezAzeduvaz, SqlRecord)

TDistinteVodezAzeduvaz::TDistinteVodezAzeduvaz(bool init) : SqlRecord(GetStaticName()) {
    EmptyBOM.SetUpperCase();
    // Runs this class's BindRecord even while a derived object is being built, since a virtual
    // call in a constructor goes no further down.
    BindRecord();
    if (init) Init();
}

void TDistinteVodezAzeduvaz::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "EmptyBOM", EmptyBOM);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Supplier", Supplier);
    BindDataObj(i++, "MarketListValue", MarketListValue);
    BindDataObj(i++, "DepositValue", DepositValue);
    EndBindData(i);
}

}  // namespace cratestables
