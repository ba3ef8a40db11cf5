#include "roviradavorov/saleordersaddons/CargoPlansOfOrder.h"

#include <algorithm>
#include <map>

#include "erp/sales/TSaleOrdDetails.h"
#include "roviradavorov/dbl/PlanLineFromOrder.h"
#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlTable.h"

namespace haulsaleordershooks {

CargoPlansOfOrder::CargoPlansOfOrder(CAbstractFormDoc* order, const DataLng& orderId,
                                     const DataStr& orderNo)
    : m_pOrder(order), m_OrderId(orderId), m_OrderNo(orderNo) {}

bool CargoPlansOfOrder::Follow(const std::vector<const erp::TSaleOrdDetails*>& goods,
                               const std::set<int>& stored) {
    if (m_OrderId.IsEmpty()) return true;
    const std::set<int> before = Carried();
    if (m_Plans.empty()) return true;
    const bool whole = std::includes(before.begin(), before.end(), stored.begin(), stored.end());
    std::set<int> positions;
    for (const erp::TSaleOrdDetails* line : goods) positions.insert(line->Line);
    if (!whole && positions != stored) {
        m_pOrder->Message(
            cwsprintf("L'ordine %s è caricato solo in parte sul Piano di Carico %s: aggiungere "
                      "o togliere righe sposterebbe le righe che il piano porta. Togliere "
                      "prima l'ordine dal piano.",
                      m_OrderNo.GetString().c_str(), PlanNumbers().c_str()),
            CDiagnostic::TYPE_ERROR);
        return false;
    }
    const std::set<int> carried = FollowCarried(goods);
    if (whole) AddUncarried(goods, carried);
    for (const std::int32_t plan : m_Plans) TotalsOf(plan);
    return true;
}

std::set<int> CargoPlansOfOrder::Carried() {
    haultables::TCargoPlanDetail record;
    SqlTable table(&record, m_pOrder->GetUpdatableSqlSession());
    table.Open();
    table.Select(record.CargoPlan_Id);
    table.Select(record.Position);
    table.AddFilterKey(record.SaleOrd_Id, "P1", m_OrderId);
    table.Query();
    std::set<int> carried;
    for (; !table.IsEOF(); table.MoveNext()) {
        m_Plans.insert(record.CargoPlan_Id);
        carried.insert(record.Position);
    }
    return carried;
}

std::string CargoPlansOfOrder::PlanNumbers() const {
    std::string numbers;
    haultables::TCargoPlan header;
    SqlTable plans(&header, m_pOrder->GetUpdatableSqlSession());
    plans.Open();
    plans.Select(header.CargoPlanNo);
    plans.AddFilterParam(header.CargoPlan_Id, "P1");
    for (const std::int32_t plan : m_Plans) {
        plans.SetParamValue("P1", DataLng(plan));
        plans.Query();
        if (plans.IsEOF()) continue;
        numbers += (numbers.empty() ? "" : ", ") + header.CargoPlanNo.GetString();
    }
    return numbers;
}

std::set<int> CargoPlansOfOrder::FollowCarried(
    const std::vector<const erp::TSaleOrdDetails*>& goods) {
    std::map<int, const erp::TSaleOrdDetails*> byPosition;
    for (const erp::TSaleOrdDetails* line : goods) byPosition.emplace(line->Line, line);
    haultables::TCargoPlanDetail record;
    SqlTable table(&record, m_pOrder->GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(record.SaleOrd_Id, "P1", m_OrderId);
    table.AddSortColumn(record.CargoPlan_Id);
    table.AddSortColumn(record.Line);
    table.Query();
    haultables::PlanLineFromOrder fill(m_pOrder);
    std::set<int> carried;
    for (; !table.IsEOF(); table.MoveNext()) {
        m_LastPlan = record.CargoPlan_Id;
        const auto found = byPosition.find(record.Position);
        if (found == byPosition.end()) {
            table.Delete();
            continue;
        }
        table.Edit();
        record.SaleOrdNo = m_OrderNo;
        fill.Fill(record, *found->second);
        table.Update();
        carried.insert(found->first);
    }
    return carried;
}

void CargoPlansOfOrder::AddUncarried(const std::vector<const erp::TSaleOrdDetails*>& goods,
                                     const std::set<int>& carried) {
    haultables::TCargoPlanDetail record;
    SqlTable table(&record, m_pOrder->GetUpdatableSqlSession());
    table.Open(true);
    haultables::PlanLineFromOrder fill(m_pOrder);
    int next = 0;
    for (const erp::TSaleOrdDetails* line : goods) {
        if (carried.contains(line->Line)) continue;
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
    if (plans.IsEOF()) return;
    plans.Edit();
    header.TotGrossWeight = weight;
    header.TotGrossVolume = volume;
    plans.Update();
}

}  // namespace haulsaleordershooks
