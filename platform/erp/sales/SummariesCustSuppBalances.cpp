/*
 * Works out a customer's balance with a single SQL sum over the sales documents joined to their
 * summaries, taking PayableAmount as it stands or, for credit notes, with its sign turned. Nothing
 * is cached: each call to BalanceToDate that has a code and a date runs the query again, on the
 * session given to the constructor.
 */
#include "erp/sales/SummariesCustSuppBalances.h"

#include "erp/core/HostEnums.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocSummary.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace erp {

SummariesCustSuppBalances::SummariesCustSuppBalances(CDiagnostic*, SqlSession* session)
    : m_pSession(session) {}

DataMon SummariesCustSuppBalances::BalanceToDate(const DataEnum& custSuppType,
                                                 const DataStr& custSupp, const DataDate& date,
                                                 bool, const DataEnum&, const DataStr&, int,
                                                 int) const {
    DataMon balance;
    if (custSupp.IsEmpty() || date.IsEmpty()) return balance;
    TSaleDoc doc;
    TSaleDocSummary summary;
    SqlTable table(&doc, m_pSession);
    table.Open();
    table.AddJoin(&summary);
    const std::string type = table.GetColumnName(doc.DocumentType);
    // The document types are the host's constants, written into the statement.
    table.SelectSqlFun(cwsprintf("COALESCE(SUM(CASE WHEN %s = %u THEN -%s ELSE %s END), 0)",
                                 type.c_str(), unsigned{enums::SaleDocCreditNote},
                                 table.GetColumnName(summary.PayableAmount).c_str(),
                                 table.GetColumnName(summary.PayableAmount).c_str()),
                       balance);
    // AddJoin is given no columns, so this condition is what ties each document to its own
    // summary; without it amounts of other documents would enter the sum.
    table.SetFilter(table.GetColumnName(doc.SaleDocId) + " = " +
                    table.GetColumnName(summary.SaleDocId));
    // With an invoice of 100, a receipt of 50 and a credit note of 30, the balance is 120. Other
    // types must be kept out here, because the ELSE branch above would add them as charges.
    table.SetFilter(cwsprintf("%s IN (%u, %u, %u, %u)", type.c_str(),
                              unsigned{enums::SaleDocInvoice},
                              unsigned{enums::SaleDocAccompanyingInvoice},
                              unsigned{enums::SaleDocReceipt}, unsigned{enums::SaleDocCreditNote}));
    table.AddFilterColumn(doc.CustSuppType);
    table.AddParam("P1", doc.CustSuppType);
    table.AddFilterColumn(doc.CustSupp);
    table.AddParam("P2", doc.CustSupp);
    table.AddFilterColumn(doc.DocumentDate, "<=");
    table.AddParam("P3", doc.DocumentDate);
    table.SetParamValue("P1", custSuppType);
    table.SetParamValue("P2", custSupp);
    table.SetParamValue("P3", date);
    table.Query();
    return balance;
}

}  // namespace erp
