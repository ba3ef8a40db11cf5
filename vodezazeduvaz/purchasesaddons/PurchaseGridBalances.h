#pragma once
// The supplier's empties balances the reports read row by row: the document's grid by container,
// or the supplier's containers in the empties storage by item, as the sales side reads the
// customer's. Nothing is kept between calls: each call reads the database again, so row n names
// the same row on every call.
#include "qvserver/components/EmptiesBalanceReport.h"
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;

class TB_EXPORT PurchaseGridBalances
    : public hubparts::EmptiesBalanceReport<cratestables::TGrigliaVuotiAcqDetail> {
public:
    explicit PurchaseGridBalances(CDGrigliaVuotiAcq& grid);

private:
    // The supplier's containers are those of its master; a grid row with its description counts
    // the supplier's code of any specificator type, and so does the walk of its containers.
    static hubparts::EmptiesBalanceSource Source(CDGrigliaVuotiAcq& grid);
};

}  // namespace cratespurchaseshooks
