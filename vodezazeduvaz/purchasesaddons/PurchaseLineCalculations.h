#pragma once
// The calculations the purchase empties grids run on a document's lines as the user edits them:
// packs, pallets and the base quantity, the item's pallet defaults and excise, and the prices
// with excise of every line. One home for bills of lading, invoices, credit notes, returns to
// suppliers and orders: where they differ, their line kind says how; what only a document can
// do, its PurchaseLineDocument does.
#include "qvserver/components/LineExciseActs.h"
#include "tbgeneric/Export.h"

class DataObj;
class SqlConnection;

namespace hubparts {
struct GridLine;
struct GridLineKind;
}  // namespace hubparts

namespace cratespurchaseshooks {

class CDGrigliaVuotiAcq;
class PurchaseLineDocument;

class TB_EXPORT PurchaseLineCalculations {
public:
    PurchaseLineCalculations(CDGrigliaVuotiAcq& grid, const hubparts::GridLineKind& kind,
                             PurchaseLineDocument& document);
    PurchaseLineCalculations(const PurchaseLineCalculations&) = delete;
    PurchaseLineCalculations& operator=(const PurchaseLineCalculations&) = delete;

    const hubparts::GridLineKind& Kind() const { return m_Kind; }

    // The base quantity from the packs, the line priced by the host, then the grid rebuilt.
    void CalcolaQtaVuoti(hubparts::GridLine& line);
    // The pallets from the packs.
    void DoQuantity(hubparts::GridLine& line);
    // The packs from the pallets (whole packs), then the quantity and the grid.
    void DoNrPedane(hubparts::GridLine& line);
    // A pallet unit chosen: one pallet, or as many as the packs fill; a unit that stands for no
    // container of the supplier is reported.
    void DoCodicePedana(hubparts::GridLine& line);
    // The item's excise, pallet defaults and packs unit, then the line priced.
    void DoItem(hubparts::GridLine& line);
    // Every line's pallets from its packs, and its quantity from them.
    void RicalcolaQtaPallet();
    // Every line's net goods, price with excise and amount; with `fromSource` a line with excise
    // first takes the excise of the line it was loaded from.
    void RicalcolaAccisa(bool fromSource);
    // A value typed into a line's excise column is noted as the person's (LineExciseActs).
    void NoteTypedValue(const DataObj* typed);
    // At the save, before the lines are priced: every line the program gave its item's excise
    // takes it again as a line entered now would, the item's as it stands; a line carried from
    // another document keeps what it carried, and a column a person typed the person's value.
    void ReloadItemExcise();
    // In the save's transaction: what persons typed on the lines' excise is recorded.
    void RecordExciseActs();
    // In the deletion's transaction: the lines go, and what was typed on them.
    void ForgetExciseActs();
    // The document was saved or left: nothing typed on it waits for a save.
    void ExciseActsDone() { m_ExciseActs.Clear(); }

    // Handlers of the line controls, on the current line.
    void OnItemChanged();
    // `typed`: the quantity itself was typed (not its unit or packs).
    void OnQuantityChanged(bool typed = false);
    void OnPacksChanged();
    void OnUnitValueChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();

private:
    // After `line` changed.
    void Rebuild(const hubparts::GridLine& line);
    void RefreshView();
    // A line of an item typed without a unit counts in the item's base unit: its packs are
    // converted into that unit, never taken as its quantity as they stand.
    void TakeBaseUnit(hubparts::GridLine& line);
    SqlConnection* Connection() const;
    long long DocumentId() const;

    CDGrigliaVuotiAcq& m_Grid;
    const hubparts::GridLineKind& m_Kind;
    PurchaseLineDocument& m_Document;
    // A purchase line keeps its number whatever lines go before it.
    hubparts::LineExciseActs m_ExciseActs{"Line"};
};

}  // namespace cratespurchaseshooks
