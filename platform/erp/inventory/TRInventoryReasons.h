/*
 * Declares a keyed reader of inventory reasons: a caller passes a code to FindRecord, checks the
 * result and then takes the row from GetRecord.
 */
#pragma once
#include "erp/inventory/TInventoryReasons.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads an inventory reason by its code.
class TRInventoryReasons : public TableReader {
    DECLARE_DYNAMIC(TRInventoryReasons)
public:
    explicit TRInventoryReasons(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& reason);
    TInventoryReasons* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Reason;
};

}  // namespace erp
