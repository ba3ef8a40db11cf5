#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/TableReader.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

class CAbstractFormDoc;

namespace cratestables {

// The excise data of an item that is subject to excise: a row whose IsInlandDuty is false
// is not found, like an item without a row.
class TB_EXPORT TRAccisaArticolo : public TableReader {
    DECLARE_DYNAMIC(TRAccisaArticolo)
public:
    explicit TRAccisaArticolo(CAbstractFormDoc* document = nullptr);

    FindResult FindRecord(const DataStr& item);
    TAccisaArticolo* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
};

}  // namespace cratestables
