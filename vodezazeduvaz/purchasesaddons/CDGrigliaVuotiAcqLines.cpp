// The grid's part of the line calculations: the units, associations and excise the lines read,
// and the prices with excise they take.
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

#include <initializer_list>
#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/ComparableContainerReader.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/ItemBaseUnitReader.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"
#include "vodezazeduvaz/purchasesaddons/RegistrazioneMagazzinoVuoti.h"

namespace cratespurchaseshooks {

using cratestables::TAnagraficaVuotiAcq;
using cratestables::TGrigliaVuotiAcq;
using cratestables::TGrigliaVuotiAcqDetail;
using cratestables::TVodezAzeduvazDefault;
using hubparts::GridLine;
using hubparts::VuotiManualiArrayElem;

// A rebuild asks the same few units again and again: each answer is kept until the next one.
bool CDGrigliaVuotiAcq::IsComparableUnit(const DataStr& item, const DataStr& unit) {
    // An empty item or unit is never looked up and never remembered. The quantity of the unit is
    // stored only when the unit is found, so an entry in m_UnitQty goes with a true entry in
    // m_Comparable.
    if (item.IsEmpty() || unit.IsEmpty()) return false;
    const auto key = std::make_pair(item.GetString(), unit.GetString());
    const auto known = m_Comparable.find(key);
    if (known != m_Comparable.end()) return known->second;
    erp::TRItemsComparableUoM& units = ReaderUnits();
    // Absent units are remembered as false as well, so a unit the item does not have costs one
    // lookup and not one for each line.
    const bool comparable = units.FindRecord(item, unit) == TableReader::FOUND;
    if (comparable) m_UnitQty[key] = units.GetRecord()->BaseUoMQty;
    m_Comparable.emplace(key, comparable);
    return comparable;
}

// Answers two questions with one read: whether the unit is one of the item's and which container
// is associated with it. What it finds goes into the same maps that IsComparableUnit,
// AssociatedEmpty and UnitFactor read, so those calls need no read of their own afterwards. An
// empty result covers both an unknown unit and a unit without container.
DataStr CDGrigliaVuotiAcq::ComparableContainer(const DataStr& item, const DataStr& supplier,
                                               const DataStr& unit) {
    if (item.IsEmpty() || unit.IsEmpty()) return {};
    const auto units = std::make_pair(item.GetString(), unit.GetString());
    // The line breaks keep the three parts apart: without them item A1 with supplier 2 and item A
    // with supplier 12 would share a key. AssociatedEmpty builds its key the same way, and the two
    // must stay alike because they share m_Associated.
    const auto key = units.first + '\n' + supplier.GetString() + '\n' + units.second;
    const auto comparable = m_Comparable.find(units);
    if (comparable != m_Comparable.end() && !comparable->second) return {};
    const auto known = m_Associated.find(key);
    // A known association is not enough by itself, because AssociatedEmpty stores one without
    // checking that the unit belongs to the item. Both maps have to know the answer before the
    // read is skipped.
    if (comparable != m_Comparable.end() && known != m_Associated.end())
        return DataStr(known->second);
    if (!m_pComparableContainers && m_pServerDocument)
        m_pComparableContainers = std::make_unique<ComparableContainerReader>(*m_pServerDocument);
    const auto found = m_pComparableContainers ? m_pComparableContainers->Find(item, supplier, unit)
                                               : std::nullopt;
    // Not found: the unit is not the item's, or it moves no container; the next question of
    // the unit asks again.
    if (!found) return {};
    // The flag and the quantity are written together: UnitFactor takes a true flag as proof that
    // m_UnitQty has an entry, and operator[] on a missing one would yield zero and wipe out the
    // charges of the line.
    m_Comparable[units] = true;
    m_UnitQty[units] = found->baseQty;
    m_Associated[key] = found->empty;
    return DataStr(found->empty);
}

// Gives the number of base units in one unit, by which DoCalcoloAccisa multiplies the charges. The
// factor is 1.0 when the unit is the base unit itself, when the item has no base unit to be found,
// or when the unit is not among the item's comparable ones.
double CDGrigliaVuotiAcq::UnitFactor(const DataStr& item, const DataStr& unit) {
    const auto key = std::make_pair(item.GetString(), unit.GetString());
    // The remembered units count only during a pass of RicalcolaAccisaRighe. A single edit outside
    // it reads the quantity again.
    const auto known = m_bKeepExcise ? m_Comparable.find(key) : m_Comparable.end();
    if (known != m_Comparable.end() && !known->second) return 1.0;
    if (!m_pBaseUnits && m_pServerDocument)
        m_pBaseUnits = std::make_unique<ItemBaseUnitReader>(*m_pServerDocument);
    const std::optional<DataStr> base =
        m_pBaseUnits ? m_pBaseUnits->Find(item) : std::optional<DataStr>();
    // This test comes before the quantity is used, so the base unit gives 1.0 even if the table of
    // comparable units holds a row for it.
    if (!base || *base == unit) return 1.0;
    if (known != m_Comparable.end()) return m_UnitQty[key];
    erp::TRItemsComparableUoM& units = ReaderUnits();
    return units.FindRecord(item, unit) == TableReader::FOUND
               ? static_cast<double>(units.GetRecord()->BaseUoMQty)
               : 1.0;
}

// Reads the association without asking whether the unit is one of the item's; LineCodes asks
// IsComparableUnit first. A missing association is remembered too, as an empty code, so the next
// line with the same three values does not read again.
DataStr CDGrigliaVuotiAcq::AssociatedEmpty(const DataStr& item, const DataStr& supplier,
                                           const DataStr& unit) {
    const auto key = item.GetString() + '\n' + supplier.GetString() + '\n' + unit.GetString();
    const auto known = m_Associated.find(key);
    if (known != m_Associated.end()) return DataStr(known->second);
    cratestables::TRAssociazioneVuotiAcq& reader = ReaderAssociazioni();
    const std::string empty = reader.FindRecord(item, supplier, unit) == TableReader::FOUND
                                  ? reader.GetRecord()->Empty.GetString()
                                  : std::string();
    m_Associated.emplace(key, empty);
    return DataStr(empty);
}

// Works out which codes a line moves and how many of each, at most two: the container of its packs
// or base unit, then the container of its pallet. A line with 3 packs whose unit is associated
// with C, on 1 pallet associated with P, gives C with 3 and P with 1. A code may still be a bill
// of several containers, which IncludesOfCode takes apart later.
std::vector<std::pair<DataStr, DataQty>> CDGrigliaVuotiAcq::LineCodes(hubparts::GridLine& line,
                                                                      const DataStr& supplier) {
    std::vector<std::pair<DataStr, DataQty>> codes;
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (!params) return codes;
    // Done before the early returns below, so that the pallet columns of a return line are locked
    // even when the line moves no container.
    LockReturnPallets(line);
    DataStr empty;
    DataQty quantity;
    // The packs' unit wins whenever it is one of the item's, even without a container.
    if (params->PacksUoMMoviment && IsComparableUnit(*line.item, *line.packsUoM)) {
        quantity = *line.packs;
        empty = AssociatedEmpty(*line.item, supplier, *line.packsUoM);
    } else if (params->BaseUoMMoviment) {
        // Reached also when the packs' unit is in use but is not one of the item's, so such a line
        // falls back to its base quantity if that setting is on.
        quantity = *line.qty;
        empty = ComparableContainer(*line.item, supplier, *line.uom);
    }
    // A line without a container ends here, and its pallet is not looked at either.
    if (empty.IsEmpty()) return codes;
    codes.emplace_back(empty, quantity);
    // Each pallet brings the container of its own association, and only that.
    if (!params->PalletManagement || !line.extras || line.extras->pallet->IsEmpty() ||
        line.extras->palletNo->IsEmpty() || !IsComparableUnit(*line.item, *line.extras->pallet))
        return codes;
    const DataStr pallet = AssociatedEmpty(*line.item, supplier, *line.extras->pallet);
    if (!pallet.IsEmpty()) codes.emplace_back(pallet, *line.extras->palletNo);
    return codes;
}

// Makes the three pallet columns read-only on a line whose item is the configured ReturnEmpty. It
// only sets the lock and never takes it off. With no ReturnEmpty configured it does nothing, since
// otherwise every line without an item would match.
void CDGrigliaVuotiAcq::LockReturnPallets(hubparts::GridLine& line) {
    const cratestables::TVodezAzeduvazDefault* params = GetParameters();
    if (!params || params->ReturnEmpty.IsEmpty() || !line.extras ||
        !(*line.item == params->ReturnEmpty))
        return;
    for (DataObj* column :
         {static_cast<DataObj*>(line.extras->pallet), static_cast<DataObj*>(line.extras->palletNo),
          static_cast<DataObj*>(line.extras->palletAuto)})
        column->SetReadOnly(true);
}

// Puts the containers of the line straight into the grid rows. IncludesOfLine collects the same
// ones for the ledger without touching the rows; both start from LineCodes, so a new rule about
// what a line moves belongs there.
void CDGrigliaVuotiAcq::IncludiRigaVuoti(hubparts::GridLine& line, const DataStr& supplier) {
    for (const auto& [code, quantity] : LineCodes(line, supplier))
        IncludiVuoto(*line.item, code, quantity, supplier);
}

void CDGrigliaVuotiAcq::IncludesOfLine(hubparts::GridLine& line, const DataStr& supplier,
                                       std::vector<hubparts::GridInclude>& includes) {
    for (const auto& [code, quantity] : LineCodes(line, supplier))
        IncludesOfCode(*line.item, code, quantity, supplier, includes);
}

void CDGrigliaVuotiAcq::AddColonneRiga(CBodyEdit* bodyEdit, cratestables::TPurchaseLineAddOn* addOn,
                                       const char* source) {
    if (addOn) AddLineColumns(bodyEdit, hubparts::ExtrasOf(*addOn), source);
}

// An empty optional means that the last pass did not ask about the item, which is not the same as
// false, the answer for an item without excise.
std::optional<bool> CDGrigliaVuotiAcq::ExciseOfLastPass(const DataStr& item) const {
    const auto known = m_ExcisePassed.find(item.GetString());
    if (known == m_ExcisePassed.end()) return std::nullopt;
    return known->second;
}

bool CDGrigliaVuotiAcq::HasExcise(const DataStr& item) {
    const auto known = m_Excise.find(item.GetString());
    // The map has entries only while RicalcolaAccisaRighe runs, because they are added under
    // m_bKeepExcise and cleared when the pass ends. At other times this search misses and the
    // table is read.
    if (known != m_Excise.end()) return known->second;
    const bool excise = ReaderAccisa().FindRecord(item) == TableReader::FOUND;
    // Kept only through one pass over the lines: the item's excise may change between edits.
    if (m_bKeepExcise) m_Excise.emplace(item.GetString(), excise);
    return excise;
}

// Answers false for every supplier when DisableInlandDuty is set, and also for an empty or unknown
// supplier; the amounts are then refreshed with the excise in them.
bool CDGrigliaVuotiAcq::IsIntraEU(const DataStr& supplier) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || params->DisableInlandDuty || supplier.IsEmpty()) return false;
    erp::TRCustSupp reader(m_pServerDocument);
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppSupplier), supplier) != TableReader::FOUND)
        return false;
    return reader.GetRecord()->NationalityClass.GetValue() == erp::enums::SupplierIntraEU;
}

