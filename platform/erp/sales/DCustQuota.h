#pragma once
#include "erp/sales/CQuotaOrderDoc.h"

namespace erp {

namespace ids {
// The quotation's ship-to branch (the stand-in's own id).
inline constexpr UINT CustQuotaShipToBranch = 10012;
}  // namespace ids

class DBTCustQuotasDetail;
class TCustQuotas;
class TCustQuotasDetail;

// The customer quotation: a header (TCustQuotas) and its lines, numbered per fiscal year; the
// header keeps the lines' total.
class DCustQuota : public CQuotaOrderDoc {
    DECLARE_DYNCREATE(DCustQuota)
public:
    DCustQuota();
    ~DCustQuota() override;

    TCustQuotas* GetHeader() const;
    DBTCustQuotasDetail* GetLinesDBT() const;

    // The line's item changed: it is priced for the customer and date, and calculated.
    bool DoItemChanged(TCustQuotasDetail* line, HotKeyLink* itemLookup = nullptr);
    bool CalculateLine(TCustQuotasDetail* line);

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;

    bool GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const override;
    DBTSlaveBuffered* GetInvoiceLines() const override;
    bool GetHeaderColumns(HeaderColumns& columns) const override;
    void ForgetWeights(SqlRecord& line) override;
};

}  // namespace erp
