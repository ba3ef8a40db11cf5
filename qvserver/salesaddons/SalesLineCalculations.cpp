/*
 * Presents a sales document to the line calculations that the grids share. A typed detail line is
 * wrapped in a GridLine view and handed to m_Shared, which comes back through the GridLineDocument
 * overrides for the lines, the price list, the recalculation, the weights and the excise. What
 * depends on sales-only fields is done here: the deposit line's description and a return's
 * invoicing flag. Document, header and parameters are asked of the grid on each call and may be
 * missing, in which case most steps leave the data as it stands.
 */
#include "qvserver/salesaddons/SalesLineCalculations.h"

#include "erp/core/HostEnums.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/sales/CDSaleDocShipping.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TRSaleOrdDetails.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubsaleshooks {

using hubparts::GridLine;
using hubtables::TCalicoreDefault;
using hubtables::TSaleDocDetailAddOn;

// m_Grid is declared before m_Shared in the class, so it is bound already when *this is handed to
// the shared calculations. Keep that order of declaration.
SalesLineCalculations::SalesLineCalculations(CDSalesGrigliaVuoti& grid)
    : m_Grid(grid), m_Shared(grid, hubparts::SaleDocLineKind(), *this) {}

// The sales document as the shared calculations see it.

erp::CInvoiceDoc* SalesLineCalculations::GetInvoiceDoc() const {
    return m_Grid.GetSaleDoc();
}

DBTSlaveBuffered* SalesLineCalculations::GetLinesDBT() const {
    return m_Grid.GetLinesDBT();
}

// The view refers back to the line's record and columns, so what a calculation writes through it
// lands in the line itself. For a null line the view is left untouched and must not be used.
bool SalesLineCalculations::ViewOf(erp::TSaleDocDetail* line, GridLine& view) const {
    if (!line) return false;
    view = hubparts::MakeGridLine(*line, line->SaleDocId, m_Grid.AddOnOf(line));
    return true;
}

// A null record, or one that is no sales detail line, casts to null and is answered with false.
bool SalesLineCalculations::LineOf(SqlRecord* record, GridLine& line) const {
    return ViewOf(dynamic_cast<erp::TSaleDocDetail*>(record), line);
}

DataStr SalesLineCalculations::HeaderPriceList() const {
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    return header ? header->PriceList : DataStr();
}

// Recalculates the one line and leaves the document's totals to the caller; ReCalculateLine, for
// one, refreshes them itself.
void SalesLineCalculations::RecalculateLine(erp::TSaleDocDetail* line) {
    if (erp::DSaleDoc* document = m_Grid.GetSaleDoc()) document->CalculateLine(line);
}

// The line's values alone: the shared calculations refresh the document's totals right after.
void SalesLineCalculations::RecalculateLine(GridLine& line) {
    // The qualified name runs the base class's version; an unqualified call would come back into
    // this override without end.
    GridLineDocument::RecalculateLine(line);
}

// A goods line's weights and volume (with IsPalletWeight on, its packs counted already by the
// shared calculations), and the document's goods totals, through the host's shipping client
// document. Without IsPalletWeight only the totals, and those only when `totalsAlways`.
void SalesLineCalculations::UpdateWeights(GridLine& view, bool totalsAlways) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    // Nothing to do, as on every line typed without weights kept: nothing looked for.
    if (!params || (!params->IsPalletWeight && !totalsAlways)) return;
    // Looked up on each call, since the shipping client document need not be attached; without it
    // neither weights nor totals are touched.
    auto* shipping = dynamic_cast<erp::CDSaleDocShipping*>(
        m_Grid.m_pServerDocument->GetClientDoc(RUNTIME_CLASS(erp::CDSaleDocShipping)));
    auto* line = dynamic_cast<erp::TSaleDocDetail*>(view.record);
    // Any line that is not a goods line stops here, even with totalsAlways set.
    if (!shipping || !line || !view.extras ||
        line->LineType.GetValue() != erp::enums::SaleLineGoods)
        return;
    // The line comes before the totals, so that the totals are taken with its new weights and
    // volume.
    if (params->IsPalletWeight) shipping->CalculatePesiVolumi(*line);
    shipping->CalculateTotalsGoods();
}

namespace {
// Writes through the view's pointers, so the caller must have checked view.extras first. Taking
// the common add-on base lets sales lines and order lines share the one copy.
void CopySaleLineExcise(const hubtables::TSaleLineAddOn& from, GridLine& view) {
    *view.extras->inlandDuty = from.InlandDuty;
    *view.extras->markState = from.MarkState;
    *view.extras->conai = from.Conai;
    *view.extras->transport = from.Transport;
}
}  // namespace

// A line copied from another sales document takes that line's excise; one that delivers a
// sale-order line, and comes from no sales document, the order line's.
void SalesLineCalculations::CopyExciseFromSource(GridLine& view) {
    // Without the add-on's columns there is nowhere to copy the excise to.
    if (!view.extras) return;
    const auto* line = dynamic_cast<const erp::TSaleDocDetail*>(view.record);
    if (view.refDocId->IsEmpty() && line && !line->SaleOrdId.IsEmpty()) {
        erp::TRSaleOrdDetails reader(m_Grid.m_pServerDocument);
        if (reader.FindRecord(line->SaleOrdId, line->SaleOrdLine) != TableReader::FOUND) return;
        if (const auto* from = AddOnFieldsOf<hubtables::TSaleOrdDetailsAddOn>(reader.GetRecord()))
            CopySaleLineExcise(*from, view);
        return;
    }
    if (view.refDocId->IsEmpty()) return;
    // The record is the table's row buffer: the query fills it, and the add-on is read from it
    // below. It is declared before the table so that it outlives it.
    erp::TSaleDocDetail source;
    SqlTable table(&source, m_Grid.m_pServerDocument
                                ? m_Grid.m_pServerDocument->GetReadOnlySqlSession()
                                : nullptr);
    table.SelectAll();
    table.AddFilterParam(source.SaleDocId, "P1");
    table.AddFilterParam(source.Line, "P2");
    table.Open();
    table.SetParamValue("P1", *view.refDocId);
    table.SetParamValue("P2", *view.refLine);
    table.Query();
    const TSaleDocDetailAddOn* from = m_Grid.AddOnOf(&source);
    // No such source line, or one without add-on columns: the line keeps the excise it has.
    if (table.IsEOF() || !from) return;
    CopySaleLineExcise(*from, view);
}

