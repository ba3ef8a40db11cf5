#pragma once
// The journal entries of taxed documents ("ERP.Accounting.Documents.PurchaseDocJE"): a header
// and its lines. The documents that post to the ledger run it without a window.
#include "erp/accounting/ADMJournalEntriesTaxObj.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class DBTNumberedLines;
class DBTNumberedMaster;

inline constexpr const char* kPurchaseDocJENamespace = "ERP.Accounting.Documents.PurchaseDocJE";

class DJournalEntries : public CAbstractFormDoc, public ADMJournalEntriesTaxObj {
    DECLARE_DYNCREATE(DJournalEntries)
public:
    DJournalEntries();

    CAbstractFormDoc* GetDocument() const override { return const_cast<DJournalEntries*>(this); }
    TJournalEntries* GetHeader() const override;
    int GetLineCount() const override;
    TJournalEntriesTax* GetLine(int row) const override;
    TJournalEntriesTax* AddLine() override;
    void RemoveLines() override;
    DBTNumberedLines* GetLinesDBT() const { return m_pLines; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnBeforeOkTransaction() override;

private:
    DBTNumberedMaster* m_pEntries = nullptr;
    DBTNumberedLines* m_pLines = nullptr;
};

}  // namespace erp
