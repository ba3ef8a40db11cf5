#include "dezudareduvurodo/components/ItemPlanQuery.h"

#include <algorithm>
#include <tuple>

#include "dezudareduvurodo/components/DiscountString.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlText.h"

namespace tradeparts {

namespace {

// The kinds of rows the query gives, in the order it gives them.
enum PlanRowKind : long long { kInvoiceRows, kAdminRows, kCommercialRows, kSupplierRows, kItemRow };

// One kind's lines: the same filters as a plan table's own query, the item's tables by item too.
std::string PlanBranch(PlanRowKind kind, const char* table, bool byItem) {
    return "SELECT " + std::to_string(kind) +
           ", \"Line\", \"DiscountType\", \"DiscountValue\", \"Endingdate\" FROM " +
           QuoteSqlName(table) + " WHERE " + (byItem ? "(\"Item\" = ?1) AND " : "") +
           "(\"Supplier\" = ?2) AND (\"Startingdate\" <= ?3) AND (\"IsDisabled\" = ?4) AND "
           "(\"FiscalYear\" = ?5)";
}

std::string PlanSql() {
    return PlanBranch(kInvoiceRows, tradetables::TItemSuppDiscounts::GetStaticName(), true) +
           " UNION ALL " +
           PlanBranch(kAdminRows, tradetables::TItemSuppAdminDiscounts::GetStaticName(), true) +
           " UNION ALL " +
           PlanBranch(kCommercialRows, tradetables::TItemSuppCommDiscounts::GetStaticName(), true) +
           " UNION ALL " +
           PlanBranch(kSupplierRows, tradetables::TSuppCommDiscounts::GetStaticName(), false) +
           " UNION ALL SELECT " + std::to_string(kItemRow) + ", rowid, \"Disabled\", 0, '' FROM " +
           QuoteSqlName(erp::TItemSuppliers::GetStaticName()) +
           " WHERE (\"Item\" = ?1) AND (\"Supplier\" = ?2)";
}

}  // namespace

ItemPlanQuery::ItemPlanQuery(CAbstractFormDoc* document)
    : m_pDocument(document),
      m_Watch({tradetables::TItemSuppDiscounts::GetStaticName(),
               tradetables::TItemSuppAdminDiscounts::GetStaticName(),
               tradetables::TItemSuppCommDiscounts::GetStaticName(),
               tradetables::TSuppCommDiscounts::GetStaticName(),
               erp::TItemSuppliers::GetStaticName()}) {}

ItemPlanQuery::~ItemPlanQuery() = default;

ItemPlanQuery::Strings ItemPlanQuery::Load(const DataDate& when, const DataStr& supplier,
                                           const DataStr& item) {
    SqlConnection* connection = m_pDocument && m_pDocument->GetTBContext()
                                    ? m_pDocument->GetTBContext()->GetConnection()
                                    : AfxGetDefaultSqlConnection();
    if (!connection || !connection->IsValid()) return {};
    // Plan lines run from day to day: a date that carries a time is its day, so a line that
    // ends that day still applies.
    DataDate date(when);
    date.SetFullDate(false);
    m_Params.resize(5);
    item.CopyDbValueTo(m_Params[0]);
    supplier.CopyDbValueTo(m_Params[1]);
    date.CopyDbValueTo(m_Params[2]);
    DataBool(false).CopyDbValueTo(m_Params[3]);
    DataInt(AfxGetCompanyInfo()->GetFiscalYear(date, 0)).CopyDbValueTo(m_Params[4]);
    // Each line typed is a command of its own: another program's commit is noticed at the next.
    if (m_Watch.Changed(*connection)) m_Known.clear();
    const auto known = m_Known.find(m_Params);
    if (known != m_Known.end()) return known->second;
    // Without an item or a supplier there is nothing to keep: no user types such a line twice.
    const bool keyed = !item.IsEmpty() && !supplier.IsEmpty();
    Strings strings = Read(*connection, date, keyed);
    if (!keyed) return strings;
    // Bounded: a document of more items than this reads the rest again.
    if (m_Known.size() >= kMaxKnown) m_Known.clear();
    m_Known.emplace(m_Params, strings);
    return strings;
}

ItemPlanQuery::Strings ItemPlanQuery::Read(SqlConnection& connection, const DataDate& date,
                                           bool keyed) {
    if (!m_pStatement) m_pStatement = connection.Prepare(PlanSql());
    connection.RunRead(*m_pStatement, m_Params, m_Rows);
    // Each kind in line order, the item-supplier row by its row id (the first is the one a
    // reader finds): sorted here, a handful of rows, rather than by a sorter of the query's.
    m_Order.resize(m_Rows.size());
    for (size_t i = 0; i < m_Rows.size(); ++i) m_Order[i] = &m_Rows[i];
    std::sort(m_Order.begin(), m_Order.end(), [](const auto* left, const auto* right) {
        return std::tie((*left)[0], (*left)[1]) < std::tie((*right)[0], (*right)[1]);
    });

    // Without an item or a supplier there is no item-supplier row to look for.
    bool disabled = !keyed;
    bool itemRowSeen = false;
    std::string supplierLines;
    Strings strings;
    DataEnum type;
    DataDbl value;
    DataDate ending;
    DataBool flag;
    const Formatter* style = m_Order.empty() ? nullptr : DiscountString::Style();
    for (const std::vector<DbValue>* sorted : m_Order) {
        const std::vector<DbValue>& row = *sorted;
        const long long kind = std::get<long long>(row[0]);
        if (kind == kItemRow) {
            if (itemRowSeen) continue;
            itemRowSeen = true;
            flag.SetDbValue(row[2]);
            disabled = disabled || bool(flag);
            continue;
        }
        // The end date is tested on the rows read (an empty end is none).
        ending.SetDbValue(row[4]);
        if (!ending.IsEmpty() && ending.Compare(date) < 0) continue;
        type.SetDbValue(row[2]);
        value.SetDbValue(row[3]);
        std::string& into = kind == kInvoiceRows      ? strings.invoice
                            : kind == kAdminRows      ? strings.admin
                            : kind == kCommercialRows ? strings.commercial
                                                      : supplierLines;
        DiscountString::AppendToken(into, type.GetValue(), value.GetValue(), style);
    }
    // An item the supplier does not supply takes no discounts of its own.
    if (disabled || !itemRowSeen) {
        strings.invoice.clear();
        strings.admin.clear();
        strings.commercial.clear();
    }
    if (strings.commercial.empty()) strings.commercial = std::move(supplierLines);
    return strings;
}

}  // namespace tradeparts
