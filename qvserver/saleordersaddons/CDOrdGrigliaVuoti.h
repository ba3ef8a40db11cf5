#pragma once
// The empties grid of the host's sale orders; it also takes over the manual empties and the
// excise of a customer quotation loaded into the order.
#include "qvserver/components/CDOrdQuotaGrigliaVuoti.h"

namespace erp {
class DSalesOrder;
class TSalesOrder;
}  // namespace erp

namespace hubsaleordershooks {

// Posted to the order's frame once a quotation has been loaded into it.
constexpr UINT ID_RICALCOLO_IMPORTAZIONE_OFFERTE = 28135;

class TB_EXPORT CDOrdGrigliaVuoti : public hubparts::CDOrdQuotaGrigliaVuoti {
    DECLARE_DYNCREATE(CDOrdGrigliaVuoti)
public:
    CDOrdGrigliaVuoti();

    bool OnAttachData() override;

    DataStr RitornaCustomer() override;
    DataLng RitornaDocument_Id() override;
    DataDate RitornaDocDate() override;
    DataStr RitornaDocNumber() override;
    bool IsBlocked() const override;

    void RicalcoloPerImportazioneOfferte();
    using hubparts::CDGrigliaVuoti::RiportaVuotiManuali;
    // The manual rows of the source document of `kind` (4: the quotation loaded last).
    void RiportaVuotiManuali(int kind);

protected:
    erp::CInvoiceDoc* GetInvoiceDoc() const override;
    DBTSlaveBuffered* GetLinesDBT() const override;
    bool LineOf(SqlRecord* record, hubparts::GridLine& line) const override;
    DataStr HeaderPriceList() const override;
    DataEnum HeaderCustSuppType() const override;
    DataStr HeaderCustSupp() const override;
    // The order line's excise as the quotation line it came from has it.
    void CopyExciseFromSource(hubparts::GridLine& line) override;
    DataStr ShippingBranch() const override;

private:
    // The lines loaded from a quotation order its quantity: whether their quantity follows their
    // packs is the quotation line's, not reset as a carried line's is (remade of whole packs, a
    // quantity typed by hand would become the cases it opens).
    void KeepQuotedQuantities();
    erp::TSalesOrder* GetHeader() const;
    // The quotation whose lines were loaded last: the last line that comes from one.
    DataLng LoadedQuotation() const;

    erp::DSalesOrder* m_pSalesOrder = nullptr;
};

}  // namespace hubsaleordershooks
