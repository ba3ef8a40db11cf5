#pragma once
// An item's purchase costs of a fiscal year, from the bills of lading of that year up to a
// date, over its opening stock and the costs stored in its fiscal data.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace tradeparts {

class TB_EXPORT ItemCost {
public:
    // Reads the item's fiscal data of the date and walks the year's bills of lading once.
    ItemCost(const DataStr& item, const DataDate& date, bool netNet);

    // The latest bill's cost of one base unit (of two on that date, the first stored); without
    // one the stored last cost, or else the opening unit value.
    double LastCost() const;
    // The opening stock and every bill, weighed by quantity; net-net with no bill, the stored
    // average when there is one.
    double AverageCost() const;

private:
    struct Bill {
        double unitCost;
        double qty;
    };
    void ReadFiscalData(const DataStr& item, const DataDate& date);
    void ReadBills(const DataStr& item, const DataDate& date);
    double OpeningUnitValue() const;

    bool m_bNetNet;
    double m_OpeningQty = 0.0;
    double m_OpeningValue = 0.0;
    double m_StoredLastCost = 0.0;
    double m_StoredAverage = 0.0;
    bool m_bBillTaken = false;
    double m_LastBillCost = 0.0;
    int m_nBills = 0;
    double m_BillsValue = 0.0;
    double m_BillsQty = 0.0;
};

}  // namespace tradeparts
