/*
 * Builds the sales-side header: table and document type go to the base, then the inherited columns
 * are bound.
 */
#include "qvserver/dbl/TGrigliaVuoti.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TGrigliaVuoti, TEmptiesGridHeader)

TGrigliaVuoti::TGrigliaVuoti(bool init) : TEmptiesGridHeader(GetStaticName(), DataEnum(52, 1)) {
    BindRecord();
    if (init) Init();
}

}  // namespace hubtables
