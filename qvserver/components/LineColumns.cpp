/*
 * Appends a set of extra columns to a line grid, handing the grid the address of one add-on record
 * field for each. The parameters gate them in groups: the pallet group, each profit column and the
 * excise group have flags of their own, while the automatic packs column is added whatever they
 * say. The style only changes how some columns look or behave, not which ones appear. The calls
 * run in a fixed order, with the excise group last.
 */
#include "qvserver/components/LineColumns.h"

#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TSaleLineAddOn.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace hubparts {

void AddLineColumns(CBodyEdit& bodyEdit, hubtables::TSaleLineAddOn& addOn,
                    const hubtables::TCalicoreDefault& params, HotKeyLinkObj* palletLookup,
                    const LineColumnsStyle& style) {
    const auto add = [&bodyEdit](const char* name, const char* title, UINT id, DataObj& column,
                                 const CRuntimeClass* control, bool readOnly,
                                 HotKeyLinkObj* lookup = nullptr) {
        // AddColumn's result is tested before use and handed back, so a caller that wants to
        // adjust the column must test it too.
        ColumnInfo* info = bodyEdit.AddColumn(name, title, 0, id, &column, control, lookup);
        if (info) info->SetReadOnly(readOnly);
        return info;
    };
    add("NrColliAuto", "C.A.", IDC_LINE_PACKS_AUTO, addOn.IsPacksAuto, RUNTIME_CLASS(CBoolButton),
        false);
    if (params.PalletManagement) {
        // The combo bypasses the helper because it passes 2 as the third argument, where the
        // helper passes 0, and one more argument at the end.
        if (style.palletCombo)
            bodyEdit.AddColumn("Pedana", "Pedana", 2, IDC_LINE_PALLET, &addOn.Pallet,
                               RUNTIME_CLASS(CStrCombo), palletLookup, 0);
        else
            add("Pedana", "Pedana", IDC_LINE_PALLET, addOn.Pallet, RUNTIME_CLASS(CStrEdit), false,
                palletLookup);
        add("Nr.Pedane", "Nr.Pedane", IDC_LINE_PALLET_NO, addOn.PalletNo,
            RUNTIME_CLASS(CQuantityEdit), false);
        add("PedaneAuto", "P.A.", IDC_LINE_PALLET_AUTO, addOn.IsPalletAuto,
            RUNTIME_CLASS(CBoolButton), false);
    }
    // These are the same pairs of flags under which LineProfitability writes the two values.
    if (params.IsProfit && params.IsAbsolutProfit)
        add("Redditività Abs.", "Redditività Abs.", IDC_LINE_PROFIT_ABS, addOn.AbsProfit,
            RUNTIME_CLASS(CMoneyStatic), true);
    if (params.IsProfit && params.IsPercentProfit)
        add("Redditività %", "Redditività %", IDC_LINE_PROFIT_PERC, addOn.PercProfit,
            RUNTIME_CLASS(CPercStatic), true);
    // Everything below hangs on the excise flag, so a column that does not depend on it belongs
    // above this line.
    if (!params.IsInlandDuty) return;
    ColumnInfo* netGoods = add("NettoMerce", "Prezzo Netto", IDC_LINE_NET_GOODS, addOn.NetGoods,
                               RUNTIME_CLASS(CMoneyStatic), true);
    if (netGoods && style.netGoodsStatus3) netGoods->SetStatus(3);
    const bool editDuty = params.EditInlandDuty;
    // With editing allowed this is a writable edit. Locked, it is read-only: a static if the style
    // asks for one, otherwise still an edit control.
    add("Accisa", "Accisa", IDC_LINE_INLAND_DUTY, addOn.InlandDuty,
        editDuty || !style.staticDutyWhenLocked ? RUNTIME_CLASS(CMoneyEdit)
                                                : RUNTIME_CLASS(CMoneyStatic),
        !editDuty);
    add("Contrassegno", "Contrassegno", IDC_LINE_MARK_STATE, addOn.MarkState,
        RUNTIME_CLASS(CMoneyStatic), true);
    add("Trasporto", "Trasporto", IDC_LINE_TRANSPORT, addOn.Transport, RUNTIME_CLASS(CMoneyEdit),
        false);
    add("Conai", "Conai", IDC_LINE_CONAI, addOn.Conai, RUNTIME_CLASS(CMoneyEdit), false);
    add("PrezzoVendita", "Prezzo Vendita", IDC_LINE_SALE_PRICE, addOn.SalePrice,
        RUNTIME_CLASS(CMoneyStatic), true);
}

}  // namespace hubparts
