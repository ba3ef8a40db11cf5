#pragma once
// The payables and receivables of documents ("ERP.AP_AR.Documents.Payables"): what a document
// owes (or is owed) and its instalments. The documents that post them run it without a window.
#include "erp/accounting/ADMPayablesReceivablesObj.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class DBTNumberedLines;
class DBTNumberedMaster;

inline constexpr const char* kPayablesNamespace = "ERP.AP_AR.Documents.Payables";

class DPayables : public CAbstractFormDoc, public ADMPayablesReceivablesObj {
    DECLARE_DYNCREATE(DPayables)
public:
    DPayables();

    CAbstractFormDoc* GetDocument() const override { return const_cast<DPayables*>(this); }
    TPyblsRcvbls* GetHeader() const override;
    int GetInstallmentCount() const override;
    TPyblsRcvblsDetails* GetInstallment(int row) const override;
    bool RecalculateInstallments() override;
    DBTNumberedLines* GetInstallmentsDBT() const { return m_pInstallments; }

protected:
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

private:
    DBTNumberedMaster* m_pPayables = nullptr;
    DBTNumberedLines* m_pInstallments = nullptr;
};

}  // namespace erp
