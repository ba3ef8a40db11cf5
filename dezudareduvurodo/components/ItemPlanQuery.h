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
#include <vector>

#include "tbgeneric/DbValue.h"
#include "tbgeneric/Export.h"
#include "tbges/TablesWatch.h"

class CAbstractFormDoc;
class DataDate;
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

    static constexpr size_t kMaxKnown = 4096;

    CAbstractFormDoc* m_pDocument;
    std::shared_ptr<SqlStatement> m_pStatement;
    std::vector<DbValue> m_Params;
    std::vector<std::vector<DbValue>> m_Rows;
    std::vector<const std::vector<DbValue>*> m_Order;
    // By the query's parameters.
    std::map<std::vector<DbValue>, Strings> m_Known;
    TablesWatch m_Watch;
};

}  // namespace tradeparts
