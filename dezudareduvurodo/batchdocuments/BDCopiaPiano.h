#pragma once
// The plan copy: every plan line valid at a plan date is copied, with a new validity period,
// into the fiscal year of the new starting date: the invoice, administrative and commercial
// lines of each item-supplier pair and the supplier-level commercial lines of each supplier,
// for every supplier or a range of them. A pair or supplier that already has lines of a kind
// in the target year keeps them, and is reported. The copy is one transaction.
#include <memory>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

struct CRuntimeClass;

namespace erp {
class HKLCustSupp;
}  // namespace erp
namespace tradetables {
class TDiscountLines;
}  // namespace tradetables

namespace tradebatches {

class TB_EXPORT BDCopiaPiano : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDCopiaPiano)
public:
    BDCopiaPiano();
    ~BDCopiaPiano() override;

    void DisableControlsForBatch();
    erp::HKLCustSupp* GetHKLFromSupp() const { return m_pHKLFromSupp; }
    erp::HKLCustSupp* GetHKLToSupp() const { return m_pHKLToSupp; }

    DataDate PlanDate;
    DataBool AllSup;
    DataBool SuppSel;
    DataStr FromSupp;
    DataStr ToSupp;
    DataDate DaData;
    DataDate AData;

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    void OnSuppSelChanged();
    void OnFromSuppChanged();
    // Empty when the new validity period may be copied into; else the refusal.
    std::string CheckNewDates() const;
    std::string CheckSelection() const;
    // Runs the copy in one transaction; true when lines were copied and committed.
    bool CopyCommitted();
    bool FiscalYearHolds(const DataDate& date) const;
    // Both passes; false, with the reason in the messages, when the copy must be undone.
    bool CopyAll();
    void CopyItemSuppliers();
    void CopySuppliers();
    // Copies the lines of one kind valid at the plan date of the supplier (and item: empty for
    // the supplier's own lines).
    void CopyLines(const CRuntimeClass* linesClass, const DataStr& supplier, const DataStr& item,
                   const std::string& warning);
    // Whether the target year holds any line of the kind for the supplier (and item).
    bool FindNew(const CRuntimeClass* linesClass, const DataStr& supplier, const DataStr& item);
    void AddNew(const CRuntimeClass* linesClass, const tradetables::TDiscountLines& source,
                const DataStr& item, int line);
    void RangeFilter(class SqlTable& table, DataObj& code);

    erp::HKLCustSupp* m_pHKLFromSupp = nullptr;
    erp::HKLCustSupp* m_pHKLToSupp = nullptr;
    DataInt m_TargetYear;
    DataInt m_SourceYear;
    // Lines copied by the current run.
    int m_nCopied = 0;
};

}  // namespace tradebatches
