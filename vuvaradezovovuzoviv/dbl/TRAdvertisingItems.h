#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"
#include "vuvaradezovovuzoviv/dbl/TAdvertisingItems.h"

class CAbstractFormDoc;

namespace pacttables {

// The advertising item of a code: only an item flagged as advertising material.
class TB_EXPORT TRAdvertisingItems : public TableReader {
    DECLARE_DYNAMIC(TRAdvertisingItems)
public:
    explicit TRAdvertisingItems(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& item);
    TAdvertisingItems* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
};

}  // namespace pacttables