void CDGrigliaVuotiAcq::PalletDefaultsOfItem(GridLine& line) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || !params->PalletManagement || !line.extras) return;
    erp::TRItemsGoodsData goods(m_pServerDocument);
    const auto* receipt =
        goods.FindRecord(*line.item) == TableReader::FOUND
            ? AddOnFieldsOf<cratestables::TPurchaseAddOnItemsGoodsData>(goods.GetRecord())
            : nullptr;
    // An item without goods data keeps the pallet unit the line already has. The ReturnEmpty item
    // is passed over because its pallet columns are the ones LockReturnPallets closes.
    if (receipt && !(*line.item == params->ReturnEmpty))
        *line.extras->pallet = receipt->PalletReceiptUoM;
    if (GetHKLItemPallets()) {
        // The lookup of pallets is pointed at the line's item and supplier even when no default
        // was found, so that it does not go on listing those of another line.
        GetHKLItemPallets()->SetItem(*line.item);
        GetHKLItemPallets()->SetSupplier(LineSupplier(line));
    }
}

// Writes the rounded amount and marks the dependent calculations as stale. With update false they
// stay stale, which lets a pass over many lines recalculate once at its end. On a document that is
// not a CInvoiceDoc nothing is written, not even the amount.
void CDGrigliaVuotiAcq::RefreshAmount(GridLine& line, double amount, bool update) {
    auto* document = dynamic_cast<erp::CInvoiceDoc*>(m_pServerDocument);
    if (!document) return;
    *line.amount = erp::CCurrencyDoc::RoundOff(amount);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
    if (update) document->UpdateCalculations(1);
}

