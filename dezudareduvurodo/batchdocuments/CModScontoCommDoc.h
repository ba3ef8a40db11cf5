#pragma once
// The re-valuation of commercial discounts: the stored bills of lading and purchase invoices
// of a supplier dated in a range are opened one by one without a window; each line (but those
// of a type of purchase that takes no plan discount) takes the commercial discount string the
// plan gives its item at the document's date, of the fiscal year of that date, and its amount
// is calculated again; the document is saved. The run is one transaction.
#include <string>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {
class HKLCustSupp;
}  // namespace erp

namespace tradebatches {

class TB_EXPORT CModScontoCommDoc : public CAbstractFormDoc {
    DECLARE_DYNCREATE(CModScontoCommDoc)
public:
    CModScontoCommDoc();
    ~CModScontoCommDoc() override;

    // The item's own commercial discounts at the date; empty when the supplier no longer
    // supplies the item.
    std::string LoadCommercialDiscountFromItem(const DataStr& item, const DataStr& supplier,
                                               const DataDate& date);
    std::string LoadCommercialDiscountFromSupplier(const DataStr& supplier, const DataDate& date);
    bool IsDisabled(const DataStr& item, const DataStr& supplier);
    erp::HKLCustSupp* GetHKLSupplier() const { return m_pHKLSupplier; }

    DataStr m_Fornitore;
    DataDate DaData;
    DataDate AData;

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    enum class Outcome { Saved, Skipped };
    // Throws when the document's save fails: the run is then undone.
    Outcome ModBolla(const DataLng& id);
    Outcome ModFattura(const DataLng& id);
    Outcome ModDocument(const char* documentNamespace, const DataLng& id);
    void Tell(const std::string& text, bool failed);

    erp::HKLCustSupp* m_pHKLSupplier = nullptr;
};

}  // namespace tradebatches
