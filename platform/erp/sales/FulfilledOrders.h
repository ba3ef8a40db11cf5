#pragma once
// The sale orders a sales document delivers: the order fulfilment names each order's line on
// the line of the note it makes, and an order is delivered while a stored document's lines
// name it. The document's save marks the orders its lines name and gives back those that only
// its stored lines named (a line removed); its deletion gives back every order its lines
// name, unless another stored document's lines still name it.
#include <set>

namespace erp {

class DSaleDoc;

class FulfilledOrders {
public:
    explicit FulfilledOrders(DSaleDoc& document) : m_Document(document) {}

    // Inside the save.
    void Fulfil();
    // Inside the deletion.
    void Release();

private:
    // The orders the lines name: those being saved, or those stored.
    std::set<long> OrdersOfLines(bool stored) const;
    bool IsDeliveredElsewhere(long orderId);
    void SetDelivered(long orderId, bool delivered);
    void GiveBack(long orderId);

    DSaleDoc& m_Document;
};

}  // namespace erp
