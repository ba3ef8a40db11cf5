#pragma once
// The empties side of the host's deferred invoicing. Returns from customers booked with the
// parameters' return-on-sale reason are invoiced with the delivery notes, as corrections of
// the invoice they go into (their lines, summary and shipping count against it); and when the
// run is to leave its invoices without what the libraries attach to them, each invoice's empties
// grid is removed as the invoice is produced, in the run's own transaction.
#include <memory>
#include <optional>
#include <vector>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class BDDeferredInvoicing;
class TSaleDocShipping;
class TSaleDocSummary;
}  // namespace erp
namespace hubtables {
class TGrigliaVuoti;
class TGrigliaVuotiDetail;
}  // namespace hubtables

namespace hubsaleshooks {

// Sent by the host's batch to its client documents.
constexpr UINT ID_DEFINE_QUERY_HEADERS = 42014;
constexpr UINT ID_ASSIGN_DATA_DETAILS = 42002;
constexpr UINT ID_ASSIGN_DATA_REFERENCES = 42015;
// Sent to the batch's frame around the parts of the returns' selection; the host's own.
constexpr UINT ID_RETURNS_DATES_ADDED = 28167;
constexpr UINT ID_RETURNS_SELECTION_ADDED = 28168;

class TB_EXPORT CDDeferredInvoicing : public CClientDoc {
    DECLARE_DYNCREATE(CDDeferredInvoicing)
public:
    CDDeferredInvoicing();
    ~CDDeferredInvoicing() override;

    bool OnAttachData() override;
    void OnDuringBatchExecute(SqlRecord* record) override;
    void OnAfterBatchExecute() override;

    void OnDefineQueryHeaders();
    void OnAssignDataDetails();
    void OnAssignDataReferences();

    // The invoices the current run has produced so far.
    const std::vector<long>& GetProducedIds() const { return m_ProducedIds; }

private:
    // The return-on-sale reason of the parameters, read once a run; empty when none.
    const DataStr& ReturnOnSaleReason();
    const DataStr& ReturnEmpty();
    void ReadParameters();
    void QueryHeaders(const DataStr& reason);
    void QueryToBeInvoiced(const DataStr& reason);
    bool IsCorrectionDocument();
    void AdjustDetail();
    void AdjustSummary(const erp::TSaleDocSummary* source, erp::TSaleDocSummary* target) const;
    void AdjustShipping(const erp::TSaleDocShipping* source, erp::TSaleDocShipping* target) const;
    // Removes the empties grid of invoice `id`, if it has one.
    void RemoveGrid(long id);

    erp::BDDeferredInvoicing* m_pBatch = nullptr;
    // Growable: a run may produce any number of invoices.
    std::vector<long> m_ProducedIds;
    std::unique_ptr<hubtables::TGrigliaVuoti> m_pTestaVuoti;
    std::unique_ptr<SqlTable> m_pTestaTable;
    std::unique_ptr<hubtables::TGrigliaVuotiDetail> m_pRigaVuoti;
    std::unique_ptr<SqlTable> m_pRigheTable;
    // The parameters' return-on-sale reason and return item, while a run lasts.
    struct RunParameters {
        DataStr returnOnSaleReason;
        DataStr returnEmpty;
    };
    std::optional<RunParameters> m_Parameters;
};

}  // namespace hubsaleshooks