// Recalculates one line after its price changes: the net price from the discounts, then the price
// with excise, then the amount. Each step reads what the one before wrote to the line.
void CDGrigliaVuotiAcq::DoUnitValue(GridLine& line) {
    if (!line.extras || !m_pServerDocument) return;
    *line.extras->netGoods =
        erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
    // Has to run between the discount and the excise, so that a net price changed by a handler of
    // this action is the one the excise is added to.
    m_pServerDocument->FireAction("OnCalculateCustomNetGoods", line.record);
    // A price left by the line's former item must not stay: without excise it is the net.
    if (!HasExcise(*line.item)) {
        *line.extras->priceWithExcise = *line.extras->netGoods;
        return;
    }
    // Called before the intra-EU test because it also writes the price with excise: an intra-EU
    // line gets that price and only its amount is left alone.
    const DataMon amount = DoCalcoloAccisa(line);
    if (IsIntraEU(LineSupplier(line))) return;
    RefreshAmount(line, amount);
    m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuotiAcq::CaricaDatiAccisa(GridLine& line) {
    // The four fields passed below are the ones DoCalcoloAccisa adds to the net price, so this has
    // to run before the price is calculated for a new item.
    if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) return;
    const hubparts::GridLineExtras& extras = *line.extras;
    hubparts::LineQuantities(m_pServerDocument)
        .LoadExcise(*line.item, *extras.inlandDuty, *extras.markState, *extras.conai,
                    *extras.transport);
}

