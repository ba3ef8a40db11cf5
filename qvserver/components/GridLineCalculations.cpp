#include "qvserver/components/GridLineCalculations.h"

#include <cmath>
#include <optional>

#include "erp/core/HostEnums.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TUItemCustomers.h"
#include "erp/sales/CCurrencyDoc.h"
#include "erp/sales/CInvoiceDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineDocument.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/components/LineColumns.h"
#include "qvserver/components/LineProfitability.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlReadSnapshot.h"
#include "tboledb/SqlRecord.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

namespace hubparts {

using hubtables::TCalicoreDefault;

namespace {
constexpr const char* kAskTypicalPrice = "Vuoi Sostituire il prezzo Tipico Cliente/Articolo?";
constexpr const char* kAskTypicalDiscount = "Vuoi Sostituire lo sconto Tipico Cliente/Articolo?";
constexpr const char* kLotRecalculation =
    "Elaborazione non consentita.\nPer gestire il ricalcolo lotti cancellare e reinserire la "
    "riga corrente come ultima riga del corpo documento";

constexpr const char* kNoPacks =
    "Riga %d, colonna Packs: %g colli; la quantità della riga segue i colli, che sono almeno 1 "
    "(togliere i colli automatici per digitare la quantità)";

bool IsGoodsLine(const GridLine& line) {
    return static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods;
}

// A line made from another document's line (a note's on an invoice, an order's on its note):
// it carries that line's excise.
bool IsCarried(const GridLine& line) {
    if (line.refDocId && !line.refDocId->IsEmpty()) return true;
    if (const auto* sale = dynamic_cast<const erp::TSaleDocDetail*>(line.record))
        return !sale->SaleOrdId.IsEmpty();
    // An order's line loaded from a quotation's.
    const auto* ordered = dynamic_cast<const erp::TSaleOrdDetails*>(line.record);
    return ordered && !ordered->CustQuotaId.IsEmpty();
}

}  // namespace

GridLineCalculations::GridLineCalculations(CDGrigliaVuoti& grid, const GridLineKind& kind,
                                           GridLineDocument& document)
    : m_Grid(grid), m_Kind(kind), m_Document(document) {}

bool GridLineCalculations::CurrentLine(GridLine& line) const {
    const DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    return lines && m_Document.LineOf(lines->GetCurrentRow(), line);
}

bool GridLineCalculations::TakesTypedValue(const DataObj* typed) {
    m_ExciseActs.Typed(AllLines(), typed);
    GridLine line;
    if (!CurrentLine(line)) return true;
    if (typed == line.packs && !CountsItsPacks(line, CurrentRow())) return false;
    return LineQuantities(m_Grid.GetServerDocument()).TakesTypedPallets(line, typed);
}

int GridLineCalculations::CurrentRow() const {
    const DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    return lines ? lines->GetCurrentRowIdx() + 1 : 0;
}

// The quantity follows the packs where the base quantity is derived from them (BaseQuantity).
bool GridLineCalculations::QuantityFollowsPacks(const GridLine& line) const {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!params || !line.extras || !*line.extras->packsAuto || !IsGoodsLine(line)) return false;
    return params->PacksUoMMoviment || (m_Kind.baseQuantityWithPallets && params->PalletManagement);
}

// A quantity that follows no pack would be one case's worth with no crate charged for it. A
// line in no packs unit counts no cases: its quantity is its own.
bool GridLineCalculations::CountsItsPacks(const GridLine& line, int row) const {
    // A return on sale takes its packs back: negative, but still whole cases.
    if (!m_Kind.countsAtLeastOnePack || !line.packs || std::fabs(*line.packs) >= 1 ||
        !line.packsUoM || line.packsUoM->IsEmpty() || !QuantityFollowsPacks(line))
        return true;
    m_Grid.GetServerDocument()->GetMessages()->Add(
        cwsprintf(kNoPacks, row, static_cast<double>(*line.packs)), CDiagnostic::TYPE_ERROR);
    return false;
}

