#pragma once
// The accounting balance of a customer, as the host's balances summaries give it. The
// stand-in keeps no ledger: a customer's account is what his sales documents posted to it,
// the payable totals of the invoices, accompanying invoices and receipts less those of the
// credit notes, up to and including a date. Delivery notes and returns post nothing. No
// payment is recorded here, so the balance is what the customer has been charged.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"

class CDiagnostic;
class SqlSession;

namespace erp {

class SummariesCustSuppBalances {
public:
    // The host reports its problems to the message list given; the stand-in has none to
    // report. The default session when `session` is null.
    explicit SummariesCustSuppBalances(CDiagnostic* = nullptr, SqlSession* session = nullptr);

    // The balance of the customer (or supplier) of that type and code at the end of `date`;
    // 0 for an empty code or the empty date. The host's further arguments choose among its
    // ledgers and currencies; the stand-in has one ledger and takes them only so that its
    // callers pass what they pass the host.
    DataMon BalanceToDate(const DataEnum& custSuppType, const DataStr& custSupp,
                          const DataDate& date, bool, const DataEnum&, const DataStr&, int,
                          int) const;

private:
    SqlSession* m_pSession;
};

}  // namespace erp
