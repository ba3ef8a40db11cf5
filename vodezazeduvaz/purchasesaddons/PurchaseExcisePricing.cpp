/*
 * Works out the price and amount of purchase lines with excise and passes them to the host invoice
 * document, which keeps the totals. DoUnitValue handles one line after a change, while
 * RicalcolaAccisaRighe goes through the whole grid and updates the totals once at the end. Both
 * set the discounted net first, because DoCalcoloAccisa builds on it. A full pass also remembers
 * which items carried excise, and ExciseOfLastPass answers from that record.
 */
#include "vodezazeduvaz/purchasesaddons/PurchaseExcisePricing.h"

#include <initializer_list>

#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

using hubparts::GridLine;

// No value means the last pass did not ask about the item, which differs from false, asked and
// found without excise. While a pass is running the record is empty.
std::optional<bool> PurchaseExcisePricing::ExciseOfLastPass(const DataStr& item) const {
    const auto known = m_ExcisePassed.find(item.GetString());
    if (known == m_ExcisePassed.end()) return std::nullopt;
    return known->second;
}

// During a pass the first answer for an item is kept, since emplace does not overwrite; outside a
// pass nothing is recorded.
bool PurchaseExcisePricing::HasExcise(const DataStr& item) {
    const bool excise = m_Grid.MasterData().FindExcise(item).found;
    if (m_bInPass) m_ExciseOfPass.emplace(item.GetString(), excise);
    return excise;
}

// Gives how many base units one line unit holds, to scale charges kept per base unit: a case of 24
// bottles gives 24.0. An empty item or unit, an unknown unit or the base unit itself gives 1.0,
// which leaves the charges as they are.
double PurchaseExcisePricing::UnitFactor(const DataStr& item, const DataStr& unit) {
    hubparts::EmptiesLookups& lookups = m_Grid.MasterData();
    DataStr base;
    if (item.IsEmpty() || !lookups.FindBaseUoM(item, base) || base == unit) return 1.0;
    const hubparts::EmptiesLookups::UnitQuantities* units =
        unit.IsEmpty() ? nullptr : lookups.FindUnitQuantities(item, unit);
    return units ? static_cast<double>(units->baseUoMQty) : 1.0;
}

// With DisableInlandDuty set the answer is false for every supplier, so the amounts then include
// the excise. An empty or unknown supplier is likewise treated as not intra-EU.
bool PurchaseExcisePricing::IsIntraEU(const DataStr& supplier) {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || params->DisableInlandDuty || supplier.IsEmpty()) return false;
    erp::TRCustSupp reader(m_Grid.GetServerDocument());
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppSupplier), supplier) != TableReader::FOUND)
        return false;
    return reader.GetRecord()->NationalityClass.GetValue() == erp::enums::SupplierIntraEU;
}

void PurchaseExcisePricing::PalletDefaultsOfItem(GridLine& line) {
    const cratestables::TVodezAzeduvazDefault* params = m_Grid.GetParameters();
    if (!params || !params->PalletManagement || !line.extras) return;
    const hubparts::EmptiesLookups::Goods& goods = m_Grid.MasterData().FindGoods(*line.item);
    // The item set as ReturnEmpty gets no default pallet, though the pallet look-up below is still
    // narrowed to it and the line's supplier.
    if (goods.hasReceiptPallet && !(*line.item == params->ReturnEmpty))
        *line.extras->pallet = goods.palletReceiptUoM;
    if (cratestables::HKLItemPalletsAcq* pallets = m_Grid.GetHKLItemPallets()) {
        pallets->SetItem(*line.item);
        pallets->SetSupplier(m_Grid.LineSupplier(line));
    }
}

// Rounds and stores the amount, then marks the host's calculations as outdated; passing false for
// update lets a caller change many lines before one recalculation.
void PurchaseExcisePricing::RefreshAmount(GridLine& line, double amount, bool update) {
    auto* document = dynamic_cast<erp::CInvoiceDoc*>(m_Grid.GetServerDocument());
    if (!document) return;
    *line.amount = erp::CCurrencyDoc::RoundOff(amount);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
    if (update) document->UpdateCalculations(1);
}

// Lets the host compute the line from its own record; the totals are invalidated but not updated,
// which the caller has to do.
void PurchaseExcisePricing::HostAmount(GridLine& line) {
    auto* document = dynamic_cast<erp::CInvoiceDoc*>(m_Grid.GetServerDocument());
    if (!document) return;
    document->CalculateValues(line.record);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
}