bool GridLineCalculations::LinesCountTheirPacks() const {
    const DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        GridLine line;
        if (m_Document.LineOf(lines->GetRow(i), line) && !CountsItsPacks(line, i + 1)) return false;
    }
    return true;
}

void GridLineCalculations::Rebuild(const GridLine& line) {
    m_Grid.m_bRigheGenerate = m_Grid.RebuildForLine(line.record);
}

void GridLineCalculations::RefreshTotals() {
    erp::CInvoiceDoc* document = m_Document.GetInvoiceDoc();
    if (!document) return;
    // The grid's handlers change the current line; one that changed another line has had it
    // calculated, which the document notes, and the totals are then added up in full.
    const DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    document->InvalidateLineCalculations(lines ? lines->GetCurrentRow() : nullptr);
    if (m_nTotalsDeferred > 0) {
        m_bTotalsDue = true;
        return;
    }
    document->UpdateLineCalculations(lines ? lines->GetCurrentRow() : nullptr);
}

template <class Handler>
void GridLineCalculations::WithTotalsOnce(const Handler& handler) {
    ++m_nTotalsDeferred;
    try {
        handler();
    } catch (...) {
        // The totals stay marked as out of date: the next calculation sums them.
        --m_nTotalsDeferred;
        throw;
    }
    if (--m_nTotalsDeferred > 0 || !m_bTotalsDue) return;
    m_bTotalsDue = false;
    RefreshTotals();
}

SqlConnection* GridLineCalculations::Connection() const {
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    return document && document->GetTBContext() ? document->GetTBContext()->GetConnection()
                                                : nullptr;
}

void GridLineCalculations::PostToView(UINT command) {
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    // A document without a window asks nobody.
    if (CAbstractFormView* view = document ? document->GetFirstView() : nullptr)
        AfxPostCommand(view, command);
}

// Quantities, packs and pallets.

void GridLineCalculations::BaseQuantity(GridLine& line) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!params) return;
    if (!params->PacksUoMMoviment && !(m_Kind.baseQuantityWithPallets && params->PalletManagement))
        return;
    const DataInt packs(WholePacks(*line.packs));
    m_Grid.DoBaseQuantity(*line.item, *line.packsUoM, packs, *line.uom, *line.qty,
                          line.extras && *line.extras->packsAuto ? 1 : 0);
    m_Document.RecalculateLine(line);
    RefreshTotals();
}

void GridLineCalculations::CalcolaQtaVuoti(GridLine& line) {
    BaseQuantity(line);
    Rebuild(line);
}

void GridLineCalculations::CalcolaQtaVuoti() {
    GridLine line;
    if (!CurrentLine(line)) return;
    const TCalicoreDefault* params = m_Grid.GetParameters();
    // A line without a lot has none to choose again: its item is not looked up.
    if (m_Kind.recalculatesLot && params &&
        (params->PacksUoMMoviment || params->PalletManagement) && line.lot &&
        !line.lot->IsEmpty() && IsLotManaged(line))
        ChooseLotAgain(line);
    CalcolaQtaVuoti(line);
}

bool GridLineCalculations::IsLotManaged(const GridLine& line) const {
    if (!line.lot || !IsGoodsLine(line)) return false;
    const EmptiesLookups::Goods& goods = m_Grid.FreshLookups().FindGoods(*line.item);
    return goods.found && goods.lotManaged;
}

// A quantity derived again changes what the line's lot must hold: the lot is chosen again,
// which only the last line may do; any other line keeps its lot and the user is told how.
void GridLineCalculations::ChooseLotAgain(GridLine& line) {
    const DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    const bool last =
        lines && lines->GetSize() > 0 && lines->GetRow(lines->GetSize() - 1) == line.record;
    if (line.lot->IsEmpty() || last) {
        line.lot->Clear();
        return;
    }
    AfxTBMessageBox(kLotRecalculation);
}