// Prices all the lines again in one pass. Within it the answers about excise are remembered, so an
// item on many lines is read once, and at the end they are handed to ExciseOfLastPass. The caller
// supplies copyExcise to fill the charges of a line before they are added up.
void CDGrigliaVuotiAcq::RicalcolaAccisaRighe(
    std::vector<GridLine>& lines, bool intraEU, bool skipPlainLines,
    const std::function<void(GridLine&, hubparts::GridLineExtras&)>& copyExcise) {
    auto* document = dynamic_cast<erp::CInvoiceDoc*>(m_pServerDocument);
    if (!document) return;
    m_Excise.clear();
    m_ExcisePassed.clear();
    // Switches on the remembered answers for both HasExcise and UnitFactor, and must come after
    // the old answers are cleared.
    m_bKeepExcise = true;
    for (GridLine& line : lines) {
        if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) continue;
        hubparts::GridLineExtras& extras = *line.extras;
        *extras.netGoods =
            erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
        document->FireAction("OnCalculateCustomNetGoods", line.record);
        if (!HasExcise(*line.item)) {
            // The net price is already updated here; what is skipped is the price with excise and
            // the amount.
            if (skipPlainLines) continue;
            *extras.priceWithExcise = *extras.netGoods;
            // An empty quantity counts as one, as in DoCalcoloAccisa, so a line with a price but
            // no quantity yet shows the price of a single unit.
            const double quantity = line.qty->IsEmpty() ? 1.0 : static_cast<double>(*line.qty);
            RefreshAmount(line, *extras.netGoods * quantity, false);
            continue;
        }
        // The charges must be on the line before DoCalcoloAccisa, which reads them from there and
        // not from the tables.
        copyExcise(line, extras);
        const DataMon amount = DoCalcoloAccisa(line);
        // An intra-EU supplier's line keeps its amount; the next lines are still priced.
        if (intraEU) continue;
        RefreshAmount(line, amount, false);
    }
    m_bKeepExcise = false;
    m_ExcisePassed = std::move(m_Excise);
    // A moved-from map is only guaranteed to be valid, not empty, so it is cleared explicitly; a
    // leftover entry would answer HasExcise after the pass.
    m_Excise.clear();
    // The totals once, from every line's amount.
    document->UpdateCalculations(1);
}

// Writes the price with excise to the line and returns price times quantity, leaving the amount to
// the caller. With a net price of 10, a duty of 0.5, no other charge and a unit of 12 base units,
// the price is 10 + 0.5 * 12 = 16, and 3 units return 48. A line of another type returns zero and
// its price is not touched.
DataMon CDGrigliaVuotiAcq::DoCalcoloAccisa(GridLine& line) {
    if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) return DataMon(0.0);
    const hubparts::GridLineExtras& extras = *line.extras;
    const double quantity = line.qty->IsEmpty() ? 1.0 : static_cast<double>(*line.qty);
    // The charges are held per base unit while the net price is per unit of the line, so only the
    // charges are multiplied.
    const double factor = UnitFactor(*line.item, *line.uom);
    double price = *extras.netGoods;
    if (HasExcise(*line.item))
        price = price + *extras.inlandDuty * factor + *extras.markState * factor +
                *extras.transport * factor + *extras.conai * factor;
    *extras.priceWithExcise = price;
    return DataMon(price * quantity);
}

}  // namespace cratespurchaseshooks
