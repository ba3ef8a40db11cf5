/*
 * Fills the wizard's order list with sales orders that are neither delivered nor invoiced, match
 * the chosen filters and are not yet in a cargo plan. Run queries the orders, merges customer,
 * option and branch data for each, drops the excluded ones and adds rows for the rest; Weigh then
 * reads the lines of the listed orders together and writes weights and volumes into the rows.
 * Filters, order table and rows belong to the wizard document, while the caches and the delivery
 * day live in the OrderListFill object.
 */
#include "roviradavorov/batchdocuments/OrderListFill.h"

#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TRCustSupp.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/core/TRCustSuppCustomerOptions.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TRCustomerInfo.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/dbl/GoodsLineWeights.h"
#include "roviradavorov/dbl/TBranchesAddOn.h"
#include "roviradavorov/dbl/TCustomerOptAddOn.h"
#include "roviradavorov/dbl/TRCargoPlanDetail.h"
#include "roviradavorov/dbl/TRVehicleTurns.h"
#include "roviradavorov/dbl/TSalesOrderList.h"
#include "tbgeneric/CalendarFunctions.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace haulbatches {

namespace {

// The seven closing-day columns of a customer's or a branch's record, by delivery day.
template <class Days>
void ReadClosingDays(const Days& days, bool (&closed)[8]) {
    // The index is the day number of DeliveryDayOf, 1 for Sunday to 7 for Saturday; slot 0 stands
    // for no day and is never read.
    const DataEnum* byDay[8] = {nullptr,         &days.Sunday,   &days.Monday, &days.Tuesday,
                                &days.Wednesday, &days.Thursday, &days.Friday, &days.Saturday};
    for (int day = 1; day <= 7; ++day) closed[day] = byDay[day]->GetItemValue() != 0;
}

// Serves the add-on fields of both customer options and branches. hasDelivery is set even if the
// fields are blank, so a blank add-on still counts as a source.
template <class AddOn, class Delivery>
void ReadDelivery(const AddOn& addOn, Delivery& delivery) {
    delivery.hasDelivery = true;
    delivery.turn = addOn.VehicleTurn.GetString();
    delivery.deliveryDay = addOn.DeliveryDay.GetItemValue();
    delivery.partOfDay = addOn.PartOfDay;
    delivery.distance = addOn.Distance;
}

// Codes that differ only in case share one cache entry.
std::string Key(const std::string& code) {
    return ToUpper(code);
}

}  // namespace

int DeliveryDayOf(const DataDate& date) {
    const int weekDay = WeekDay(date);  // 0 Monday .. 6 Sunday
    if (weekDay < 0) return 0;
    // Turns the Monday-based number into one that starts at 1 with Sunday: Monday 0 gives 2,
    // Saturday 5 gives 7, and Sunday 6 wraps to 1. The 0 returned above is thus free to mean no
    // valid date.
    return (weekDay + 1) % 7 + 1;
}

// The delivery day is worked out once, here; a later change of the wizard's date does not reach
// this object.
OrderListFill::OrderListFill(BDWizardCargoPlan& wizard)
    : m_Wizard(wizard),
      m_pWeights(std::make_unique<haultables::GoodsLineWeights>(&wizard)),
      m_pPlanned(std::make_unique<haultables::TRCargoPlanDetail>(&wizard)),
      m_pCustomers(std::make_unique<erp::TRCustSupp>(&wizard)),
      m_pCustomerInfo(std::make_unique<hubtables::TRCustomerInfo>(&wizard)),
      m_pOptions(std::make_unique<erp::TRCustSuppCustomerOptions>(&wizard)),
      m_pBranches(std::make_unique<erp::TRCustSuppBranches>(&wizard)),
      m_pVehicleTurns(std::make_unique<haultables::TRVehicleTurns>(&wizard)),
      m_nDeliveryDay(DeliveryDayOf(wizard.m_DataConsegna)) {}

// Defined where the included headers make the reader types complete, as unique_ptr needs in order
// to delete them.
OrderListFill::~OrderListFill() = default;

