/*
 * Reacts to edits on the lines of a purchase document: works out quantity, packs, pallets, unit
 * value and excise, then has the grid of empties rebuilt. The handlers at the end fetch the
 * current line and do nothing when there is none, then call the calculations above them, which
 * write through the line's pointers straight into the record. Differences between document types
 * come in as flags of m_Kind and as calls to m_Document, so a change here reaches all the types
 * that share it. Order matters: the empties are rebuilt from a line, so its quantities have to be
 * settled first. The excise acts are a separate path: typed values are noted, gathered, then
 * recorded or forgotten under the document's id.
 */
#include "vodezazeduvaz/purchasesaddons/PurchaseLineCalculations.h"

#include "erp/core/HostEnums.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/GridLineCalculations.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/components/PalletsNotice.h"
#include "qvserver/components/TypedItemLine.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tboledb/SqlRecord.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExcisePricing.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseLineDocument.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

using hubparts::GridLine;

PurchaseLineCalculations::PurchaseLineCalculations(CDGrigliaVuotiAcq& grid,
                                                   const hubparts::GridLineKind& kind,
                                                   PurchaseLineDocument& document)
    : m_Grid(grid), m_Kind(kind), m_Document(document) {}

// The result overwrites m_bRigheGenerate each time, so the flag tells only about the latest
// rebuild.
void PurchaseLineCalculations::Rebuild(const GridLine& line) {
    m_Grid.m_bRigheGenerate = m_Document.RebuildAfterLine(line.record);
}

// Fills in a missing unit only: a unit already on the line is kept, and the line stays without one
// when the item is empty or no base unit is found.
void PurchaseLineCalculations::TakeBaseUnit(GridLine& line) {
    if (!line.uom || !line.item || !line.uom->IsEmpty() || line.item->IsEmpty()) return;
    DataStr base;
    if (m_Grid.MasterData().FindBaseUoM(*line.item, base)) *line.uom = base;
}

void PurchaseLineCalculations::RefreshView() {
    if (CAbstractFormDoc* document = m_Grid.GetServerDocument()) document->UpdateDataView();
}

// Quantities, packs and pallets.

void PurchaseLineCalculations::CalcolaQtaVuoti(GridLine& line) {
    // Without parameters or a server document nothing is touched, not even the rebuild. Past this
    // check the rebuild runs whether or not the packs decided the quantity.
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || !m_Grid.GetServerDocument()) return;
    TakeBaseUnit(line);
    // Either the packs parameter alone, or pallet management on a kind that wants it, makes the
    // packs decide the quantity. With PacksUoMMoviment off, baseQuantityWithPallets on and
    // PalletManagement off, the block is skipped and the quantity stays as it is.
    if (params->PacksUoMMoviment || (m_Kind.baseQuantityWithPallets && params->PalletManagement)) {
        const DataInt packs(hubparts::WholePacks(*line.packs));
        hubparts::LineQuantities(m_Grid.GetServerDocument())
            .DoBaseQuantity(*line.item, *line.packsUoM, packs, *line.uom, *line.qty,
                            line.extras && *line.extras->packsAuto ? 1 : 0);
        // The two tests of this flag exclude each other, so a line is recalculated here at most
        // once. With the flag off, a line whose quantity did not come from the packs is not
        // recalculated, though its empties are still rebuilt.
        if (!m_Kind.recalculatesWithoutPacks) m_Document.RecalculateLine(line);
    }
    if (m_Kind.recalculatesWithoutPacks) m_Document.RecalculateLine(line);
    // Comes after the quantity and the recalculation, so that the empties are counted from the
    // final values.
    Rebuild(line);
    RefreshView();
}

// From packs to pallets, the opposite direction to DoNrPedane. It neither rebuilds nor refreshes:
// the callers go on to do that. A line without the extra columns is left alone.
void PurchaseLineCalculations::DoQuantity(GridLine& line) {
    if (!line.extras) return;
    const DataInt packs(hubparts::WholePacks(*line.packs));
    hubparts::LineQuantities(m_Grid.GetServerDocument())
        .DoQuantity(*line.item, packs, *line.extras->pallet, *line.extras->palletAuto,
                    *line.extras->palletNo);
}

