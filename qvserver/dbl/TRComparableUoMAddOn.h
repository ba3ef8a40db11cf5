#pragma once
#include "erp/items/TItemsComparableUoM.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"

class CAbstractFormDoc;

namespace hubtables {

// The unit of measure of an item that stands for a given container.
class TB_EXPORT TRComparableUoMAddOn : public TableReader {
    DECLARE_DYNAMIC(TRComparableUoMAddOn)
public:
    explicit TRComparableUoMAddOn(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataStr& item, const DataStr& container);
    erp::TItemsComparableUoM* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
    DataStr m_Container;
};

}  // namespace hubtables