void GridLineCalculations::PrepareLine(GridLine& line) {
    DataInt packs(WholePacks(*line.packs));
    m_Grid.PreparaLinePerGestioneVuoti(*line.lineType, *line.item, *line.qty, packs,
                                       *line.packsUoM);
    *line.packs = static_cast<int>(packs);
}

void GridLineCalculations::PreparaLinePerGestioneVuoti(GridLine& line) {
    PrepareLine(line);
    CalcolaQtaVuoti(line);
}

void GridLineCalculations::PreparaLinePerGestioneVuoti() {
    GridLine line;
    if (!CurrentLine(line)) return;
    PrepareLine(line);
    CalcolaQtaVuoti();
}

void GridLineCalculations::DoQuantity(GridLine& line) {
    if (!line.extras) return;
    const DataInt packs(WholePacks(*line.packs));
    m_Grid.DoQuantity(*line.item, packs, *line.extras->pallet, *line.extras->palletAuto,
                      *line.extras->palletNo);
}

void GridLineCalculations::DoNrPedane(GridLine& line) {
    if (!line.extras) return;
    // The host keeps packs as a quantity: the line takes them before its quantity follows.
    DataInt packs(WholePacks(*line.packs));
    if (LineQuantities(m_Grid.GetServerDocument())
            .DoNrPedane(*line.item, *line.extras->pallet, *line.extras->palletAuto,
                        *line.extras->palletNo, packs) &&
        WholePacks(*line.packs) != static_cast<int>(packs)) {
        *line.packs = static_cast<int>(packs);
        CalcolaQtaVuoti(line);
    } else {
        Rebuild(line);
    }
}

void GridLineCalculations::DoCodicePedana(GridLine& line) {
    if (!line.extras) return;
    const GridLineExtras& extras = *line.extras;
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    erp::TRItemsComparableUoM units(document);
    if (units.FindRecord(*line.item, *extras.pallet) != TableReader::FOUND) {
        *extras.palletNo = 0.0;
        DoNrPedane(line);
        return;
    }
    const double packsPerPallet = units.GetRecord()->PacksQty;
    DataStr container;
    m_Grid.ContainerOfUoM(*line.item, *extras.pallet, container);
    if (!m_Grid.IsContainerOrBill(container)) {
        CCmdTarget* target = document->GetMasterFrame();
        AfxPostCommand(target ? target : document, ID_PEDANE_MESSAGE);
    } else {
        *extras.palletNo = LineQuantities::PalletsOfChosenUnit(WholePacks(*line.packs),
                                                               *extras.palletAuto, packsPerPallet);
    }
    DoNrPedane(line);
    m_Document.RecalculateLine(line);
    PacksFromQuantity(line);
    if (m_Kind.updatesWeights) m_Document.UpdateWeights(line, true);
    RefreshTotals();
}

// With the pallets' weights kept, a goods line counts the packs its quantity makes in whatever
// unit it is typed, on every sales-side document alike: its pallets, its crates and its weights
// then count them, and an order or a quotation counts what the note delivering it will.
void GridLineCalculations::PacksFromQuantity(GridLine& line) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!params || !params->IsPalletWeight || !line.extras || !IsGoodsLine(line)) return;
    DataInt packs(WholePacks(*line.packs));
    m_Grid.CalculatePesiVolumi(*line.item, *line.uom, *line.qty, *line.extras->pallet, packs);
    *line.packs = static_cast<int>(packs);
}

// The item, its excise and the line's price.

void GridLineCalculations::Profit(GridLine& line, DataMon& price) {
    const GridLineExtras& extras = *line.extras;
    if (extras.absProfit && extras.percProfit)
        // The line's price is one of its unit: the cost is compared in that unit.
        LineProfitability(m_Grid.GetServerDocument(), m_Grid.GetParameters())
            .Calculate(*line.item, price, *extras.absProfit, *extras.percProfit, *line.uom);
}

