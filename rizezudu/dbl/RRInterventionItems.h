#pragma once
#include "rizezudu/dbl/TInterventionItems.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/RowsetReader.h"

class CAbstractFormDoc;

namespace lendtables {

// Reads the plan rows of an item for one intervention type, the shortest interval first.
class TB_EXPORT RRInterventionItems : public RowsetReader {
    DECLARE_DYNAMIC(RRInterventionItems)
public:
    explicit RRInterventionItems(CAbstractFormDoc* document = nullptr);
    FindResult FindRecord(const DataStr& item, const DataStr& intervention);
    TInterventionItems* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataStr m_Item;
    DataStr m_Intervention;
};

}  // namespace lendtables