// From pallets to packs. The packs are worked on in a local copy and written back only when the
// helper returns true; the quantity then follows from them through CalcolaQtaVuoti.
void PurchaseLineCalculations::DoNrPedane(GridLine& line) {
    if (!line.extras) return;
    DataInt packs(hubparts::WholePacks(*line.packs));
    if (hubparts::LineQuantities(m_Grid.GetServerDocument())
            .DoNrPedane(*line.item, *line.extras->pallet, *line.extras->palletAuto,
                        *line.extras->palletNo, packs)) {
        *line.packs = static_cast<int>(packs);
        CalcolaQtaVuoti(line);
    }
    // CalcolaQtaVuoti has already asked for a rebuild when the packs changed. Kinds without this
    // flag ask again here, which also covers a pallet count that left the packs as they were;
    // kinds with it get no rebuild in that case.
    if (!m_Kind.palletsRebuildThroughPacksOnly) Rebuild(line);
    RefreshView();
}

void PurchaseLineCalculations::DoCodicePedana(GridLine& line) {
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    if (!line.extras || !document) return;
    const hubparts::GridLineExtras& extras = *line.extras;
    hubparts::EmptiesLookups& lookups = m_Grid.MasterData();
    // A pallet unit the item does not have gives null and goes to the else branch, where most of
    // the work may be skipped.
    if (const hubparts::EmptiesLookups::UnitQuantities* units =
            lookups.FindUnitQuantities(*line.item, *extras.pallet)) {
        // Copied out at once, so that the pointer is not needed after the further look-ups on the
        // same object.
        const double packsPerPallet = units->packsQty;
        const DataStr supplier = m_Document.PalletSupplier(line);
        const DataStr empty = lookups.FindSupplierAssociation(*line.item, supplier, *extras.pallet);
        // Two checks: the supplier must associate a container with this pallet unit, and that
        // container must be found among the supplier's own. Failing either, the pallet count is
        // left as it was and a message is posted, but the calculation below still goes on.
        if (empty.IsEmpty() || !lookups.FindSupplierContainer(empty, supplier).found) {
            CCmdTarget* target = document->GetMasterFrame();
            // Posted, not run on the spot, so the message is handled after this edit. The document
            // itself receives it when there is no master frame.
            AfxPostCommand(target ? target : static_cast<CCmdTarget*>(document),
                           ID_PEDANE_ACQ_MESSAGE);
        } else {
            *extras.palletNo = hubparts::LineQuantities::PalletsOfChosenUnit(
                hubparts::WholePacks(*line.packs), *extras.palletAuto, packsPerPallet);
        }
    } else if (!m_Kind.recalculatesUnknownPalletUnit) {
        RefreshView();
        return;
    }
    // First, because it may change the packs and the quantity that the recalculation and the
    // weights then use.
    DoNrPedane(line);
    m_Document.RecalculateLine(line);
    if (m_Kind.updatesWeights && static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods)
        m_Document.UpdateWeights(line);
    RefreshView();
}

// The item and the prices with excise.

void PurchaseLineCalculations::DoItem(GridLine& line) {
    // Pallet defaults need both the extra columns and the parameters; the goods preparation and
    // the unit value below run without them.
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (line.extras && params) {
        const hubparts::GridLineExtras& extras = *line.extras;
        m_Grid.CaricaDatiAccisa(line);
        // The generic return item moves no pallet of its own.
        if (!params->ReturnEmpty.IsEmpty() && *line.item == params->ReturnEmpty) {
            for (DataObj* column :
                 {static_cast<DataObj*>(extras.pallet), static_cast<DataObj*>(extras.palletNo),
                  static_cast<DataObj*>(extras.palletAuto)})
                column->SetReadOnly(true);
        } else {
            cratestables::HKLItemPalletsAcq* pallets = m_Grid.GetHKLItemPallets();
            // No unit has an empty code: the lookup is left as one that found nothing, without
            // asking the database on every line of a document that carries no pallets.
            if (extras.pallet->IsEmpty()) {
                // Clears the attached record, so that the pallet data of a line handled earlier
                // does not remain there.
                if (pallets) pallets->GetAttachedRecord()->Init();
                *extras.palletNo = 0.0;
            } else if (pallets) {
                pallets->FindRecord(extras.pallet, false, false, false);
            }
            *extras.palletAuto = true;
        }
    }
    if (static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods) {
        TakeBaseUnit(line);
        m_Document.PrepareLine(line);
    }
    // Last, after the unit and the line's preparation, and for every line type, not just goods.
    m_Grid.DoUnitValue(line);
}

