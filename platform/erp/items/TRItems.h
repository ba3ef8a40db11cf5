/*
 * Declares a reader that holds an item code for the length of a search and returns the row found
 * as a TItem.
 */
#pragma once
#include "erp/items/TItem.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads an item by its code.
class TRItems : public TableReader {
    DECLARE_DYNAMIC(TRItems)
public:
    explicit TRItems(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& item);
    TItem* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Replaced by each FindRecord call.
    DataStr m_Item;
};

}  // namespace erp
