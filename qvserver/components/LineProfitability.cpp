/*
 * Derives a line's profit from its price and a cost looked up for the item. Calculate asks CostIn
 * for the cost in the price's unit, and CostIn scales what Cost finds per base unit. The
 * parameters decide both which results are written and which cost bases are read; a result not
 * asked for keeps its former value.
 */
#include "qvserver/components/LineProfitability.h"

#include <optional>

#include "erp/items/ConversionsUoM.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsFiscalData.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CompanyInfo.h"

namespace hubparts {

namespace {
// The cost is judged as a DataMon, so what that type holds to be empty counts as no cost.
bool IsNoCost(double cost) {
    return DataMon(cost).IsEmpty();
}
}  // namespace

LineProfitability::LineProfitability(CAbstractFormDoc* document,
                                     const hubtables::TCalicoreDefault* parameters)
    : m_pDocument(document), m_pParameters(parameters) {}

void LineProfitability::Calculate(const DataStr& item, const DataMon& price, DataMon& absProfit,
                                  DataPerc& percProfit, const DataStr& uom) {
    if (!m_pParameters || !m_pParameters->IsProfit) return;
    const double value = price.GetValue();
    if (m_pParameters->IsAbsolutProfit) {
        const double cost = price.IsEmpty() ? 0 : CostIn(item, uom);
        // A price of 12 on a cost of 10 gives 2. Without a price or a cost the profit is 0, not
        // the whole price.
        absProfit = IsNoCost(cost) ? 0.0 : value - cost;
    }
    if (m_pParameters->IsPercentProfit) {
        const double cost = price.IsEmpty() ? 0 : CostIn(item, uom);
        // The same figures give 12 * 100 / 10 - 100 = 20. The test also keeps a missing cost out
        // of the division.
        percProfit = IsNoCost(cost) ? 0.0 : value * 100 / cost - 100;
    }
}

double LineProfitability::CostIn(const DataStr& item, const DataStr& uom) {
    const double cost = Cost(item);
    if (uom.IsEmpty() || IsNoCost(cost)) return cost;
    erp::ConversionsUoM conversions(m_pDocument);
    if (!conversions.LoadProporzioni(item)) return cost;
    const std::optional<double> baseUnits = conversions.GetBaseFactor(uom);
    // A base cost of 2 and a unit of 6 base units give 12.
    return baseUnits ? cost * *baseUnits : cost;
}

// The last enabled basis that finds its row wins.
double LineProfitability::Cost(const DataStr& item) {
    // The bases are tried in the order last cost, standard cost, base price. One whose row is
    // missing leaves the cost found before it, or 0.
    double cost = 0;
    if (m_pParameters->IsLastCostProfit || m_pParameters->IsStandardCostProfit) {
        const CompanyInfo* company = AfxGetCompanyInfo();
        erp::TRItemsFiscalData fiscalData(m_pDocument);
        if (fiscalData.FindRecord(company->GetFiscalYearNo(),
                                  company->GetFiscalPeriodNo(AfxGetApplicationDate()), item,
                                  DataStr("-")) == TableReader::FOUND) {
            if (m_pParameters->IsLastCostProfit) cost = fiscalData.GetRecord()->LastCost;
            if (m_pParameters->IsStandardCostProfit) cost = fiscalData.GetRecord()->StandardCost;
        }
    }
    if (m_pParameters->IsBasePriceProfit) {
        erp::TRItems items(m_pDocument);
        if (items.FindRecord(item) == TableReader::FOUND) cost = items.GetRecord()->BasePrice;
    }
    return cost;
}

}  // namespace hubparts
