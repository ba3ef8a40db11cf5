#pragma once
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"

class CAbstractFormDoc;
class CMessages;

namespace lendtables {

// The loan movement tied to a line of a selling delivery note with a given action, for
// change.
class TB_EXPORT TUFreeLoanSell : public TableUpdater {
    DECLARE_DYNAMIC(TUFreeLoanSell)
public:
    explicit TUFreeLoanSell(CAbstractFormDoc* document = nullptr, CMessages* messages = nullptr);
    FindResult FindRecord(const DataLng& sellId, const DataInt& sellLine, const DataEnum& action,
                          bool lock);
    TFreeLoanMoviments* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_SellId;
    DataInt m_SellLine;
    DataEnum m_Action;
};

}  // namespace lendtables