// Pallets first, then quantities, line by line. CalcolaQtaVuoti rebuilds and refreshes for each
// line, so the cost grows with the document.
void PurchaseLineCalculations::RicalcolaQtaPallet() {
    for (GridLine& line : m_Document.Lines()) {
        DoQuantity(line);
        CalcolaQtaVuoti(line);
    }
}

void PurchaseLineCalculations::RicalcolaAccisa(bool fromSource) {
    std::vector<GridLine> lines = m_Document.Lines();
    m_Grid.Pricing().RicalcolaAccisaRighe(
        lines, m_Grid.Pricing().IsIntraEU(m_Grid.RitornaSupplier()),
        m_Kind.excisePassSkipsPlainLines,
        [this, fromSource](GridLine& line, hubparts::GridLineExtras& extras) {
            // Called back during the pass; the source's excise is copied only when the caller
            // asked for it with fromSource.
            if (fromSource) m_Document.CopyExciseFromSource(line, extras);
        });
}

void PurchaseLineCalculations::NoteTypedValue(const DataObj* typed) {
    m_ExciseActs.Typed(m_Document.Lines(), typed);
}

namespace {

// A line loaded from a bill, an invoice or an order carries that line's excise.
bool IsCarried(const GridLine& line) {
    // Records of another type have no source ids to look at, so their reference document decides;
    // a line without that column counts as not carried.
    const auto* record = dynamic_cast<const erp::TPurchaseDocDetail*>(line.record);
    if (!record) return line.refDocId && !line.refDocId->IsEmpty();
    return !record->SourceDocId.IsEmpty() || !record->SourceInvoiceId.IsEmpty() ||
           !record->SourceOrderId.IsEmpty();
}

}  // namespace

void PurchaseLineCalculations::ReloadItemExcise() {
    SqlConnection* company = Connection();
    if (!company) return;
    std::vector<GridLine> lines = m_Document.Lines();
    // Gathered over all the lines, before the loop replaces any excise with the item's.
    m_ExciseActs.Gather(*company, lines);
    // Read in the save's transaction, as the item stands now.
    hubparts::LineQuantities excise(m_Grid.GetServerDocument());
    for (GridLine& line : lines) {
        // Carried lines keep the excise they came with; lines without extra columns or not subject
        // to excise have nothing to reload.
        if (!line.extras || !hubparts::IsExciseLine(*line.lineType) || IsCarried(line)) continue;
        m_ExciseActs.TakeItemExcise(excise, line);
    }
}

void PurchaseLineCalculations::RecordExciseActs() {
    if (SqlConnection* company = Connection())
        m_ExciseActs.Record(*company, m_Document.Lines(), erp::TPurchaseDocDetail::GetStaticName(),
                            DocumentId());
}

void PurchaseLineCalculations::ForgetExciseActs() {
    if (SqlConnection* company = Connection())
        hubparts::LineExciseActs::Forget(*company, erp::TPurchaseDocDetail::GetStaticName(),
                                         DocumentId());
}

// Null without a document or a context; the callers then skip their work silently.
SqlConnection* PurchaseLineCalculations::Connection() const {
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    return document && document->GetTBContext() ? document->GetTBContext()->GetConnection()
                                                : nullptr;
}

long long PurchaseLineCalculations::DocumentId() const {
    return static_cast<long long>(static_cast<long>(m_Grid.RitornaDocument_Id()));
}

// Handlers.

