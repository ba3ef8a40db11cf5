#pragma once
// The extra columns the empties grids add to a sales-side document's lines (packs and pallets,
// profitability, the excise), as the parameters ask for them.
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"

class CBodyEdit;
class HotKeyLinkObj;

namespace hubtables {
class TCalicoreDefault;
class TSaleLineAddOn;
}  // namespace hubtables

namespace hubparts {

constexpr UINT IDC_LINE_PROFIT_ABS = 41205;
constexpr UINT IDC_LINE_PROFIT_PERC = 41206;
constexpr UINT IDC_LINE_PALLET = 41207;
constexpr UINT IDC_LINE_PALLET_NO = 41208;
constexpr UINT IDC_LINE_PALLET_AUTO = 41209;
constexpr UINT IDC_LINE_PACKS_AUTO = 41210;
constexpr UINT IDC_LINE_NET_GOODS = 41211;
constexpr UINT IDC_LINE_MARK_STATE = 41212;
constexpr UINT IDC_LINE_INLAND_DUTY = 41213;
constexpr UINT IDC_LINE_TRANSPORT = 41214;
constexpr UINT IDC_LINE_SALE_PRICE = 41215;
constexpr UINT IDC_LINE_CONAI = 41216;

// Where the documents show the columns differently.
struct LineColumnsStyle {
    // The pallet unit is chosen in a combo (sales documents), not typed with a lookup.
    bool palletCombo;
    // "NettoMerce" starts with status 3.
    bool netGoodsStatus3;
    // A duty the parameters do not let the user edit shows as a static (sales documents).
    bool staticDutyWhenLocked;
};

TB_EXPORT void AddLineColumns(CBodyEdit& bodyEdit, hubtables::TSaleLineAddOn& addOn,
                              const hubtables::TCalicoreDefault& params,
                              HotKeyLinkObj* palletLookup, const LineColumnsStyle& style);

}  // namespace hubparts
