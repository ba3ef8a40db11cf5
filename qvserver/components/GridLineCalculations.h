#pragma once
// The calculations the empties grids run on a document's lines as the user edits them: packs,
// pallets and the base quantity (and the lot of a line whose quantity is derived again), the
// item's pallet unit and excise, weights, the excise price and the profitability, and the
// customer's typical price or discount asked after a change. One home for every kind of
// document: where the kinds differ, their GridLineKind says how; what only a document can do,
// its GridLineDocument does.
#include <string>
#include <vector>

#include "qvserver/components/LineExciseActs.h"
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"

class CAbstractFormDoc;
class DataMon;
class DataObj;
class SqlConnection;

namespace hubparts {

class CDGrigliaVuoti;
class GridLineDocument;
struct GridLine;
struct GridLineKind;

// Posted to the document's view after a change of price or discount: the question waits for
// the change to end.
constexpr UINT ID_CONTROLLO_PREZZO = 28138;
constexpr UINT ID_CONTROLLO_DISCOUNT = 28139;

class TB_EXPORT GridLineCalculations {
public:
    static constexpr const char* kNoTransaction =
        "Impossibile aprire una nuova transazione.\nDocumento non movimentato";

    GridLineCalculations(CDGrigliaVuoti& grid, const GridLineKind& kind,
                         GridLineDocument& document);
    GridLineCalculations(const GridLineCalculations&) = delete;
    GridLineCalculations& operator=(const GridLineCalculations&) = delete;

    const GridLineKind& Kind() const { return m_Kind; }
    // The line the user is on; false when there is none.
    bool CurrentLine(GridLine& line) const;
    // A value typed into the current line, before its handlers run (CClientDoc::OnValueTyped):
    // false for a pallet count whose packs the line cannot hold, or for packs below one on a
    // line whose quantity follows them.
    // A value typed into an excise column is noted as the person's (LineExciseActs).
    bool TakesTypedValue(const DataObj* typed);
    // At the save: false, the line and column named in the document's messages, for a line
    // whose quantity follows its packs and that counts none.
    bool LinesCountTheirPacks() const;

    // The base quantity from the packs, then the grid rebuilt.
    void CalcolaQtaVuoti(GridLine& line);
    // The same on the current line, its lot chosen again first where the kind does.
    void CalcolaQtaVuoti();
    void PreparaLinePerGestioneVuoti(GridLine& line);
    void PreparaLinePerGestioneVuoti();
    // The pallets from the packs.
    void DoQuantity(GridLine& line);
    // The packs from the pallets, then the quantity (or the grid rebuilt).
    void DoNrPedane(GridLine& line);
    // A pallet unit chosen: one pallet, or as many as the packs fill.
    void DoCodicePedana(GridLine& line);
    void DoItem(GridLine& line);
    // With `fromValueChange` the user changed the price: the typical price may be asked.
    void DoUnitValue(GridLine& line, bool fromValueChange);
    void CaricaDatiAccisa(GridLine& line);
    // Every line's values and excise again; with `fromSource` the lines first take the excise
    // of the lines they were made from.
    void RicalcolaAccisa(bool fromSource);
    // Every line the program gave its item's excise takes it again as a line entered now would,
    // the item's as it stands (nothing without excise data): a save leaves the document as
    // entering it then would. A line carried from another document keeps what it carried, and
    // a column a person typed (LineExciseActs) keeps the person's value.
    void ReloadItemExcise();
    // In the save's transaction: what persons typed on the lines' excise is recorded.
    void RecordExciseActs();
    // In the deletion's transaction: the lines go, and what was typed on them.
    void ForgetExciseActs();
    // The document was saved or left: nothing typed on it waits for a save.
    void ExciseActsDone() { m_ExciseActs.Clear(); }
    // The document's totals again; within an edit's handler, once as the handler ends.
    void RefreshTotals();

    // Handlers of the line controls and commands.
    void OnItemChanged();
    // `typed`: the quantity itself was typed, not its unit or its packs, whose change replaces
    // the quantity as it should.
    void OnQuantityChanged(bool typed = false);
    // The purchase lines' warning as well: a quantity typed on a line whose packs stay automatic
    // does not stay, and the user is told.
    static void WarnOfTypedQuantityReplaced(CAbstractFormDoc* document, const GridLine& line,
                                            double typed);
    void OnUnitValueChanged();
    void OnDiscountChanged();
    void OnCodicePedanaChanged();
    void OnNrPedaneChanged();
    void OnPedaneAutoChanged();
    // The customer's typical price (or discount) of the current line's item, asked before it
    // is written.
    void AskTypicalPrice(bool price);

private:
    // The current line's number as the user counts them (from 1).
    int CurrentRow() const;
    bool QuantityFollowsPacks(const GridLine& line) const;
    // False, the line named in the document's messages, for a line whose quantity follows its
    // packs and that counts fewer than one.
    bool CountsItsPacks(const GridLine& line, int row) const;
    // The grid rebuilt after a change of `line`.
    void Rebuild(const GridLine& line);
    void BaseQuantity(GridLine& line);
    // The packs the line's quantity makes, where the parameters keep the pallets' weights.
    void PacksFromQuantity(GridLine& line);
    void PrepareLine(GridLine& line);
    bool IsLotManaged(const GridLine& line) const;
    void ChooseLotAgain(GridLine& line);
    // The excise amount of the line as its price list says, profitability on the price with
    // excise.
    void ApplyExcise(GridLine& line);
    // The line's profit on `price`, where the line keeps one.
    void Profit(GridLine& line, DataMon& price);
    void NotifyPallets(unsigned targetId);
    void PostToView(UINT command);
    SqlConnection* Connection() const;
    // Every line of the document, and the table that stores them.
    std::vector<GridLine> AllLines() const;
    std::string LinesTable() const;
    // Runs an edit's handler, whose steps may each recalculate the line: the document's
    // totals are summed once, after the last.
    template <class Handler>
    void WithTotalsOnce(const Handler& handler);

    CDGrigliaVuoti& m_Grid;
    const GridLineKind& m_Kind;
    GridLineDocument& m_Document;
    int m_nTotalsDeferred = 0;
    bool m_bTotalsDue = false;
    // A sales line keeps its SubId whatever lines go before it.
    LineExciseActs m_ExciseActs{"SubId"};
};

}  // namespace hubparts
