#pragma once
// The empties grid of the host's customer quotations.
#include "qvserver/components/CDOrdQuotaGrigliaVuoti.h"

namespace erp {
class DCustQuota;
class TCustQuotas;
}  // namespace erp

namespace hubquotashooks {

class TB_EXPORT CDQuotaGrigliaVuoti : public hubparts::CDOrdQuotaGrigliaVuoti {
    DECLARE_DYNCREATE(CDQuotaGrigliaVuoti)
public:
    CDQuotaGrigliaVuoti();

    bool OnAttachData() override;

    // The contact the quotation is made out to, when it is, else its customer.
    DataStr RitornaCustomer() override;
    DataLng RitornaDocument_Id() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;
    bool IsBlocked() const override;

protected:
    erp::CInvoiceDoc* GetInvoiceDoc() const override;
    DBTSlaveBuffered* GetLinesDBT() const override;
    bool LineOf(SqlRecord* record, hubparts::GridLine& line) const override;
    DataStr HeaderPriceList() const override;
    DataEnum HeaderCustSuppType() const override;
    DataStr HeaderCustSupp() const override;
    DataStr ShippingBranch() const override;

private:
    erp::TCustQuotas* GetHeader() const;

    erp::DCustQuota* m_pCustQuota = nullptr;
};

}  // namespace hubquotashooks
