#pragma once
#include "qvserver/dbl/TEmptiesGridHeader.h"

namespace hubtables {

// Header of the empties grid of one host document, with the inventory entries posted for it.
class TB_EXPORT TGrigliaVuoti : public TEmptiesGridHeader {
    DECLARE_DYNCREATE(TGrigliaVuoti)
public:
    explicit TGrigliaVuoti(bool init = true);
    TB_RECORD_COPY(TGrigliaVuoti)

    static const char* GetStaticName() { return "QV_SaleEmptyMov"; }
};

}  // namespace hubtables