void OrderListFill::QueryOrders() {
    BDWizardCargoPlan& w = m_Wizard;
    erp::TSalesOrder& order = *w.m_pOrder;
    SqlTable& table = *w.m_pTblOrder;
    table.ClearQuery();
    table.Open();
    // Only what the list shows of an order.
    for (DataObj* column : std::initializer_list<DataObj*>{
             &order.SaleOrdId, &order.OrderNo, &order.OrderDate, &order.CustSuppType,
             &order.CustSupp, &order.ShipToBranch, &order.Area})
        table.Select(*column);
    table.AddFilterParam(order.Delivered, "P10");
    table.AddFilterParam(order.Invoiced, "P11");
    // Both ends belong to the range, and the two parameter names must match those given values
    // further down.
    const auto range = [&table](DataObj& column, const char* from, const char* to) {
        table.AddFilterColumn(column, ">=");
        table.AddParam(from, column);
        table.AddFilterColumn(column, "<=");
        table.AddParam(to, column);
    };
    // The optional ranges add their parameters under the same flags that guard SetParamValue
    // below; the two sets of conditions must stay alike. The date range applies in every case.
    if (w.m_ClientiSelezione) range(order.CustSupp, "P1", "P2");
    if (w.m_OrdCliSelezione) range(order.OrderNo, "P3", "P4");
    if (w.m_AreaSelezione) range(order.Area, "P5", "P6");
    range(order.OrderDate, "P7", "P8");
    // The sort gives the rows their order and so their Line numbers: by customer, then by date.
    table.AddSortColumn(order.CustSupp);
    table.AddSortColumn(order.OrderDate);
    table.SetParamValue("P10", DataBool(false));
    table.SetParamValue("P11", DataBool(false));
    if (w.m_ClientiSelezione) {
        table.SetParamValue("P1", w.m_CliInizio);
        table.SetParamValue("P2", w.m_CliFine);
    }
    if (w.m_OrdCliSelezione) {
        table.SetParamValue("P3", w.m_NrOrdCliInizio);
        table.SetParamValue("P4", w.m_NrOrdCliFine);
    }
    if (w.m_AreaSelezione) {
        table.SetParamValue("P5", w.m_AreaInizio);
        table.SetParamValue("P6", w.m_AreaFine);
    }
    table.SetParamValue("P7", w.m_StartDate);
    table.SetParamValue("P8", w.m_EndingDate);
    table.Query();
}

// Turn, day, part of day and distance move as one block, so a blank turn in the later source
// replaces a filled one. City, description and opening times are not touched.
void OrderListFill::TakeDelivery(const Delivery& from, Delivery& to) {
    to.hasDelivery = true;
    to.turn = from.turn;
    to.deliveryDay = from.deliveryDay;
    to.partOfDay = from.partOfDay;
    to.distance = from.distance;
}