void GridLineCalculations::DoItem(GridLine& line) {
    if (!line.extras) return;
    PreparaLinePerGestioneVuoti();
    const GridLineExtras& extras = *line.extras;
    m_Grid.DoItem(*line.item, *extras.inlandDuty, *extras.markState, *extras.conai,
                  *extras.transport, *extras.pallet, *extras.palletNo, *extras.palletAuto);
    DoUnitValue(line, false);
}

void GridLineCalculations::ApplyExcise(GridLine& line) {
    erp::CInvoiceDoc* document = m_Document.GetInvoiceDoc();
    if (!document || !line.extras) return;
    const GridLineExtras& extras = *line.extras;
    const DataInt packs(WholePacks(*line.packs));
    const DataMon amount = m_Grid.DoCalcoloAccisa(
        *line.item, m_Document.HeaderPriceList(), *line.lineType, packs, *line.qty, *line.unitValue,
        *line.discountFormula, *line.uom, *extras.netGoods, *line.netPrice, *extras.priceWithExcise,
        *extras.inlandDuty, *extras.markState, *extras.transport, *extras.conai);
    Profit(line, *extras.priceWithExcise);
    *line.amount = erp::CCurrencyDoc::RoundOff(amount);
    // A line with two amounts carries the amount with excise in both.
    if (line.totalAmount) *line.totalAmount = *line.amount;
    if (m_Kind.storesExcisedLine) line.record->SetStorable(true);
    document->UpdateLineCalculations(line.record);
}

void GridLineCalculations::DoUnitValue(GridLine& line, bool fromValueChange) {
    erp::CInvoiceDoc* document = m_Document.GetInvoiceDoc();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!line.extras || !document || !params) return;
    document->CalculateValues(line.record);
    Profit(line, *line.netPrice);
    if (fromValueChange && m_Kind.asksTypicalPrice && params->IsStandardPrice)
        PostToView(ID_CONTROLLO_PREZZO);
    PacksFromQuantity(line);
    if (m_Kind.updatesWeights) m_Document.UpdateWeights(line, false);
    if (params->IsInlandDuty && m_Grid.HasExcise(*line.item)) ApplyExcise(line);
}

void GridLineCalculations::CaricaDatiAccisa(GridLine& line) {
    if (!line.extras || !IsExciseLine(*line.lineType)) return;
    const GridLineExtras& extras = *line.extras;
    cratestables::TRAccisaArticolo reader(m_Grid.GetServerDocument());
    if (reader.FindRecord(*line.item) != TableReader::FOUND) {
        for (DataMon* column :
             {extras.inlandDuty, extras.markState, extras.conai, extras.transport})
            *column = 0.0;
        return;
    }
    const cratestables::TAccisaArticolo& excise = *reader.GetRecord();
    const bool keep = m_Kind.keepsTypedExcise;
    const auto fill = [keep](DataMon& column, const DataMon& value) {
        if (!keep || column.IsEmpty()) column = value;
    };
    fill(*extras.inlandDuty, excise.InlandDutyAmount);
    fill(*extras.markState, excise.MarkState);
    fill(*extras.conai, excise.Conai);
    fill(*extras.transport, excise.Transport);
}

void GridLineCalculations::RicalcolaAccisa(bool fromSource) {
    erp::CInvoiceDoc* document = m_Document.GetInvoiceDoc();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    if (!document || !params || !lines) return;
    lines->Reload(false);
    for (int i = 0; i < lines->GetSize(); ++i) {
        GridLine line;
        if (!m_Document.LineOf(lines->GetRow(i), line) || !line.extras ||
            !IsExciseLine(*line.lineType))
            continue;
        document->CalculateValues(line.record);
        Profit(line, *line.netPrice);
        if (!params->IsInlandDuty || !m_Grid.HasExcise(*line.item)) continue;
        if (fromSource) m_Document.CopyExciseFromSource(line);
        ApplyExcise(line);
    }
}

