/*
 * Declares a read-only counterpart of TUStorages with the same single key and the same record
 * type.
 */
#pragma once
#include "erp/core/TStorages.h"
#include "tbgeneric/DataStr.h"
#include "tbges/TableReader.h"

class CBaseDocument;

namespace erp {

// Reads a storage by its code.
class TRStorages : public TableReader {
    DECLARE_DYNAMIC(TRStorages)
public:
    explicit TRStorages(CBaseDocument* document = nullptr);
    FindResult FindRecord(const DataStr& storage);
    TStorages* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Holds the key between FindRecord and the hooks that the base search uses.
    DataStr m_Storage;
};

}  // namespace erp