// Returns the number of rows added, after the weights are filled in and the first row is made
// current.
int OrderListFill::Run() {
    BDWizardCargoPlan& w = m_Wizard;
    const erp::TSalesOrder& order = *w.m_pOrder;
    QueryOrders();
    int added = 0;
    // The order ids of the rows, row by row.
    std::vector<long> listed;
    for (; !w.m_pTblOrder->IsEOF(); w.m_pTblOrder->MoveNext()) {
        // Nothing of one order's delivery data carries over to the next.
        const Delivery& customer = Customer(order.CustSupp);
        // Later sources win: first the customer record, then the customer's options, then the
        // ship-to branch.
        Delivery data;
        data.city = customer.city;
        data.openingTimes = customer.openingTimes;
        const Delivery& options = Options(order.CustSupp);
        if (options.hasDelivery) TakeDelivery(options, data);
        if (!order.ShipToBranch.IsEmpty()) {
            const Delivery& branch = Branch(order.CustSupp, order.ShipToBranch);
            if (branch.found) {
                data.city = branch.city;
                data.description = branch.description;
                data.openingTimes = branch.openingTimes;
            }
            // Tested apart from found, since a branch can exist without the delivery add-on; the
            // options' values then stay.
            if (branch.hasDelivery) TakeDelivery(branch, data);
        }
        if (Excluded(data, order.SaleOrdId)) continue;

        auto* row = dynamic_cast<haultables::TSalesOrderList*>(w.m_pOrderList->AddRecord());
        if (!row) continue;
        // Counted only after exclusion and a successful AddRecord, so the numbers run 1, 2, 3
        // without gaps.
        row->Line = ++added;
        row->SaleOrd_Id = order.SaleOrdId;
        row->SaleOrdDate = order.OrderDate;
        row->SaleOrdNo = order.OrderNo;
        row->Customer = order.CustSupp;
        row->CompName = customer.name;
        row->Branch = order.ShipToBranch;
        row->DescriBranch = data.description;
        row->TimeTableBranch = data.openingTimes;
        row->City = data.city;
        row->VehicleTurn = data.turn;
        row->Distance = data.distance;
        row->Area = order.Area;
        // With one vehicle for the whole run, the row's own vehicle cell cannot be edited.
        if (w.IsOneVehicle()) row->Vehicle.SetAlwaysReadOnly();
        // The test against 0 keeps an order without a delivery day from matching an invalid date,
        // which is 0 as well. For a Monday date the day is 2, so a row with day 2 and the same
        // part of day is coloured.
        row->Coloured = data.deliveryDay != 0 && data.deliveryDay == m_nDeliveryDay &&
                        data.partOfDay.GetValue() == w.m_MattinaPomeriggio.GetValue();
        row->Closed = IsClosed(order.CustSupp, order.ShipToBranch);
        listed.push_back(order.SaleOrdId);
    }
    w.m_pTblOrder->Close();
    Weigh(listed);
    w.m_pOrderList->SetCurrentRow(added > 0 ? 0 : -1);
    return added;
}

// The rows' orders' lines are read a lot of orders at a time, not order by order; the digest of
// each order's lines is kept as they are read, for the run to compare with.
void OrderListFill::Weigh(const std::vector<long>& listed) {
    BDWizardCargoPlan& w = m_Wizard;
    struct Load {
        double weight = 0;
        double volume = 0;
    };
    std::map<long, Load> loads;
    // The callback gets the lines of all listed orders, so they are summed by order id: two lines
    // weighing 100 and 50 give their order 150.
    w.EseguiQueryRighe(listed, [&](const erp::TSaleOrdDetails& line) {
        w.AddPlannedLine(w.m_ListedLines[line.SaleOrdId]);
        const auto [lineWeight, lineVolume] = m_pWeights->Of(line);
        Load& load = loads[line.SaleOrdId];
        load.weight += lineWeight;
        load.volume += lineVolume;
    });
    for (int i = 0; i < w.m_pOrderList->GetSize(); ++i) {
        haultables::TSalesOrderList& row = *w.m_pOrderList->GetDetail(i);
        // An order without lines gets a fresh entry here, and so a weight and volume of 0.
        const Load& load = loads[row.SaleOrd_Id];
        row.GrossWeight = load.weight;
        row.GrossVolume = load.volume;
    }
}

// True as soon as one test rules the order out. The city must lie between both ends, ignoring
// case: for Bari to Como, "como" stays and "Milano" goes.
bool OrderListFill::Excluded(const Delivery& order, long orderId) {
    const BDWizardCargoPlan& w = m_Wizard;
    if (w.m_CitySelezione && (CompareNoCase(order.city, w.m_CityInizio.GetString()) < 0 ||
                              CompareNoCase(order.city, w.m_CityFine.GetString()) > 0))
        return true;
    if (w.m_GiroSelezione && !EqualNoCase(order.turn, w.m_GiroInizio.GetString())) return true;
    // A single vehicle takes just the orders of turns it serves, so an order without a turn is
    // dropped.
    if (w.IsOneVehicle() && (order.turn.empty() || !ServesTurn(order.turn))) return true;
    // An order already found in a cargo plan detail is left out; coming last, this read is spared
    // for orders dropped above.
    return m_pPlanned->FindRecord(DataLng(orderId)) == TableReader::FOUND;
}