void GridLineCalculations::ReloadItemExcise() {
    DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    SqlConnection* company = Connection();
    if (!lines || !company) return;
    m_ExciseActs.Gather(*company, AllLines());
    // Read in the save's transaction, as the item stands now.
    LineQuantities excise(m_Grid.GetServerDocument());
    for (int i = 0; i < lines->GetSize(); ++i) {
        GridLine line;
        if (!m_Document.LineOf(lines->GetRow(i), line) || !line.extras ||
            !IsExciseLine(*line.lineType) || IsCarried(line))
            continue;
        m_ExciseActs.TakeItemExcise(excise, line);
    }
}

void GridLineCalculations::RecordExciseActs() {
    if (SqlConnection* company = Connection())
        m_ExciseActs.Record(*company, AllLines(), LinesTable(),
                            static_cast<long long>(static_cast<long>(m_Grid.RitornaDocument_Id())));
}

void GridLineCalculations::ForgetExciseActs() {
    if (SqlConnection* company = Connection())
        LineExciseActs::Forget(
            *company, LinesTable(),
            static_cast<long long>(static_cast<long>(m_Grid.RitornaDocument_Id())));
}

std::vector<GridLine> GridLineCalculations::AllLines() const {
    std::vector<GridLine> all;
    const DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        GridLine line;
        if (m_Document.LineOf(lines->GetRow(i), line)) all.push_back(line);
    }
    return all;
}

std::string GridLineCalculations::LinesTable() const {
    const DBTSlaveBuffered* lines = m_Document.GetLinesDBT();
    const SqlRecord* prototype = lines ? lines->GetRecord() : nullptr;
    return prototype ? prototype->GetTableName() : std::string();
}

// Handlers.

// The item's excise is loaded again by DoItem: loading it first only matters to a grid whose
// parameters manage the duty.
void GridLineCalculations::OnItemChanged() {
    GridLine line;
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!params || !CurrentLine(line)) return;
    // An item not looked up yet is read table after table: on one snapshot, SQLite's locks
    // are taken once for all of them.
    std::optional<SqlReadSnapshot> reads;
    if (!m_Grid.Lookups().KnowsItem(*line.item)) reads.emplace(Connection());
    // Another program's commits asked for, whatever the line reads: its unit and quantity then
    // trust what this command found.
    m_Grid.MasterData();
    WithTotalsOnce([&] {
        m_Grid.DefaultPallet(*line.item, line.extras ? line.extras->pallet : nullptr);
        if (params->IsInlandDuty) CaricaDatiAccisa(line);
        CalcolaQtaVuoti();
        DoItem(line);
    });
    m_Grid.TypedItem().ItemTyped(line.record);
}

void GridLineCalculations::OnQuantityChanged(bool typed) {
    GridLine line;
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!params || !CurrentLine(line)) return;
    const TypedItemLine::Edit edit(m_Grid.TypedItem(), line.record);
    const double typedQty = *line.qty;
    WithTotalsOnce([&] {
        if (params->PalletManagement) DoQuantity(line);
        CalcolaQtaVuoti();
        const int packs = WholePacks(*line.packs);
        DoUnitValue(line, false);
        // Counted by their pallet, the packs follow the quantity only in DoUnitValue: the
        // pallets and the empties then count the new packs, whatever unit the quantity is in.
        if (WholePacks(*line.packs) == packs) return;
        if (params->PalletManagement) DoQuantity(line);
        CalcolaQtaVuoti();
    });
    if (typed) WarnOfTypedQuantityReplaced(m_Grid.GetServerDocument(), line, typedQty);
}

