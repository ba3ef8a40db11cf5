/*
 * Declares an updater for supplier label rows that is keyed by one code.
 */
#pragma once
#include "qvserver/dbl/TSupplierSSCC.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace hubtables {

// A label by its code.
class TB_EXPORT TUSupplierSSCC : public TableUpdater {
    DECLARE_DYNAMIC(TUSupplierSSCC)
public:
    explicit TUSupplierSSCC(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);

    // The lock argument has no default, so each caller has to decide whether the row is to be
    // locked.
    FindResult FindRecord(const DataStr& code, bool lock);
    TSupplierSSCC* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_SuppSSCC;
};

}  // namespace hubtables