const OrderListFill::Delivery& OrderListFill::Customer(const std::string& code) {
    // The blank entry goes in before the search, so a code that is not found is remembered too and
    // not searched again.
    auto [it, added] = m_Customers.try_emplace(Key(code));
    if (!added) return it->second;
    erp::TRCustSupp& reader = *m_pCustomers;
    Delivery& d = it->second;
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppCustomer), DataStr(code)) ==
        TableReader::FOUND) {
        const erp::TCustSupp* rec = reader.GetRecord();
        d.found = true;
        d.name = rec->CompanyName.GetString();
        d.city = rec->City.GetString();
        d.openingTimes = rec->OpeningTimes.GetString();
    }
    hubtables::TRCustomerInfo& info = *m_pCustomerInfo;
    // Closing days come from a record of their own and are read even when the customer record was
    // not found.
    if (info.FindRecord(DataStr(code)) == TableReader::FOUND) {
        d.hasClosing = true;
        ReadClosingDays(*info.GetRecord(), d.closed);
    }
    return d;
}

const OrderListFill::Delivery& OrderListFill::Options(const std::string& code) {
    auto [it, added] = m_Options.try_emplace(Key(code));
    if (!added) return it->second;
    erp::TRCustSuppCustomerOptions& reader = *m_pOptions;
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppCustomer), DataStr(code)) ==
        TableReader::FOUND)
        if (const auto* addOn = AddOnFieldsOf<haultables::TCustomerOptAddOn>(reader.GetRecord()))
            ReadDelivery(*addOn, it->second);
    // Without the options record or its add-on fields, hasDelivery keeps its initial value and Run
    // leaves the order's delivery data alone.
    return it->second;
}

const OrderListFill::Delivery& OrderListFill::Branch(const std::string& customer,
                                                     const std::string& branch) {
    // The key holds the customer as well, because a branch is looked up by customer and branch
    // code together.
    auto [it, added] = m_Branches.try_emplace({Key(customer), Key(branch)});
    if (!added) return it->second;
    erp::TRCustSuppBranches& reader = *m_pBranches;
    Delivery& d = it->second;
    // A missing branch is cached with found unset, which makes Run and IsClosed fall back on the
    // customer's data.
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppCustomer), DataStr(customer),
                          DataStr(branch)) != TableReader::FOUND)
        return d;
    const erp::TCustSuppBranches* rec = reader.GetRecord();
    d.found = true;
    d.city = rec->City.GetString();
    d.description = rec->Description.GetString();
    d.openingTimes = rec->OpeningTimes.GetString();
    if (const auto* addOn = AddOnFieldsOf<haultables::TBranchesAddOn>(rec)) ReadDelivery(*addOn, d);
    if (const auto* days = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(rec)) {
        d.hasClosing = true;
        ReadClosingDays(*days, d.closed);
    }
    return d;
}

// The cache key is the turn alone, so the answers hold only as long as the wizard's m_Automezzo
// stays the same.
bool OrderListFill::ServesTurn(const std::string& turn) {
    auto [it, added] = m_Turns.try_emplace(Key(turn), false);
    if (added) {
        it->second =
            m_pVehicleTurns->FindRecord(m_Wizard.m_Automezzo, DataStr(turn)) == TableReader::FOUND;
    }
    return it->second;
}

// A branch's own closing days hold for orders shipped to it; a branch that no longer exists
// leaves the customer's.
bool OrderListFill::IsClosed(const std::string& customer, const std::string& branch) {
    // Without a valid delivery date there is no day to look up, and slot 0 of closed must not be
    // read.
    if (m_nDeliveryDay == 0) return false;
    const Delivery* days = &Customer(customer);
    if (!branch.empty()) {
        const Delivery& shipTo = Branch(customer, branch);
        if (shipTo.found) days = &shipTo;
    }
    // An existing branch replaces the customer's days entirely: if it has no closing-day fields,
    // the order counts as open even on a day the customer is closed.
    return days->hasClosing && days->closed[m_nDeliveryDay];
}

}  // namespace haulbatches
