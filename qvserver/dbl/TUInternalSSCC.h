/*
 * Declares an updater for internal label rows that is keyed by one code and leaves locking to the
 * caller.
 */
#pragma once
#include "qvserver/dbl/TInternalSSCC.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace hubtables {

// A label by its code.
class TB_EXPORT TUInternalSSCC : public TableUpdater {
    DECLARE_DYNAMIC(TUInternalSSCC)
public:
    explicit TUInternalSSCC(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);

    FindResult FindRecord(const DataStr& code, bool lock);
    TInternalSSCC* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    // Holds the code of the latest FindRecord; OnPrepareQuery and IsEmptyQuery both read it.
    DataStr m_InternalSSCC;
};

}  // namespace hubtables
