/*
 * Ties the discount lines to the supplier on screen and to one plan year. OnDefineQuery declares
 * the parameters, OnPrepareQuery gives them their values, and PrepareOwner writes the same
 * supplier code into a line, so that a saved line meets the filter that later reads it.
 */
#include "dezudareduvurodo/custsuppaddons/DBTSuppCommDiscounts.h"

#include "dezudareduvurodo/components/DBTPlanPrevious.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "erp/core/TCustSupp.h"
#include "tboledb/SqlTable.h"

namespace tradepartieshooks {

using tradetables::TSuppCommDiscounts;

IMPLEMENT_DYNAMIC(DBTSuppCommDiscounts, tradeparts::DBTPlanLines)
IMPLEMENT_DYNAMIC(DBTSuppPrecedente, tradeparts::DBTPlanPrevious)

DBTSuppCommDiscounts::DBTSuppCommDiscounts(CAbstractFormDoc* document, int planYear)
    : DBTPlanLines(RUNTIME_CLASS(TSuppCommDiscounts), document, "SuppCommDiscounts", planYear) {}

erp::TCustSupp* DBTSuppCommDiscounts::GetSupplier() const {
    return dynamic_cast<erp::TCustSupp*>(GetMasterRecord());
}

void DBTSuppCommDiscounts::OnDefineQuery() {
    auto* lines = dynamic_cast<TSuppCommDiscounts*>(GetRecord());
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(lines->Supplier, "P1");
    m_pTable->AddSortColumn(lines->Supplier);
    // The name given here must be the one OnPrepareQuery sets to the plan year.
    DefineYearAndOrder("P2");
}

void DBTSuppCommDiscounts::OnPrepareQuery() {
    const erp::TCustSupp* supplier = GetSupplier();
    // With no supplier record the parameter gets an empty code, so it does not keep that of an
    // earlier supplier.
    m_pTable->SetParamValue("P1", supplier ? supplier->CustSupp : DataStr());
    m_pTable->SetParamValue("P2", DataInt(GetPlanYear()));
}

void DBTSuppCommDiscounts::PrepareOwner(tradetables::TDiscountLines& line) {
    if (const erp::TCustSupp* supplier = GetSupplier()) line.Supplier = supplier->CustSupp;
}

DBTSuppPrecedente::DBTSuppPrecedente(CAbstractFormDoc* document)
    : DBTPlanPrevious(RUNTIME_CLASS(TSuppCommDiscounts), document, "SuppPrecedente") {}

}  // namespace tradepartieshooks
