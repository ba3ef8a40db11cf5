#pragma once
// The bills of lading a purchase invoice summarises: those a multiple fulfilment ticked, each
// marked summarised (`Invoiced`) with a cross reference from the bill to the invoice, so that
// the loading forms offer it no more and its empties grid stays as it is. The invoice's save
// summarises the bills ticked and gives back those whose lines its stored version carried and
// it carries no more; its deletion gives back every bill it summarised. A bill that another
// stored invoice summarises stays summarised.
#include <set>

namespace erp {

class DPurchaseDoc;

class SummarisedBills {
public:
    explicit SummarisedBills(DPurchaseDoc& invoice) : m_Invoice(invoice) {}

    // Inside the save; false, with an error, when a ticked bill is no longer stored.
    bool Summarise();
    // Inside the deletion.
    void Release();

private:
    std::set<long> Summarised();
    // The bills of lading whose lines the invoice carries: those being saved, or those stored.
    std::set<long> BillsOfLines(bool stored) const;
    bool Summarise(long billId);
    void GiveBack(long billId);
    void SetInvoiced(long billId, bool invoiced);

    DPurchaseDoc& m_Invoice;
};

}  // namespace erp
