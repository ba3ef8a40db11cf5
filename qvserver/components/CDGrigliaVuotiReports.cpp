// The grid's report functions, and the customer's data it shows.
#include <memory>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/CDatiCliente.h"
#include "qvserver/components/CRapportoVuoti.h"
#include "qvserver/components/CRiferimentoFattura.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubparts {

using hubtables::TCalicoreDefault;

// Report functions.

std::unique_ptr<CRapportoVuoti> CDGrigliaVuoti::NewRapporto() {
    // The report object is made anew for each call from the customer, document and parameters of
    // that moment, so a change of customer shows at the next row asked for. A null result means
    // there are no parameters.
    const TCalicoreDefault* params = GetParameters();
    if (!params) return nullptr;
    // Without a server document the session passed on is null, while the object is still made.
    return std::make_unique<CRapportoVuoti>(
        RitornaCustomer(), RitornaDocument_Id(), RitornaDocType(), *params,
        m_pServerDocument ? m_pServerDocument->GetReadOnlySqlSession() : nullptr);
}

DataBool CDGrigliaVuoti::RapportoVuoti(DataInt row, DataStr& container, DataQty& delivered,
                                       DataQty& returned, DataQty& balance, DataMon& depositValue,
                                       DataMon& marketListValue) {
    // The object lives for this one row and the caller advances the row number; the grid holds no
    // position between calls. With no report object the answer is false and the output arguments
    // keep the values the caller gave them.
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuoti(row, container, delivered, returned, balance,
                                              depositValue, marketListValue)
                    : DataBool(false);
}

DataBool CDGrigliaVuoti::RapportoVuotiPlus(DataInt row, DataStr& container, DataStr& description,
                                           DataQty& delivered, DataQty& returned, DataQty& balance,
                                           DataMon& depositValue, DataMon& marketListValue) {
    // Same path as RapportoVuoti, with the description as one more output.
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuotiPlus(row, container, description, delivered, returned,
                                                  balance, depositValue, marketListValue)
                    : DataBool(false);
}

DataBool CDGrigliaVuoti::RapportoVuotiInStorageCustomer(DataInt row, DataStr& container,
                                                        DataStr& description, DataQty& inventory,
                                                        DataQty& delivered, DataQty& returned,
                                                        DataQty& balance) {
    // This variant fills the inventory and has no amounts.
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuotiInStorageCustomer(
                          row, container, description, inventory, delivered, returned, balance)
                    : DataBool(false);
}

DataBool CDGrigliaVuoti::RapportoVuotiConStorico(DataInt row, DataStr& container,
                                                 DataStr& description, DataQty& inventory,
                                                 DataQty& delivered, DataQty& returned,
                                                 DataQty& docDelivered, DataQty& docReturned,
                                                 DataQty& balance, DataMon& depositValue,
                                                 DataMon& marketListValue) {
    // The document's own delivered and returned quantities are outputs separate from the overall
    // ones, so their order in the call must match the declaration: swapping two quantities would
    // still compile.
    const auto rapporto = NewRapporto();
    return rapporto ? rapporto->RapportoVuotiConStorico(
                          row, container, description, inventory, delivered, returned, docDelivered,
                          docReturned, balance, depositValue, marketListValue)
                    : DataBool(false);
}

DataDate CDGrigliaVuoti::RitornaDataRiferimento() {
    return CRiferimentoFattura::RitornaDataRiferimento(m_pServerDocument, RitornaDocument_Id());
}

DataBool CDGrigliaVuoti::DoPrintPDF() {
    // A local object is needed because the print flag is read from it after the print; it is gone
    // when the method returns, which is why the flag is copied to the member.
    CRiferimentoFattura riferimento;
    // The print must come before the test below, which reads what it left in the object. The
    // answer is returned as it is, whatever the flag says.
    const DataBool answer = riferimento.DoPrintPDF(m_pServerDocument);
    // Set once for the print, as the reference object keeps it; nothing here clears it.
    if (riferimento.IsPrintPDF()) m_bPrintPDF = true;
    return answer;
}

// The customer's accounting balance and notes, and his statement.

void CDGrigliaVuoti::CalcoloSaldoCustomer() {
    // The balance and the notes are members shared with OnDatiCliente, which passes the same two,
    // so both work on one set of values.
    CDatiCliente::CalcoloSaldoCustomer(m_pServerDocument, m_pHKLCustSupp, RitornaCustomer(),
                                       m_SaldoCliente, m_NoteCliente);
}

void CDGrigliaVuoti::OnDatiCliente() {
    CDatiCliente::OnDatiCliente(m_pServerDocument, m_pHKLCustSupp, RitornaCustomer(),
                                m_SaldoCliente, m_NoteCliente);
}

void CDGrigliaVuoti::OnEstrattoContoCliente() {
    // The statement takes the parameters instead of the customer lookup, and touches neither the
    // balance nor the notes.
    CDatiCliente::OnEstrattoContoCliente(m_pServerDocument, GetParameters(), RitornaCustomer());
}

}  // namespace hubparts
