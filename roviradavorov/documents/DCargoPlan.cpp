/*
 * Runs the cargo plan form: ties the header and its lines to lookups, fills a line from the
 * sale-order line it names and keeps the header totals. Entry goes from order number to position
 * to weights: OnSaleOrdChanged resolves the order id, OnSaleOrdDetailChanged needs that id to find
 * the order line and copy its values, then the weights and totals are worked out. At save,
 * OnBeforeOkTransaction checks the codes and the order lines, and OnOkTransaction stamps the time
 * and sums again. The order-line lookup is shared state: its selected order must follow the line
 * being handled.
 */
#include "roviradavorov/documents/DCargoPlan.h"

#include "erp/items/HKLItemsByGoodType.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/sales/HKLSaleOrdDetails.h"
#include "erp/sales/HKLSaleOrdersToFulfill.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "roviradavorov/dbl/HKLDrivers.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "roviradavorov/dbl/TUDrivers.h"
#include "roviradavorov/dbl/TUVehicles.h"
#include "roviradavorov/documents/DocumentsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tboledb/SqlTable.h"

namespace haulforms {

using haultables::TCargoPlan;
using haultables::TCargoPlanDetail;

IMPLEMENT_DYNCREATE(DCargoPlan, CAbstractFormDoc)

DCargoPlan::DCargoPlan() {
    // These handlers hang on the window's controls. Code that writes the fields directly does not
    // pass through them, which is why the save checks the lines and sums them again.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_CPD_SALE_ORD_NO, [this] { OnSaleOrdChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CPD_POSITION, [this] { OnSaleOrdDetailChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_CP_GRID, [this] { OnLineCargoChanged(); });
}

bool DCargoPlan::OnAttachData() {
    SetFormTitle(_TB("Piano Di Carico"));
    auto* master = new DBTCargoPlan(this);
    master->Attach(new DBTCargoPlanDetail(this));

    m_pHKLVehicles =
        dynamic_cast<haultables::HKLVehicles*>(AttachHotLink(new haultables::HKLVehicles));
    m_pHKLDrivers =
        dynamic_cast<haultables::HKLDrivers*>(AttachHotLink(new haultables::HKLDrivers));
    m_pHKLSaleOrders =
        dynamic_cast<erp::HKLSaleOrdersToFulfill*>(AttachHotLink(new erp::HKLSaleOrdersToFulfill));
    m_pHKLSaleOrdDetails =
        dynamic_cast<erp::HKLSaleOrdDetails*>(AttachHotLink(new erp::HKLSaleOrdDetails));
    // This lookup is left out of the loop below, so it keeps its own defaults for unknown codes
    // and for adding on the fly.
    m_pHKLItems =
        dynamic_cast<erp::HKLItemsByGoodType*>(AttachHotLink(new erp::HKLItemsByGoodType));
    // A plan is for a vehicle and a driver the company has.
    for (HotKeyLink* lookup : std::initializer_list<HotKeyLink*>{
             m_pHKLVehicles, m_pHKLDrivers, m_pHKLSaleOrders, m_pHKLSaleOrdDetails}) {
        lookup->MustExistData(true);
        lookup->EnableAddOnFly(false);
    }
    Attach(master);
    return true;
}

DBTCargoPlan* DCargoPlan::GetDBTCargoPlan() const {
    return dynamic_cast<DBTCargoPlan*>(GetMaster());
}

DBTCargoPlanDetail* DCargoPlan::GetDBTCargoPlanDetail() const {
    return dynamic_cast<DBTCargoPlanDetail*>(GetDBTObject(RUNTIME_CLASS(DBTCargoPlanDetail)));
}

TCargoPlan* DCargoPlan::GetHeader() const {
    DBTCargoPlan* master = GetDBTCargoPlan();
    return master ? master->GetCargoPlan() : nullptr;
}

TCargoPlanDetail* DCargoPlan::GetDetail(int row) const {
    // A missing line table gives null here, as a missing master does in GetHeader; callers of both
    // have to allow for that.
    DBTCargoPlanDetail* lines = GetDBTCargoPlanDetail();
    return lines ? lines->GetDetail(row) : nullptr;
}

TCargoPlanDetail* DCargoPlan::GetDetail() const {
    DBTCargoPlanDetail* lines = GetDBTCargoPlanDetail();
    return lines ? lines->GetDetail(lines->GetCurrentRowIdx()) : nullptr;
}

// Returns null when there is no line table or the new record is not a TCargoPlanDetail, so a
// caller must test the result before filling it.
TCargoPlanDetail* DCargoPlan::AddaLine() {
    DBTCargoPlanDetail* lines = GetDBTCargoPlanDetail();
    if (!lines) return nullptr;
    auto* line = dynamic_cast<TCargoPlanDetail*>(lines->AddRecord());
    // The change handlers mark a line storable when it is typed in the window; a line added from
    // code gets the same mark here.
    if (line) line->SetStorable(true);
    return line;
}

// The number and id shown now are provisional: the save takes them again.
bool DCargoPlan::OnPrepareAuxData() {
    TCargoPlan* plan = GetHeader();
    if (!plan) return true;
    // Only a new plan is given a number, date and time here; a plan in any other mode keeps the
    // values it was stored with.
    if (GetFormMode() == NEW) {
        // The master needs no null check: GetHeader could not have returned a plan without it.
        GetDBTCargoPlan()->AssignNumber();
        plan->CargoPlanDate = AfxGetApplicationDate();
        plan->CargoTime = DataDate::Now();
    }
    // The results of these finds are ignored on purpose of display only: an unknown code is no
    // reason to stop the form from opening, and OnBeforeOkTransaction checks both codes at save.
    m_pHKLVehicles->FindRecord(&plan->Vehicle);
    m_pHKLDrivers->FindRecord(&plan->Driver);
    // Points the order-line lookup at the current line's order, so that a position is searched
    // within that order. With no current line the lookup is left as it was.
    if (const TCargoPlanDetail* line = GetDetail())
        m_pHKLSaleOrdDetails->SetSelIDOrdCustomer(line->SaleOrd_Id);
    UpdateDataView();
    return true;
}

// What a plan names must be there, whoever filled it (the window's lookups already refuse an
// unknown code; an automation caller goes past them), and an order line is carried by one plan
// only: the wizard offers only the order lines no plan carries.
bool DCargoPlan::OnBeforeOkTransaction() {
    const TCargoPlan* plan = GetHeader();
    DBTCargoPlanDetail* lines = GetDBTCargoPlanDetail();
    if (!plan || !lines) return true;
    // An empty vehicle passes, and so does an empty driver below: only a code that is filled in
    // but not found refuses the save.
    if (!plan->Vehicle.IsEmpty() &&
        haultables::TUVehicles(this).FindRecord(plan->Vehicle, false) != TableReader::FOUND)
        return Refuse(cwsprintf(_TB("Vehicle: l'automezzo %s non esiste").c_str(),
                                plan->Vehicle.GetString().c_str()));
    if (!plan->Driver.IsEmpty() &&
        haultables::TUDrivers(this).FindRecord(plan->Driver, false) != TableReader::FOUND)
        return Refuse(cwsprintf(_TB("Driver: l'autista %s non esiste").c_str(),
                                plan->Driver.GetString().c_str()));
    for (int i = 0; i < lines->GetSize(); ++i) {
        TCargoPlanDetail* line = lines->GetDetail(i);
        // A line without an order id, or with neither position nor sub-id, names no order line, so
        // there is nothing to look up or compare.
        if (line->SaleOrd_Id.IsEmpty() ||
            (line->Position.IsEmpty() && line->SaleOrdSubId.IsEmpty()))
            continue;
        // This has to come before the two checks below: it fills in the position that ChargedLine
        // compares and the sub-id that PlanCarrying filters on. Messages count rows from 1, hence
        // i + 1.
        if (const std::string missing = TakeOrderLine(*line, i + 1); !missing.empty())
            return Refuse(missing);
        if (ChargedLine(line))
            return Refuse(cwsprintf(_TB("Riga %d: riga %d dell'ordine %s già caricata").c_str(),
                                    i + 1, static_cast<int>(line->Position),
                                    line->SaleOrdNo.GetString().c_str()));
        // ChargedLine sees only the lines of this plan in memory; this query covers the plans
        // already stored.
        const std::string other = PlanCarrying(*line);
        if (!other.empty())
            return Refuse(cwsprintf(_TB("Riga %d: riga %d dell'ordine %s già caricata nel piano "
                                        "di carico %s")
                                        .c_str(),
                                    i + 1, static_cast<int>(line->Position),
                                    line->SaleOrdNo.GetString().c_str(), other.c_str()));
    }
    return true;
}

// Returns false in every case, so a check can add its message and refuse the save in one return
// statement.
bool DCargoPlan::Refuse(const std::string& text) {
    GetMessages()->Add(text, CMessages::MSG_ERROR);
    return false;
}

std::string DCargoPlan::TakeOrderLine(TCargoPlanDetail& line, int row) {
    // This record is both the source of the column references and the buffer the query fills, so
    // its values are valid only after Query has found a row.
    erp::TSaleOrdDetails orderLine;
    SqlTable orderLines(&orderLine, GetReadOnlySqlSession());
    orderLines.Open();
    orderLines.Select(orderLine.Line);
    orderLines.Select(orderLine.SubId);
    orderLines.AddFilterKey(orderLine.SaleOrdId, "P1", line.SaleOrd_Id);
    // The sub-id wins when the line has one, because a position can move when the order is
    // renumbered. The position is used only to find the order line for the first time.
    if (line.SaleOrdSubId.IsEmpty())
        orderLines.AddFilterKey(orderLine.Line, "P2", line.Position);
    else
        orderLines.AddFilterKey(orderLine.SubId, "P2", line.SaleOrdSubId);
    orderLines.Query();
    if (orderLines.IsEOF())
        return line.SaleOrdSubId.IsEmpty()
                   ? cwsprintf(_TB("Riga %d: l'ordine %s non ha la riga %d").c_str(), row,
                               line.SaleOrdNo.GetString().c_str(), static_cast<int>(line.Position))
                   : cwsprintf(_TB("Riga %d: la riga dell'ordine %s che il piano carica non "
                                   "esiste più")
                                   .c_str(),
                               row, line.SaleOrdNo.GetString().c_str());
    line.SaleOrdSubId = orderLine.SubId;
    line.Position = orderLine.Line;
    return {};
}

// The number of another plan that carries the order line, empty when none does. A new plan's
// id is provisional until its save takes it again: another plan saved meanwhile may hold it,
// so only a stored plan leaves its own lines out.
std::string DCargoPlan::PlanCarrying(const TCargoPlanDetail& line) {
    // The plan is used without a null check because OnBeforeOkTransaction, which calls this, has
    // already returned when there is no header.
    const TCargoPlan* plan = GetHeader();
    TCargoPlanDetail stored;
    SqlTable details(&stored, GetReadOnlySqlSession());
    details.Open();
    details.Select(stored.CargoPlan_Id);
    // Order id and sub-id are filtered together, since a sub-id identifies a line only within its
    // order.
    details.AddFilterKey(stored.SaleOrd_Id, "P1", line.SaleOrd_Id);
    details.AddFilterKey(stored.SaleOrdSubId, "P2", line.SaleOrdSubId);
    if (GetFormMode() != NEW)
        details.AddFilterKey(stored.CargoPlan_Id, "P3", plan->CargoPlan_Id, "<>");
    details.Query();
    if (details.IsEOF()) return {};
    // The detail row holds only the plan's id, so a second query turns it into the number a user
    // knows.
    TCargoPlan other;
    SqlTable plans(&other, GetReadOnlySqlSession());
    plans.Open();
    plans.Select(other.CargoPlanNo);
    plans.AddFilterKey(other.CargoPlan_Id, "P1", stored.CargoPlan_Id);
    plans.Query();
    // If the header is not found or has no number, the id stands in. The caller takes an empty
    // text to mean that no plan carries the line, so a conflict must not come back empty.
    return plans.IsEOF() || other.CargoPlanNo.IsEmpty()
               ? std::to_string(static_cast<long>(stored.CargoPlan_Id))
               : other.CargoPlanNo.GetString();
}

// Totals agree with the lines whatever changed them (an automation caller included).
bool DCargoPlan::OnOkTransaction() {
    // The time is taken again at each save, so it replaces both the one set when a new plan was
    // opened and the one stored by an earlier save.
    if (TCargoPlan* plan = GetHeader()) plan->CargoTime = DataDate::Now();
    DoCalulateTotals();
    return true;
}

void DCargoPlan::OnSaleOrdChanged() {
    TCargoPlanDetail* line = GetDetail();
    if (!line) return;
    // The lookup runs only for a filled number. An empty or unknown one clears the id, so the line
    // cannot keep the id of the order it named before.
    if (line->SaleOrdNo.IsEmpty() ||
        m_pHKLSaleOrders->FindRecord(&line->SaleOrdNo) != TableReader::FOUND)
        line->SaleOrd_Id.Clear();
    else
        line->SaleOrd_Id = m_pHKLSaleOrders->GetRecord()->SaleOrdId;
    // Done even when the id has just been cleared, so the lookup does not go on offering the lines
    // of the previous order.
    m_pHKLSaleOrdDetails->SetSelIDOrdCustomer(line->SaleOrd_Id);
    // The order line's sub-id is one within its order: another order's line is named afresh.
    line->SaleOrdSubId.Clear();
    // Without an order, the position and the values copied from its line have no source and are
    // emptied. When another order was found, they stay until a position is chosen.
    if (line->SaleOrd_Id.IsEmpty()) {
        line->Position.Clear();
        line->Item.Clear();
        line->Description.Clear();
        line->Qty.Clear();
        line->GrossWeight.Clear();
        line->GrossVolume.Clear();
        line->PacksUoM.Clear();
        line->NoOfPacks.Clear();
        line->UoM.Clear();
    }
    line->SetStorable(true);
    UpdateDataView();
}

void DCargoPlan::OnSaleOrdDetailChanged() {
    TCargoPlanDetail* line = GetDetail();
    if (!line) return;
    // A position means something only within an order, so the order has to be entered first.
    if (line->SaleOrd_Id.IsEmpty()) {
        AfxTBMessageBox(_TB("Caricare un ordine"));
        return;
    }
    // The line chosen now is named afresh by the lookup.
    line->SaleOrdSubId.Clear();
    // Tested before anything is copied. On a duplicate only the position is cleared, so the user
    // can pick another line of the same order.
    if (ChargedLine(line)) {
        AfxTBMessageBox(_TB("Riga già caricata"));
        line->Position.Clear();
        UpdateDataView();
        return;
    }
    // The order must be set before the find, because the search by position depends on it.
    m_pHKLSaleOrdDetails->SetSelIDOrdCustomer(line->SaleOrd_Id);
    // An unknown position stops here with the sub-id already empty, so a save would look the order
    // line up by its position.
    if (m_pHKLSaleOrdDetails->FindRecord(&line->Position) != TableReader::FOUND) return;
    const erp::TSaleOrdDetails* orderLine = m_pHKLSaleOrdDetails->GetRecord();
    line->SaleOrdSubId = orderLine->SubId;
    line->Item = orderLine->Item;
    line->Description = orderLine->Description;
    line->Qty = orderLine->Qty;
    line->GrossWeight = orderLine->GrossWeight;
    line->GrossVolume = orderLine->GrossVolume;
    line->PacksUoM = orderLine->PacksUoM;
    line->NoOfPacks = orderLine->Packs;
    line->UoM = orderLine->UoM;

    // Storage places come from the item's goods data, not from the order. An item without such
    // data leaves the line's place fields as they are.
    erp::TRItemsGoodsData goodsData(this);
    if (goodsData.FindRecord(line->Item) == TableReader::FOUND) {
        const erp::TItemsGoodsData* goods = goodsData.GetRecord();
        line->Location = goods->Location;
        // The shelf fields are add-on fields of the goods record, so they are copied only when
        // that add-on is there.
        if (const auto* place = AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(goods)) {
            line->RowNo = place->RowNo;
            line->Bench = place->Bench;
            line->PlanNo = place->PlanNo;
        }
    }
    line->SetStorable(true);
    // Must follow the copying above: it reads the item, the pack unit and the number of packs from
    // the line, and may replace the weight and volume just copied.
    DoCalculateWeights();
    UpdateDataView();
}

void DCargoPlan::OnLineCargoChanged() {
    const TCargoPlanDetail* line = GetDetail();
    // With no current line an empty id is set, so the lookup does not stay on the order of the row
    // just left.
    m_pHKLSaleOrdDetails->SetSelIDOrdCustomer(line ? line->SaleOrd_Id : DataLng());
    UpdateDataView();
}

bool DCargoPlan::ChargedLine(const TCargoPlanDetail* line) const {
    DBTCargoPlanDetail* lines = GetDBTCargoPlanDetail();
    if (!line || !lines) return false;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TCargoPlanDetail* other = lines->GetDetail(i);
        // A line must not count as its own duplicate. The Line number is compared as well as the
        // pointer, so another record with the same number is also taken as the line itself.
        if (other == line || other->Line == line->Line) continue;
        if (other->SaleOrd_Id == line->SaleOrd_Id && other->Position == line->Position) return true;
    }
    return false;
}

