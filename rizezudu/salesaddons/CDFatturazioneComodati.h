#pragma once
#include <optional>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class BDDeferredInvoicing;
}

namespace lendsaleshooks {

// Deferred invoicing of the host: a good lent free of charge goes out on a note of the loan
// reason, priced at its contract value for the contract's sake; the invoice that collects the
// note bills it at 0.00, issued or not.
class TB_EXPORT CDFatturazioneComodati : public CClientDoc {
    DECLARE_DYNCREATE(CDFatturazioneComodati)
public:
    CDFatturazioneComodati();

    bool OnAttachData() override;
    // The current line of the note being collected, before it is copied into the invoice.
    void OnAssignDataDetails();

private:
    // The loan parameters' delivery reason, read once a run.
    const DataStr& LoanReason();

    erp::BDDeferredInvoicing* m_pBatch = nullptr;
    std::optional<DataStr> m_LoanReason;
};

}  // namespace lendsaleshooks
