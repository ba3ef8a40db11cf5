#pragma once
#include "qvserver/dbl/TEmptiesGridHeader.h"
#include "tbgeneric/DataMon.h"

namespace hubtables {

// Header of the empties grid of one host document, with the inventory entries posted for it.
class TB_EXPORT TGrigliaVuoti : public TEmptiesGridHeader {
    DECLARE_DYNCREATE(TGrigliaVuoti)
public:
    explicit TGrigliaVuoti(bool init = true);
    TB_RECORD_COPY(TGrigliaVuoti)

    static const char* GetStaticName() { return "QV_SaleEmptyMov"; }
    void BindRecord() override;

    // The deposit's stamp duty that the document's last save added to its stamp charges: the
    // next save takes back exactly this, whatever the parameters or the customer are by then.
    DataMon DepositStampsAdded;
};

}  // namespace hubtables
