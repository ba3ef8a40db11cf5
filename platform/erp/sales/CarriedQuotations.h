#pragma once
// The customer quotations a sale order carries: a line loaded from a quotation names it, and
// the quotation is marked with the order's number (its SaleOrdNo) while a stored order's lines
// name it; a quotation carried by one order is carried by no other. The order's save marks the
// quotations its lines name, refusing one that another stored order carries, and gives back
// those only its stored lines named (a line removed); its deletion gives back every quotation
// its lines name.
#include <set>
#include <string>

class SqlConnection;

namespace erp {

class DSalesOrder;

class CarriedQuotations {
public:
    explicit CarriedQuotations(DSalesOrder& order) : m_Order(order) {}

    // Inside the save, once the order has its number; false, with the reason among the order's
    // messages, when another order carries a quotation its lines name.
    bool Carry();
    // Inside the deletion.
    void Release();

    // Why the quotation cannot be loaded into the order `orderId` (0: a new order): the stored
    // order, another one, whose lines name it; empty when none does.
    static std::string CarriedElsewhere(SqlConnection& connection, long quotationId, long orderId);
    // The quotation's number (its id when it is not found).
    static std::string QuotationNumber(SqlConnection& connection, long quotationId);

private:
    // The quotations the lines name: those being saved, or those stored.
    std::set<long> QuotationsOfLines(bool stored) const;
    // The number of the stored order, other than `orderId`, whose lines name the quotation;
    // empty when none does.
    static std::string CarryingOrder(SqlConnection& connection, long quotationId, long orderId);
    void Mark(long quotationId, const std::string& orderNo);

    DSalesOrder& m_Order;
};

}  // namespace erp
