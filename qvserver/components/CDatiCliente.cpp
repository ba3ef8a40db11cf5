/*
 * Answers two requests about a document's customer: his balance with notes, shown in a modal
 * dialog, and his statement, run as a report. The balance path looks the customer up and then asks
 * the host's balances for the type and code of the record found. The statement path needs no
 * lookup and passes the customer code to the report as a parameter. No state is kept between
 * calls.
 */
#include "qvserver/components/CDatiCliente.h"

#include <memory>

#include "erp/core/HKLCustSupp.h"
#include "erp/sales/SummariesCustSuppBalances.h"
#include "qvserver/components/CMostraDatiClientiView.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataEnum.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbwoormviewer/CWoormInfo.h"

namespace hubparts {
namespace {
// Item 0 of the host's enumeration 142, the balance the host is asked for.
constexpr DWORD kBalanceKind = 9306112;
constexpr const char* kStatementCustomer = "w_QV_Customer";
}  // namespace

void CDatiCliente::CalcoloSaldoCustomer(CAbstractFormDoc* document, erp::HKLCustSupp* lookup,
                                        const DataStr& customer, DataMon& saldo, DataStr& note) {
    saldo.Clear();
    note.Clear();
    if (customer.IsEmpty()) return;
    std::unique_ptr<erp::HKLCustSupp> own;
    // The local pointer owns the replacement lookup until the method returns, so the record read
    // through master stays alive up to the last use.
    if (!lookup) lookup = (own = std::make_unique<erp::HKLCustSupp>()).get();
    DataStr code(customer);
    if (lookup->FindRecord(&code, false, false, false) != TableReader::FOUND) return;
    const erp::TCustSupp* master = lookup->GetRecord();
    const erp::SummariesCustSuppBalances balances(
        nullptr, document ? document->GetReadOnlySqlSession() : nullptr);
    saldo = balances.BalanceToDate(master->CustSuppType, master->CustSupp, AfxGetApplicationDate(),
                                   false, DataEnum(kBalanceKind), DataStr(), 0, 0);
    note = master->Notes;
}

void CDatiCliente::OnDatiCliente(CAbstractFormDoc* document, erp::HKLCustSupp* lookup,
                                 const DataStr& customer, DataMon& saldo, DataStr& note) {
    // The dialog holds references to these two values, so they are filled before it is built.
    CalcoloSaldoCustomer(document, lookup, customer, saldo, note);
    CMostraDatiClientiView dialog(saldo, note);
    dialog.DoModal();
}

bool CDatiCliente::OnEstrattoContoCliente(CAbstractFormDoc* document,
                                          const hubtables::TCalicoreDefault* parameters,
                                          const DataStr& customer) {
    if (!parameters) return false;
    const std::string report = parameters->ECReport.GetString();
    // A statement of nobody would list every customer's documents, or none.
    if (report.empty() || customer.IsEmpty()) return false;
    CTbCommandManager* manager = AfxGetTbCmdManager();
    if (!manager) return false;
    auto info = std::make_unique<CWoormInfo>();
    info->AddReport(report);
    info->AddParam(kStatementCustomer, customer);
    // Ownership of the report info leaves this method here; the early returns above come before it
    // is created and have nothing to free.
    return manager->RunWoormReport(info.release(), document, 0, 0, true);
}

}  // namespace hubparts
