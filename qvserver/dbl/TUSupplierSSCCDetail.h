/*
 * Declares an updater for supplier label lines that is keyed by three strings.
 */
#pragma once
#include "qvserver/dbl/TSupplierSSCCDetail.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace hubtables {

// A supplier label's line by label code, item and lot.
class TB_EXPORT TUSupplierSSCCDetail : public TableUpdater {
    DECLARE_DYNAMIC(TUSupplierSSCCDetail)
public:
    explicit TUSupplierSSCCDetail(CAbstractFormDoc* document = nullptr,
                                  CMessages* messages = nullptr);

    // All three keys are of the same type, so the compiler will not notice swapped arguments; the
    // order is label code, item, lot.
    FindResult FindRecord(const DataStr& code, const DataStr& item, const DataStr& lot, bool lock);
    TSupplierSSCCDetail* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_SuppSSCC;
    DataStr m_Item;
    DataStr m_Lot;
};

}  // namespace hubtables