// While a line's packs are automatic its quantity is its packs': a quantity typed on it does
// not stay, and the user is told what to type instead.
void GridLineCalculations::WarnOfTypedQuantityReplaced(CAbstractFormDoc* document,
                                                       const GridLine& line, double typed) {
    if (!document || !line.extras || !*line.extras->packsAuto) return;
    if (std::fabs(typed - static_cast<double>(*line.qty)) < 1e-9) return;
    document->GetMessages()->Add(
        cwsprintf(_TB("Riga %d: la quantità %g digitata è sostituita da %g, la quantità dei "
                      "colli (NrColliAuto). Per una quantità propria togliere prima NrColliAuto; "
                      "altrimenti digitare i colli (Packs).")
                      .c_str(),
                  line.line ? static_cast<int>(*line.line) : 0, typed,
                  static_cast<double>(*line.qty)),
        CDiagnostic::TYPE_WARNING);
}

void GridLineCalculations::OnUnitValueChanged() {
    GridLine line;
    if (CurrentLine(line)) DoUnitValue(line, true);
}

void GridLineCalculations::OnDiscountChanged() {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (m_Kind.asksTypicalPrice && params && params->IsStandardPrice)
        PostToView(ID_CONTROLLO_DISCOUNT);
    GridLine line;
    if (CurrentLine(line)) DoUnitValue(line, false);
}

void GridLineCalculations::NotifyPallets(unsigned targetId) {
    m_Grid.NotifyPalletsChanged(static_cast<int>(m_Kind.tabManagerId),
                                static_cast<int>(m_Kind.bodyEditId), static_cast<int>(targetId));
}

void GridLineCalculations::OnCodicePedanaChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DoCodicePedana(line);
    NotifyPallets(m_Kind.quantityControlId);
}

void GridLineCalculations::OnNrPedaneChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DoNrPedane(line);
    DoUnitValue(line, false);
    NotifyPallets(m_Kind.quantityControlId);
}

void GridLineCalculations::OnPedaneAutoChanged() {
    GridLine line;
    if (!CurrentLine(line) || !line.extras || !*line.extras->palletAuto) return;
    NotifyPallets(IDC_LINE_PALLET_NO);
}

void GridLineCalculations::AskTypicalPrice(bool price) {
    GridLine line;
    if (!CurrentLine(line)) return;
    const DataStr customer = m_Grid.RitornaCustomer();
    if (line.item->IsEmpty() || customer.IsEmpty()) return;
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    DataMon typicalPrice = *line.unitValue;
    if (price) {
        erp::TRItemsComparableUoM units(document);
        if (units.FindRecord(*line.item, *line.uom) == TableReader::FOUND) {
            const erp::TItemsComparableUoM& unit = *units.GetRecord();
            const double per = unit.ComparableQty.IsEmpty() ? 1.0 : unit.ComparableQty.GetValue();
            const double factor = unit.BaseUoMQty / per;
            if (factor > 0) typicalPrice = *line.unitValue / factor;
        }
    }
    // Asked before anything is locked: the answer may take its time.
    {
        erp::TUItemCustomers reader(document);
        if (reader.FindRecord(customer, *line.item, false) == TableReader::FOUND) {
            const erp::TItemCustomers& stored = *reader.GetRecord();
            const bool same = price ? std::fabs(stored.Price - typicalPrice) < DataMon::Epsilon
                                    : stored.DiscountFormula == *line.discountFormula;
            if (same) return;
        }
    }
    if (AfxTBMessageBox(price ? kAskTypicalPrice : kAskTypicalDiscount, MB_YESNO) != IDYES) return;

    CTransactionScope transaction(*document->GetTBContext());
    if (!transaction.IsOpen()) {
        document->Message(kNoTransaction);
        return;
    }
    erp::TUItemCustomers updater(document);
    if (updater.FindRecord(customer, *line.item, true) != TableReader::FOUND) {
        updater.GetRecord()->Item = *line.item;
        updater.GetRecord()->Customer = customer;
    }
    if (price)
        updater.GetRecord()->Price = typicalPrice;
    else
        updater.GetRecord()->DiscountFormula = *line.discountFormula;
    if (updater.UpdateRecord()) transaction.Commit();
}

}  // namespace hubparts