void DCargoPlan::DoCalculateWeights() {
    TCargoPlanDetail* line = GetDetail();
    if (!line) return;
    hubtables::TRCalicoreDefault parameters(this);
    parameters.FindRecord();
    const hubtables::TCalicoreDefault* params = parameters.GetRecord();
    // Weights are worked out from the packs only when the parameters turn this on and pallet
    // weight is off; otherwise the line's values stand.
    if (params->PacksUoMMoviment && !params->IsPalletWeight) {
        erp::TRItemsComparableUoM units(this);
        if (units.FindRecord(line->Item, line->PacksUoM) == TableReader::FOUND) {
            const erp::TItemsComparableUoM* unit = units.GetRecord();
            if (unit->GetAddOnFields(RUNTIME_CLASS(haultables::TItemsCompUoMAddOn))) {
                // The unit's figures are per pack: 4 packs with a gross weight of 12.5 each give
                // 50.
                line->GrossVolume = line->NoOfPacks * unit->GrossVolume;
                line->GrossWeight = line->NoOfPacks * unit->GrossWeight;
            }
        }
    }
    // Falls back to the order line only when both values are empty; a line with a weight but no
    // volume is left alone. The values come from the record the order-line lookup last found, so
    // that find must have been made for this line.
    if (line->GrossVolume.IsEmpty() && line->GrossWeight.IsEmpty()) {
        const erp::TSaleOrdDetails* orderLine = m_pHKLSaleOrdDetails->GetRecord();
        line->GrossWeight = orderLine->GrossWeight;
        line->GrossVolume = orderLine->GrossVolume;
    }
    DoCalulateTotals();
}

void DCargoPlan::DoCalulateTotals() {
    TCargoPlan* plan = GetHeader();
    DBTCargoPlanDetail* lines = GetDBTCargoPlanDetail();
    if (!plan || !lines) return;
    // Summed from zero on each call instead of adjusted by differences, so repeating the call
    // changes nothing and a removed line drops out. Lines of 50 and 30 give 80; no lines give 0.
    double weight = 0;
    double volume = 0;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const TCargoPlanDetail* line = lines->GetDetail(i);
        volume += line->GrossVolume;
        weight += line->GrossWeight;
    }
    plan->TotGrossVolume = volume;
    plan->TotGrossWeight = weight;
    UpdateDataView();
}

}  // namespace haulforms
