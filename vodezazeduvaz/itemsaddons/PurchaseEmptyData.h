#pragma once
// The values and kind of a purchase empty, which mean something only while the item is one.
namespace cratestables {
class TAnagraficaVuotiAcq;
}

namespace cratesitemshooks {

// Locks them for good while the row is no empty, and opens them while it is one.
void LockPurchaseEmptyData(cratestables::TAnagraficaVuotiAcq& empty);
// Takes them back to no value: no kind, no deposit and market-list values.
void ResetPurchaseEmptyData(cratestables::TAnagraficaVuotiAcq& empty);

}  // namespace cratesitemshooks