// The members the grid hands over to.

void SalesLineCalculations::CalcolaQtaVuoti(erp::TSaleDocDetail* line, int /*detailFlag*/) {
    // A null line still rebuilds the automatic rows, and the result is kept in the grid's
    // m_bRigheGenerate.
    GridLine view;
    if (ViewOf(line, view))
        m_Shared.CalcolaQtaVuoti(view);
    else
        m_Grid.m_bRigheGenerate = m_Grid.GeneraRigheVuoti();
}

// Here and in the typed-line members that follow, a null line does nothing; only CalcolaQtaVuoti
// gives it a meaning.
void SalesLineCalculations::PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line) {
    GridLine view;
    if (ViewOf(line, view)) m_Shared.PreparaLinePerGestioneVuoti(view);
}

void SalesLineCalculations::DoQuantity(erp::TSaleDocDetail* line) {
    GridLine view;
    if (ViewOf(line, view)) m_Shared.DoQuantity(view);
}

void SalesLineCalculations::DoNrPedane(erp::TSaleDocDetail* line) {
    GridLine view;
    if (ViewOf(line, view)) m_Shared.DoNrPedane(view);
}

void SalesLineCalculations::DoCodicePedana(erp::TSaleDocDetail* line) {
    GridLine view;
    if (ViewOf(line, view)) m_Shared.DoCodicePedana(view);
}

void SalesLineCalculations::DoItem(erp::TSaleDocDetail* line) {
    GridLine view;
    if (ViewOf(line, view)) m_Shared.DoItem(view);
}

void SalesLineCalculations::DoUnitValue(erp::TSaleDocDetail* line, int fromValueChange) {
    GridLine view;
    if (ViewOf(line, view)) m_Shared.DoUnitValue(view, fromValueChange != 0);
}

void SalesLineCalculations::CaricaDatiAccisa(erp::TSaleDocDetail* line) {
    GridLine view;
    if (ViewOf(line, view)) m_Shared.CaricaDatiAccisa(view);
}

// Goes over the document's lines and recalculates those that IsExciseLine accepts, skipping empty
// places in the list.
void SalesLineCalculations::ReCalculateLine() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !hubparts::IsExciseLine(line->LineType)) continue;
        RecalculateLine(line);
        // Refreshed after each recalculated line, so a document without excise lines keeps its
        // totals untouched.
        RefreshTotals();
    }
}

// What only sales documents do.

void SalesLineCalculations::OnItemChanged() {
    erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    // The description is put back before the shared handling runs, so that handling already finds
    // the item's own text.
    if (line && m_Grid.GetParameters() && IsDepositItem(line->Item)) RestoreFromItem(*line);
    m_Shared.OnItemChanged();
}

// Sets the flag only on a new return from a customer; an existing return keeps the value it was
// saved with. A null reason clears the flag.
void SalesLineCalculations::DoEntryReasonHeadData(const erp::TInventoryReasons* reason) {
    erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!header || m_Grid.m_pServerDocument->GetFormMode() != CUiDocument::NEW ||
        header->DocumentType.GetValue() != erp::enums::SaleDocReturnFromCustomer)
        return;
    header->ToBeInvoiced = reason && reason->Invoiceable;
}

// The reason as the header names it now; none when it names none or one not stored.
void SalesLineCalculations::ApplyHeaderReason() {
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!header) return;
    erp::TRInventoryReasons reasons(m_Grid.m_pServerDocument);
    // The reader owns the record passed on below, so the record is used while the reader is still
    // in scope.
    const bool found = !header->InventoryReason.IsEmpty() &&
                       reasons.FindRecord(header->InventoryReason) == TableReader::FOUND;
    DoEntryReasonHeadData(found ? reasons.GetRecord() : nullptr);
}

void SalesLineCalculations::OnInvRsnChanged() {
    // DoEntryReasonHeadData checks the document type as well; asking here spares other documents
    // the read of the reason.
    if (!m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer))) return;
    ApplyHeaderReason();
}

bool SalesLineCalculations::IsDepositItem(const DataStr& item) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    // An unset deposit item matches nothing; without that check, lines that have no item yet would
    // pass for deposit lines.
    return params && !params->DepositItem.IsEmpty() && item == params->DepositItem;
}

// The deposit line shows its item's own description, whatever the host derived for the line
// from the customer or the price list.
void SalesLineCalculations::RestoreFromItem(erp::TSaleDocDetail& line) {
    erp::TRItems items(m_Grid.m_pServerDocument);
    // An item that is not stored leaves the line's description alone.
    if (items.FindRecord(line.Item) == TableReader::FOUND)
        line.Description = items.GetRecord()->Description;
}

// Only descriptions change here, so neither the lines nor the totals are recalculated.
void SalesLineCalculations::RefreshRows() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (line && IsDepositItem(line->Item)) RestoreFromItem(*line);
    }
}

}  // namespace hubsaleshooks
