/*
 * Sets up the purchase grid header by handing its table name and document type to the base.
 */
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TGrigliaVuotiAcq, hubtables::TEmptiesGridHeader)

TGrigliaVuotiAcq::TGrigliaVuotiAcq(bool init)
    : TEmptiesGridHeader(GetStaticName(), DataEnum(150, 0)) {
    BindRecord();
    if (init) Init();
}

}  // namespace cratestables
