/*
 * Declares a reader that turns an entry id into its header record, with the query details left to
 * three overrides of the base reader.
 */
#pragma once
#include "erp/inventory/TInventoryEntries.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// An inventory entry's header by its id.
class TRInventoryEntries : public TableReader {
    DECLARE_DYNAMIC(TRInventoryEntries)
public:
    explicit TRInventoryEntries(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataLng& entryId);
    TInventoryEntries* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Set by each FindRecord call; OnPrepareQuery and IsEmptyQuery read it.
    DataLng m_EntryId;
};

}  // namespace erp