void PurchaseExcisePricing::DoUnitValue(GridLine& line) {
    CAbstractFormDoc* document = m_Grid.GetServerDocument();
    if (!line.extras || !document) return;
    *line.extras->netGoods =
        erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
    // Fired between setting the net and reading it, so a net changed by a handler carries through
    // to the price with excise.
    document->FireAction("OnCalculateCustomNetGoods", line.record);
    // A price left by the line's former item must not stay: without excise it is the net.
    if (!HasExcise(*line.item)) {
        *line.extras->priceWithExcise = *line.extras->netGoods;
        return;
    }
    // Runs for intra-EU suppliers too, because it also writes the line's price with excise; just
    // the amount is then left alone.
    const DataMon amount = DoCalcoloAccisa(line);
    if (IsIntraEU(m_Grid.LineSupplier(line))) return;
    RefreshAmount(line, amount);
    document->UpdateDataView();
}

// Hands LoadExcise the four charge fields that DoCalcoloAccisa later adds to the price, so it has
// to come before that calculation.
void PurchaseExcisePricing::CaricaDatiAccisa(GridLine& line) {
    if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) return;
    const hubparts::GridLineExtras& extras = *line.extras;
    // Read through the look-ups: each item typed asks for its excise twice a line.
    hubparts::LineQuantities(m_Grid.GetServerDocument(), &m_Grid.MasterData())
        .LoadExcise(*line.item, *extras.inlandDuty, *extras.markState, *extras.conai,
                    *extras.transport);
}

void PurchaseExcisePricing::RicalcolaAccisaRighe(
    std::vector<GridLine>& lines, bool intraEU, bool skipPlainLines,
    const std::function<void(GridLine&, hubparts::GridLineExtras&)>& copyExcise) {
    auto* document = dynamic_cast<erp::CInvoiceDoc*>(m_Grid.GetServerDocument());
    if (!document) return;
    // Both records are emptied first, so no answer from an earlier pass remains for an item no
    // longer in the grid.
    m_ExciseOfPass.clear();
    m_ExcisePassed.clear();
    m_bInPass = true;
    for (GridLine& line : lines) {
        if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) continue;
        hubparts::GridLineExtras& extras = *line.extras;
        *extras.netGoods =
            erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
        document->FireAction("OnCalculateCustomNetGoods", line.record);
        if (!HasExcise(*line.item)) {
            // The net is already refreshed here, but the price with excise and the amount keep
            // their values.
            if (skipPlainLines) continue;
            *extras.priceWithExcise = *extras.netGoods;
            RefreshAmount(line, *extras.netGoods * static_cast<double>(*line.qty), false);
            continue;
        }
        // The callback must come before the calculation, which reads the charges from the line's
        // extras.
        copyExcise(line, extras);
        const DataMon amount = DoCalcoloAccisa(line);
        // An intra-EU supplier's excise is charged apart: the line's amount is the host's own,
        // never one a national supplier's save left with the excise in it. The next lines are
        // still priced.
        if (intraEU) {
            HostAmount(line);
            continue;
        }
        RefreshAmount(line, amount, false);
    }
    m_bInPass = false;
    // The new record is published once the loop is through; the clear that follows matters because
    // a moved-from map has unspecified contents.
    m_ExcisePassed = std::move(m_ExciseOfPass);
    m_ExciseOfPass.clear();
    // The totals once, from every line's amount.
    document->UpdateCalculations(1);
}

// Needs netGoods to be up to date. With a net of 10.00, a factor of 24 and charges of 0.10, 0.01,
// 0.03 and 0.02, the price is 10.00 + 0.16 * 24 = 13.84, and a quantity of 5 gives 69.20. A zero
// quantity gives a zero amount but still writes the price. Lines of other types return zero and
// stay untouched.
DataMon PurchaseExcisePricing::DoCalcoloAccisa(GridLine& line) {
    if (!line.extras || !hubparts::IsExciseLine(*line.lineType)) return DataMon(0.0);
    const hubparts::GridLineExtras& extras = *line.extras;
    // A line without quantity is charged nothing, as the host and the plan charge it.
    const double quantity = *line.qty;
    const double factor = UnitFactor(*line.item, *line.uom);
    double price = *extras.netGoods;
    if (HasExcise(*line.item))
        price = price + *extras.inlandDuty * factor + *extras.markState * factor +
                *extras.transport * factor + *extras.conai * factor;
    *extras.priceWithExcise = price;
    return DataMon(price * quantity);
}

}  // namespace cratespurchaseshooks