void PurchaseLineCalculations::OnItemChanged() {
    GridLine line;
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || !m_Document.CurrentLine(line)) return;
    // Another program's commits asked for, whatever the line reads: its unit and quantity then
    // trust what this command found. Every unit of the item and the container the supplier
    // associates with each are read now, so that typing the unit reads nothing.
    hubparts::EmptiesLookups& lookups = m_Grid.MasterData();
    if (params->PacksUoMMoviment || params->BaseUoMMoviment) {
        lookups.ReadUnitsOf(*line.item);
        lookups.ReadSupplierAssociationsOf(*line.item, m_Grid.RitornaSupplier());
    }
    m_Grid.Pricing().PalletDefaultsOfItem(line);
    m_Grid.CaricaDatiAccisa(line);
    // Both orders run the same two steps. Defaults first lets the quantity see the unit and pallet
    // settings DoItem writes; quantity first leaves DoItem to work on the computed quantity.
    if (m_Kind.itemDefaultsBeforeQuantity) {
        DoItem(line);
        CalcolaQtaVuoti(line);
    } else {
        CalcolaQtaVuoti(line);
        DoItem(line);
    }
    // Marks the line as the one just typed, which OnQuantityChanged relies on through
    // TypedItemLine::Edit.
    m_Grid.TypedItem().ItemTyped(line.record);
}

void PurchaseLineCalculations::OnQuantityChanged(bool typed) {
    GridLine line;
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || !m_Document.CurrentLine(line)) return;
    // Kept before any calculation, since CalcolaQtaVuoti can overwrite the quantity with the one
    // from the packs. If 50 is typed and the packs give 48, the warning still has the 50 to
    // compare.
    const double typedQty = *line.qty;
    // On the line whose item was just typed, whose command has asked for other programs'
    // commits: an edit whose look-ups are all known takes none of SQLite's locks.
    const hubparts::TypedItemLine::Edit edit(m_Grid.TypedItem(), line.record);
    if (params->PalletManagement) DoQuantity(line);
    // These kinds leave the typed quantity alone, so there is nothing to warn about, and only the
    // value and the empties are updated.
    if (m_Kind.baseQuantityFromPacksOnly) {
        m_Grid.DoUnitValue(line);
        Rebuild(line);
        return;
    }
    CalcolaQtaVuoti(line);
    m_Grid.DoUnitValue(line);
    if (typed)
        hubparts::GridLineCalculations::WarnOfTypedQuantityReplaced(m_Grid.GetServerDocument(),
                                                                    line, typedQty);
}

void PurchaseLineCalculations::OnPacksChanged() {
    GridLine line;
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || !m_Document.CurrentLine(line)) return;
    if (params->PalletManagement) DoQuantity(line);
    CalcolaQtaVuoti(line);
}

void PurchaseLineCalculations::OnUnitValueChanged() {
    GridLine line;
    if (m_Document.CurrentLine(line)) m_Grid.DoUnitValue(line);
}

void PurchaseLineCalculations::OnCodicePedanaChanged() {
    GridLine line;
    if (m_Document.CurrentLine(line)) DoCodicePedana(line);
}

void PurchaseLineCalculations::OnNrPedaneChanged() {
    GridLine line;
    if (!m_Document.CurrentLine(line)) return;
    // Before the unit value, because new pallets can change the packs and through them the
    // quantity.
    DoNrPedane(line);
    m_Grid.DoUnitValue(line);
    RefreshView();
}

// The pallets become automatic again: the count is passed on as if typed, and its own handler
// works the packs out again from it.
void PurchaseLineCalculations::OnPedaneAutoChanged() {
    GridLine line;
    // Only switching the automatic count on does anything; switching it off leaves the pallets and
    // packs as they are.
    if (!m_Document.CurrentLine(line) || !line.extras || !*line.extras->palletAuto) return;
    hubparts::NotifyPalletsChanged(m_Grid.GetServerDocument(), m_Kind.tabManagerId,
                                   m_Kind.bodyEditId, m_Kind.quantityControlId);
}

}  // namespace cratespurchaseshooks
