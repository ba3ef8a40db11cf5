#pragma once
#include <string>

#include "tbgenlib/CMasterFormView.h"

class DataObj;
struct CRuntimeClass;

namespace erp {

// The window of an accounting document: a control for each column of the header (its id the
// dialog's id + its position, named after the header's table and column) and the grid of the
// document's lines.
class CAccountingDocView : public CMasterFormView {
    DECLARE_DYNAMIC(CAccountingDocView)
public:
    CAccountingDocView(const std::string& name, UINT dialogId, UINT gridId,
                       const std::string& gridName);
    void BuildDataControlLinks() override;

    // The edit control that shows a data object of this type.
    static const CRuntimeClass* EditFor(const DataObj& data);

private:
    UINT m_DialogId;
    UINT m_GridId;
    std::string m_GridName;
};

class CJournalEntriesView : public CAccountingDocView {
    DECLARE_DYNCREATE(CJournalEntriesView)
public:
    CJournalEntriesView();
};

class CPayablesView : public CAccountingDocView {
    DECLARE_DYNCREATE(CPayablesView)
public:
    CPayablesView();
};

}  // namespace erp
