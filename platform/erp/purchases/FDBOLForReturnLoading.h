#pragma once
// Loads the lines of a supplier's bills of lading into a return to that supplier: each line
// names the bill's line it sends back, and the return keeps the bills it was loaded from until
// its client documents have recalculated, once, when the form goes back to browse mode.
#include <vector>

#include "erp/purchases/FDPurchaseDocsLoading.h"
#include "erp/sales/LoadedDocument.h"

namespace erp {

class TB_EXPORT FDBOLForReturnLoading : public FDPurchaseDocsLoading {
    DECLARE_DYNCREATE(FDBOLForReturnLoading)
public:
    FDBOLForReturnLoading();

    // Loads the bills in the order given, then goes back to browse mode. False, with a message
    // and the return as it was, when the target is not a return to supplier being entered or
    // edited, no bill is given or one of the bills is not a stored bill of lading of the return's
    // supplier (a return without a supplier takes the first bill's).
    bool LoadBills(const std::vector<long>& billIds);

protected:
    // Run by its window (Start), the form loads the bills ticked the same way.
    bool BeforeLoading() override;
    bool LoadLines(long billId) override;
    void OnBatchExecuted() override;
    const char* GetTargetIdColumn() const override { return "SaleDocId"; }

private:
    // Every bill checked before any line is copied, the return's supplier set from the first
    // bill when it has none, and the return's loaded bills emptied; `bills` their headers.
    bool PrepareReturn(const std::vector<long>& billIds, std::vector<LoadedDocument>& bills);
    // The bill's header kept on the return and its lines copied.
    bool LoadBill(const LoadedDocument& bill);

    // The header and supplier of the stored bill of lading `billId`; false, with a message,
    // when there is none.
    bool CheckBill(long billId, LoadedDocument& bill, DataStr& supplier);
    bool CopyLines(long billId);

    // The bills of the run by window, checked by BeforeLoading.
    std::vector<LoadedDocument> m_Bills;
};

}  // namespace erp
