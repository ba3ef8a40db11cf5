/*
 * Reads and keys the plan lines of one item-supplier pair for one year. The shared base class
 * builds the query and stamps new lines from the master record, while the three kinds differ only
 * in record class and block name. A query is defined once by columns and parameter names, and its
 * values are bound separately from the current master, so the names P1 to P3 must agree in both
 * steps.
 */
#include "dezudareduvurodo/itemsaddons/DBTItemPlanLines.h"

#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "erp/items/TItemSuppliers.h"
#include "tboledb/SqlTable.h"

namespace tradeitemshooks {

using tradetables::TItemDiscountLines;

IMPLEMENT_DYNAMIC(DBTItemPlanLines, tradeparts::DBTPlanLines)
IMPLEMENT_DYNAMIC(DBTItemSuppDiscounts, DBTItemPlanLines)
IMPLEMENT_DYNAMIC(DBTItemSuppAdminDiscounts, DBTItemPlanLines)
IMPLEMENT_DYNAMIC(DBTItemSuppCommDiscounts, DBTItemPlanLines)
IMPLEMENT_DYNAMIC(DBTItemSuppPrecedente, tradeparts::DBTPlanPrevious)

DBTItemPlanLines::DBTItemPlanLines(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                                   const std::string& name, int planYear)
    : DBTPlanLines(recordClass, document, name, planYear) {}

erp::TItemSuppliers* DBTItemPlanLines::GetItemSuppliers() const {
    return dynamic_cast<erp::TItemSuppliers*>(GetMasterRecord());
}

void DBTItemPlanLines::OnDefineQuery() {
    // The key columns come from TItemDiscountLines, so the record class handed to the constructor
    // has to derive from it.
    auto* lines = dynamic_cast<TItemDiscountLines*>(GetRecord());
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(lines->Item, "P1");
    m_pTable->AddFilterParam(lines->Supplier, "P2");
    m_pTable->AddSortColumn(lines->Item);
    m_pTable->AddSortColumn(lines->Supplier);
    // The year filter is added after item and supplier, under the name that OnPrepareQuery binds:
    // for BEER and S1 in 2026 the parameters are "BEER", "S1" and 2026.
    DefineYearAndOrder("P3");
}

void DBTItemPlanLines::OnPrepareQuery() {
    const erp::TItemSuppliers* master = GetItemSuppliers();
    // Without a master record empty keys are bound, so the values of the pair shown before do not
    // stay in the query.
    m_pTable->SetParamValue("P1", master ? master->Item : DataStr());
    m_pTable->SetParamValue("P2", master ? master->Supplier : DataStr());
    m_pTable->SetParamValue("P3", DataInt(GetPlanYear()));
}

void DBTItemPlanLines::PrepareOwner(tradetables::TDiscountLines& line) {
    const erp::TItemSuppliers* master = GetItemSuppliers();
    auto* itemLine = dynamic_cast<TItemDiscountLines*>(&line);
    // A line of another class, or one prepared without a master, keeps the keys it has.
    if (!master || !itemLine) return;
    itemLine->Item = master->Item;
    itemLine->Supplier = master->Supplier;
}

DBTItemSuppDiscounts::DBTItemSuppDiscounts(CAbstractFormDoc* document, int planYear)
    : DBTItemPlanLines(RUNTIME_CLASS(tradetables::TItemSuppDiscounts), document,
                       "ItemSuppDiscounts", planYear) {}

DBTItemSuppAdminDiscounts::DBTItemSuppAdminDiscounts(CAbstractFormDoc* document, int planYear)
    : DBTItemPlanLines(RUNTIME_CLASS(tradetables::TItemSuppAdminDiscounts), document,
                       "ItemSuppAdminDiscounts", planYear) {}

DBTItemSuppCommDiscounts::DBTItemSuppCommDiscounts(CAbstractFormDoc* document, int planYear)
    : DBTItemPlanLines(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts), document,
                       "ItemSuppCommDiscounts", planYear) {}

// The host's block holds every kind in a record of the invoice lines' class.
DBTItemSuppPrecedente::DBTItemSuppPrecedente(CAbstractFormDoc* document)
    : DBTPlanPrevious(RUNTIME_CLASS(tradetables::TItemSuppDiscounts), document,
                      "ItemSuppPrecedente") {}

}  // namespace tradeitemshooks
