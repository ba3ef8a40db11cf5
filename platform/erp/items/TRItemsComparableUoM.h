/*
 * Declares a reader whose key is an item code and a unit code, both kept as members from
 * FindRecord until the overrides use them.
 */
#pragma once
#include "erp/items/TItemsComparableUoM.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads one unit of measure of an item.
class TRItemsComparableUoM : public TableReader {
    DECLARE_DYNAMIC(TRItemsComparableUoM)
public:
    explicit TRItemsComparableUoM(CBaseDocument* document = nullptr);
    // Both arguments are DataStr, so the compiler won't notice if they are swapped.
    FindResult FindRecord(const DataStr& item, const DataStr& comparableUoM);
    TItemsComparableUoM* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
    DataStr m_ComparableUoM;
};

}  // namespace erp
