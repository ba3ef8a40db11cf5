/*
 * Declares an updater over TDrivers that looks a driver up by code, with a lock if the caller asks
 * for one.
 */
#pragma once
#include "roviradavorov/dbl/TDrivers.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace haultables {

// A driver by its code, for change.
class TB_EXPORT TUDrivers : public TableUpdater {
    DECLARE_DYNAMIC(TUDrivers)
public:
    explicit TUDrivers(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);

    FindResult FindRecord(const DataStr& driver, bool lock);
    TDrivers* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    // An empty driver code makes the query count as empty.
    bool IsEmptyQuery() override { return m_Driver.IsEmpty(); }

private:
    DataStr m_Driver;
};

}  // namespace haultables
