/*
 * Declares an updater for one storage at a time, which can report through the caller's message
 * object.
 */
#pragma once
#include "erp/core/TStorages.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace erp {

// Updates a storage by its code.
class TUStorages : public TableUpdater {
    DECLARE_DYNAMIC(TUStorages)
public:
    explicit TUStorages(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    // The lock argument has no default, so each caller must decide whether to lock the record.
    FindResult FindRecord(const DataStr& storage, bool lock);
    TStorages* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Storage;
};

}  // namespace erp
