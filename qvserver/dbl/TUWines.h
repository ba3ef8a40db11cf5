/*
 * Declares an updater that finds a wine data row by item code.
 */
#pragma once
#include "qvserver/dbl/TWines.h"
#include "tbges/TableUpdater.h"

class CBaseDocument;
class CMessages;

namespace hubtables {

// Reads an item's wine data for change, without locking.
class TB_EXPORT TUWines : public TableUpdater {
    DECLARE_DYNAMIC(TUWines)
public:
    explicit TUWines(CBaseDocument* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataStr& item);
    TWines* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // A blank item code counts as no search key, so the caller must supply one.
    bool IsEmptyQuery() override { return m_Item.IsEmpty(); }

private:
    DataStr m_Item;
};

}  // namespace hubtables
