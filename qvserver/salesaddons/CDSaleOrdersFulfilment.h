#pragma once
// The host's sale-orders fulfilment: the delivery note its run makes is marked as made by the
// fulfilment (its empties grid then completes the lines at the save), and its empties are
// posted to the storage of the branch the goods go to.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class TB_EXPORT CDSaleOrdersFulfilment : public CClientDoc {
    DECLARE_DYNCREATE(CDSaleOrdersFulfilment)
public:
    CDSaleOrdersFulfilment();

    bool OnAttachData() override;
    // For each order line the batch fulfils; the line is not read.
    void OnSaleOrderLineFulfillment(SqlRecord* line);

private:
    // The empties grid of the document the batch is making; null without one.
    CDSalesGrigliaVuoti* ProducedGrid() const;
};

}  // namespace hubsaleshooks
