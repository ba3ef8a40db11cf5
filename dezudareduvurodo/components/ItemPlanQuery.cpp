#include "dezudareduvurodo/components/ItemPlanQuery.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <variant>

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
#include "tbgenlib/Formatter.h"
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

// The item's own lines and its item-supplier row.
std::string ItemPlanSql() {
    return PlanBranch(kInvoiceRows, tradetables::TItemSuppDiscounts::GetStaticName(), true) +
           " UNION ALL " +
           PlanBranch(kAdminRows, tradetables::TItemSuppAdminDiscounts::GetStaticName(), true) +
           " UNION ALL " +
           PlanBranch(kCommercialRows, tradetables::TItemSuppCommDiscounts::GetStaticName(), true) +
           " UNION ALL SELECT " + std::to_string(kItemRow) + ", rowid, \"Disabled\", 0, '' FROM " +
           QuoteSqlName(erp::TItemSuppliers::GetStaticName()) +
           " WHERE (\"Item\" = ?1) AND (\"Supplier\" = ?2)";
}

// The supplier's own commercial lines: the same for every item, read only for one that has none
// of its own.
std::string SupplierPlanSql() {
    return PlanBranch(kSupplierRows, tradetables::TSuppCommDiscounts::GetStaticName(), false);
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
    if (m_Watch.Changed(*connection)) {
        m_Known.clear();
        m_SupplierKnown.clear();
    }
    KeyOf(0, m_Key);
    const auto known = m_Known.find(m_Key);
    if (known != m_Known.end()) return known->second;
    // Without an item or a supplier there is nothing to keep: no user types such a line twice.
    const bool keyed = !item.IsEmpty() && !supplier.IsEmpty();
    Strings strings = Read(*connection, date, keyed);
    if (!keyed) return strings;
    // Bounded: a document of more items than this reads the rest again.
    if (m_Known.size() >= kMaxKnown) m_Known.clear();
    m_Known.emplace(m_Key, strings);
    return strings;
}

ItemPlanQuery::Strings ItemPlanQuery::Read(SqlConnection& connection, const DataDate& date,
                                           bool keyed) {
    // Kept texts of another style would write tokens the style no longer writes.
    const Formatter* style = DiscountString::Style();
    if (style != m_pStyle || (style && (!m_pStyleKept || style->Compare(*m_pStyleKept) != 0))) {
        m_Texts.clear();
        m_SupplierKnown.clear();
        m_pStyle = style;
        m_pStyleKept = style ? style->Clone() : nullptr;
    }
    Strings strings;
    // Without an item or a supplier there is no item-supplier row to look for.
    if (keyed) strings = ReadItem(connection, date);
    if (strings.commercial.empty()) strings.commercial = SupplierLines(connection, date);
    return strings;
}

ItemPlanQuery::Strings ItemPlanQuery::ReadItem(SqlConnection& connection, const DataDate& date) {
    if (!m_pItemStatement) m_pItemStatement = connection.Prepare(ItemPlanSql());
    connection.RunRead(*m_pItemStatement, m_Params, m_Rows);
    SortRows();
    bool disabled = false;
    bool itemRowSeen = false;
    Strings strings;
    for (const std::vector<DbValue>* sorted : m_Order) {
        const std::vector<DbValue>& row = *sorted;
        const long long kind = std::get<long long>(row[0]);
        if (kind == kItemRow) {
            // The first is the one a reader finds.
            if (itemRowSeen) continue;
            itemRowSeen = true;
            DataBool flag;
            flag.SetDbValue(row[2]);
            disabled = bool(flag);
            continue;
        }
        AppendLine(kind == kInvoiceRows ? strings.invoice
                   : kind == kAdminRows ? strings.admin
                                        : strings.commercial,
                   row, date);
    }
    // An item the supplier does not supply takes no discounts of its own.
    if (disabled || !itemRowSeen) return {};
    return strings;
}

std::string ItemPlanQuery::SupplierLines(SqlConnection& connection, const DataDate& date) {
    std::string key;
    KeyOf(1, key);
    const auto known = m_SupplierKnown.find(key);
    if (known != m_SupplierKnown.end()) return known->second;
    if (!m_pSupplierStatement) m_pSupplierStatement = connection.Prepare(SupplierPlanSql());
    connection.RunRead(*m_pSupplierStatement, m_Params, m_Rows);
    SortRows();
    std::string lines;
    for (const std::vector<DbValue>* row : m_Order) AppendLine(lines, *row, date);
    if (m_SupplierKnown.size() >= kMaxKnown) m_SupplierKnown.clear();
    m_SupplierKnown.emplace(std::move(key), lines);
    return lines;
}

void ItemPlanQuery::KeyOf(size_t first, std::string& key) const {
    key.clear();
    for (size_t i = first; i < m_Params.size(); ++i) {
        // Each value with its kind and size, so no two lists of values give one key.
        key += static_cast<char>('0' + m_Params[i].index());
        std::visit(
            [&key](const auto& value) {
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
                    key += std::to_string(value.size());
                    key += ':';
                    key += value;
                } else {
                    key.append(reinterpret_cast<const char*>(&value), sizeof value);
                }
            },
            m_Params[i]);
    }
}

void ItemPlanQuery::SortRows() {
    // Each kind in line order, the item-supplier rows by row id: sorted here, a handful of
    // rows, rather than by a sorter of the query's.
    m_Order.resize(m_Rows.size());
    for (size_t i = 0; i < m_Rows.size(); ++i) m_Order[i] = &m_Rows[i];
    std::sort(m_Order.begin(), m_Order.end(), [](const auto* left, const auto* right) {
        return std::tie((*left)[0], (*left)[1]) < std::tie((*right)[0], (*right)[1]);
    });
}

void ItemPlanQuery::AppendLine(std::string& discounts, const std::vector<DbValue>& row,
                               const DataDate& date) {
    // The end date is tested on the rows read (an empty end is none).
    m_Ending.SetDbValue(row[4]);
    if (!m_Ending.IsEmpty() && m_Ending.Compare(date) < 0) return;
    DataEnum type;
    type.SetDbValue(row[2]);
    DataDbl value;
    value.SetDbValue(row[3]);
    // Plans repeat a few values over many items: each is written once.
    auto text = m_Texts.find(value.GetValue());
    if (text == m_Texts.end()) {
        if (m_Texts.size() >= kMaxKnown) m_Texts.clear();
        text =
            m_Texts
                .emplace(value.GetValue(), DiscountString::FormatValue(value.GetValue(), m_pStyle))
                .first;
    }
    DiscountString::AppendFormatted(discounts, type.GetValue(), text->second);
}

}  // namespace tradeparts
