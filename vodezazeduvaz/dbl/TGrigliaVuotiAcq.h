#pragma once
#include "qvserver/dbl/TEmptiesGridHeader.h"

namespace cratestables {

// Header of the empties grid of one host purchase document, with the inventory entries
// posted for it.
class TB_EXPORT TGrigliaVuotiAcq : public hubtables::TEmptiesGridHeader {
    DECLARE_DYNCREATE(TGrigliaVuotiAcq)
public:
    explicit TGrigliaVuotiAcq(bool init = true);
    TB_RECORD_COPY(TGrigliaVuotiAcq)

    static const char* GetStaticName() { return "QV_PurchaseEmptyMov"; }
};

}  // namespace cratestables
