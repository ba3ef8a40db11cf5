#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbges/HotKeyLink.h"

namespace excisetables {

// What the module's lookups on code tables share: the query by selection type (1 the code typed, 2
// and 4 a search by code, 3 by description, any other every row) and the drop-down text, the
// code and the description joined by the list's separator.
class TB_EXPORT HKLCodeTable : public HotKeyLink {
    DECLARE_DYNAMIC(HKLCodeTable)
public:
    DataObj* GetDataObj() const override;
    std::string FormatComboItem(SqlRecord* record) override;

protected:
    // On `recordClass`, opening the document "Calicore.QVTeleAccise.Documents.<document>".
    HKLCodeTable(const CRuntimeClass* recordClass, const char* document, char separator = ' ');
    virtual DataObj* GetCodeColumn() const = 0;
    virtual DataObj* GetDescriptionColumn() const = 0;
    // The lookup's record as `recordClass`, reported for the lookup's own class when it is not.
    SqlRecord* CheckedRecord(const CRuntimeClass* recordClass) const;

    void OnDefineQuery(SelectionType selectionType) override;
    void OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) override;

private:
    char m_Separator;
};

}  // namespace excisetables
