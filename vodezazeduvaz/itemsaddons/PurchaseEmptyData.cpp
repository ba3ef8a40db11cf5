/*
 * Keeps the value and kind columns of a purchase empty in step with its IsEmpty flag. One function
 * sets their read-only state from the flag, the other clears their contents; neither calls the
 * other, so a caller wanting both effects calls both.
 */
#include "vodezazeduvaz/itemsaddons/PurchaseEmptyData.h"

#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"

namespace cratesitemshooks {

void LockPurchaseEmptyData(cratestables::TAnagraficaVuotiAcq& empty) {
    const bool locked = !empty.IsEmpty;
    // The casts give the list a single element type, since the columns differ in theirs.
    for (DataObj* column :
         {static_cast<DataObj*>(&empty.DepositValue), static_cast<DataObj*>(&empty.MarketListValue),
          static_cast<DataObj*>(&empty.IsDeposit), static_cast<DataObj*>(&empty.IsOneWay),
          static_cast<DataObj*>(&empty.IsBOM), static_cast<DataObj*>(&empty.IsPallet)})
        column->SetAlwaysReadOnly(locked);
}

void ResetPurchaseEmptyData(cratestables::TAnagraficaVuotiAcq& empty) {
    empty.IsDeposit = false;
    empty.IsOneWay = false;
    empty.IsBOM = false;
    empty.IsPallet = false;
    empty.DepositValue = 0.0;
    empty.MarketListValue = 0.0;
}

}  // namespace cratesitemshooks
