/*
 * Declares the lookup of a budget control row by document id alone, where TUBudgetControl needs
 * customer and year; both hand out the same TBudgetControl record, so a caller picks the class by
 * the key it holds.
 */
#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/Export.h"
#include "tbges/TableUpdater.h"
#include "vuvaradezovovuzoviv/dbl/TBudgetControl.h"

class CAbstractFormDoc;
class CMessages;

namespace pacttables {

// The budget control row of a credit note, for change.
class TB_EXPORT TUBudgetControlByID : public TableUpdater {
    DECLARE_DYNAMIC(TUBudgetControlByID)
public:
    explicit TUBudgetControlByID(CAbstractFormDoc* document = nullptr,
                                 CMessages* messages = nullptr);
    FindResult FindRecord(const DataLng& documentId);
    TBudgetControl* GetRecord() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool IsEmptyQuery() override;

private:
    DataLng m_DocumentId;
};

}  // namespace pacttables
