#pragma once
// The three discount strings a line of an item takes from its supplier's plan, read in one
// query: whether the supplier grants the item its discounts at all, the item's invoice,
// administrative and commercial lines, and the supplier's own commercial lines, which stand in
// when the item has none. What was read is kept for the document's next lines until a row of
// those tables changes (a write of this program) or another program commits, looked for once
// a command of the user: a long document of few items reads each item once.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DbValue.h"
#include "tbgeneric/Export.h"
#include "tbges/TablesWatch.h"

class CAbstractFormDoc;
class Formatter;
class DataStr;
class SqlConnection;
class SqlStatement;

namespace tradeparts {

class TB_EXPORT ItemPlanQuery {
public:
    struct Strings {
        std::string invoice;
        std::string admin;
        std::string commercial;
    };

    // Reads through the document's connection (the company's, without one).
    explicit ItemPlanQuery(CAbstractFormDoc* document);
    ~ItemPlanQuery();
    ItemPlanQuery(const ItemPlanQuery&) = delete;
    ItemPlanQuery& operator=(const ItemPlanQuery&) = delete;

    // The lines valid on the date from the plan of the fiscal year it falls in, each kind in
    // line order. An item the supplier does not supply, or supplies with its discounts
    // disabled, takes no item lines: its commercial string is the supplier's.
    Strings Load(const DataDate& date, const DataStr& supplier, const DataStr& item);

private:
    // `keyed`: the line has an item and the document a supplier.
    Strings Read(SqlConnection& connection, const DataDate& date, bool keyed);
    // The item's strings, all empty when the supplier does not grant it its discounts.
    Strings ReadItem(SqlConnection& connection, const DataDate& date);
    // The supplier's commercial string, read once for the document's items that have none.
    std::string SupplierLines(SqlConnection& connection, const DataDate& date);
    void SortRows();
    // The key of the query's parameters from the `first` on.
    void KeyOf(size_t first, std::string& key) const;
    // The token of a plan line valid on the date.
    void AppendLine(std::string& discounts, const std::vector<DbValue>& row, const DataDate& date);

    static constexpr size_t kMaxKnown = 4096;

    CAbstractFormDoc* m_pDocument;
    std::shared_ptr<SqlStatement> m_pItemStatement;
    std::shared_ptr<SqlStatement> m_pSupplierStatement;
    std::vector<DbValue> m_Params;
    std::vector<std::vector<DbValue>> m_Rows;
    std::vector<const std::vector<DbValue>*> m_Order;
    // By the query's parameters.
    std::unordered_map<std::string, Strings> m_Known;
    std::string m_Key;
    // By the query's parameters but the item.
    std::unordered_map<std::string, std::string> m_SupplierKnown;
    // The text of each value, as the style written with (and a copy of its settings) writes it.
    std::map<double, std::string> m_Texts;
    const Formatter* m_pStyle = nullptr;
    std::unique_ptr<Formatter> m_pStyleKept;
    DataDate m_Ending;
    TablesWatch m_Watch;
};

}  // namespace tradeparts
