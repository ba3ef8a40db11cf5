/*
 * Brings the cargo plan lines of one sale order in step with the order and then totals the plans
 * again. Follow runs the steps in a fixed order: Carried notes the plans and sub-ids,
 * FollowCarried updates or deletes the existing plan lines, AddUncarried appends new ones, and
 * TotalsOf sums each plan. m_Plans and m_LastPlan pass results between these steps, and all reads
 * and writes go through the order's updatable session.
 */
#include "roviradavorov/saleordersaddons/CargoPlansOfOrder.h"

#include <algorithm>
#include <map>

#include "erp/sales/TSaleOrdDetails.h"
#include "roviradavorov/dbl/PlanLineFromOrder.h"
#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace haulsaleordershooks {

CargoPlansOfOrder::CargoPlansOfOrder(CAbstractFormDoc* order, const DataLng& orderId,
                                     const DataStr& orderNo)
    : m_pOrder(order), m_OrderId(orderId), m_OrderNo(orderNo) {}

void CargoPlansOfOrder::Follow(const std::vector<const erp::TSaleOrdDetails*>& goods,
                               const std::set<std::int32_t>& stored) {
    if (m_OrderId.IsEmpty()) return;
    // Read before anything is deleted: a plan that loses its only line for this order could not be
    // found afterwards, yet its totals must still be redone.
    const std::set<std::int32_t> before = Carried();
    // This also guards AddUncarried, which needs the m_LastPlan that FollowCarried sets from an
    // existing plan line.
    if (m_Plans.empty()) return;
    const bool whole = std::includes(before.begin(), before.end(), stored.begin(), stored.end());
    const std::set<std::int32_t> carried = FollowCarried(goods);
    if (whole) AddUncarried(goods, carried);
    for (const std::int32_t plan : m_Plans) TotalsOf(plan);
}

std::set<std::int32_t> CargoPlansOfOrder::Carried() {
    haultables::TCargoPlanDetail record;
    SqlTable table(&record, m_pOrder->GetUpdatableSqlSession());
    table.Open();
    table.Select(record.CargoPlan_Id);
    table.Select(record.SaleOrdSubId);
    table.AddFilterKey(record.SaleOrd_Id, "P1", m_OrderId);
    table.Query();
    std::set<std::int32_t> carried;
    for (; !table.IsEOF(); table.MoveNext()) {
        m_Plans.insert(record.CargoPlan_Id);
        carried.insert(record.SaleOrdSubId);
    }
    return carried;
}

std::set<std::int32_t> CargoPlansOfOrder::FollowCarried(
    const std::vector<const erp::TSaleOrdDetails*>& goods) {
    std::map<std::int32_t, const erp::TSaleOrdDetails*> bySubId;
    for (const erp::TSaleOrdDetails* line : goods) bySubId.emplace(line->SubId, line);
    haultables::TCargoPlanDetail record;
    SqlTable table(&record, m_pOrder->GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(record.SaleOrd_Id, "P1", m_OrderId);
    // Sorted by plan and then by line, so the last record read is the last line of the highest
    // plan id, and that plan becomes m_LastPlan.
    table.AddSortColumn(record.CargoPlan_Id);
    table.AddSortColumn(record.Line);
    table.Query();
    haultables::PlanLineFromOrder fill(m_pOrder);
    std::set<std::int32_t> carried;
    for (; !table.IsEOF(); table.MoveNext()) {
        // Set before the lookup, so a plan still counts as the last one when its line is deleted
        // just below.
        m_LastPlan = record.CargoPlan_Id;
        const auto found = bySubId.find(record.SaleOrdSubId);
        if (found == bySubId.end()) {
            table.Delete();
            continue;
        }
        table.Edit();
        record.SaleOrdNo = m_OrderNo;
        fill.Fill(record, *found->second);
        table.Update();
        // If one sub-id is on several plan lines, each of them is updated and the set holds it
        // once.
        carried.insert(found->first);
    }
    return carried;
}

void CargoPlansOfOrder::AddUncarried(const std::vector<const erp::TSaleOrdDetails*>& goods,
                                     const std::set<std::int32_t>& carried) {
    haultables::TCargoPlanDetail record;
    SqlTable table(&record, m_pOrder->GetUpdatableSqlSession());
    table.Open(true);
    haultables::PlanLineFromOrder fill(m_pOrder);
    int next = 0;
    for (const erp::TSaleOrdDetails* line : goods) {
        if (carried.contains(line->SubId)) continue;
        // Looked up only when a first line has to be added. NextLineOf returns at least 1, so 0
        // can mean "not looked up yet"; later lines count on from there.
        if (next == 0) next = NextLineOf(m_LastPlan);
        table.AddNew();
        record.CargoPlan_Id = m_LastPlan;
        record.Line = next++;
        record.SaleOrd_Id = m_OrderId;
        record.SaleOrdNo = m_OrderNo;
        fill.Fill(record, *line);
        table.Update();
    }
}

int CargoPlansOfOrder::NextLineOf(std::int32_t planId) const {
    haultables::TCargoPlanDetail record;
    SqlTable table(&record, m_pOrder->GetUpdatableSqlSession());
    table.Open();
    table.Select(record.Line);
    table.AddFilterKey(record.CargoPlan_Id, "P1", DataLng(planId));
    table.Query();
    int last = 0;
    for (; !table.IsEOF(); table.MoveNext()) last = std::max(last, static_cast<int>(record.Line));
    return last + 1;
}

// Sums all the lines of the plan, those of other orders included, instead of adjusting the old
// totals by a difference. A plan left with no lines keeps its header, with both totals at 0.
void CargoPlansOfOrder::TotalsOf(std::int32_t planId) const {
    haultables::TCargoPlanDetail line;
    SqlTable lines(&line, m_pOrder->GetUpdatableSqlSession());
    lines.Open();
    lines.Select(line.GrossWeight);
    lines.Select(line.GrossVolume);
    lines.AddFilterKey(line.CargoPlan_Id, "P1", DataLng(planId));
    lines.AddSortColumn(line.Line);
    lines.Query();
    // Added in line order, as the plan's lines are when the plan is made.
    double weight = 0;
    double volume = 0;
    for (; !lines.IsEOF(); lines.MoveNext()) {
        weight += line.GrossWeight;
        volume += line.GrossVolume;
    }
    haultables::TCargoPlan header;
    SqlTable plans(&header, m_pOrder->GetUpdatableSqlSession());
    plans.Open(true);
    plans.SelectAll();
    plans.AddFilterKey(header.CargoPlan_Id, "P1", DataLng(planId));
    plans.Query();
    // Without a header record there is nowhere to put the totals, and the save goes on.
    if (plans.IsEOF()) return;
    plans.Edit();
    header.TotGrossWeight = weight;
    header.TotGrossVolume = volume;
    plans.Update();
}

}  // namespace haulsaleordershooks
