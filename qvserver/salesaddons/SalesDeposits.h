#pragma once
// The deposit line, the stamp duty on the deposit total and the collection charges of a sales
// document, as its save checks bring them up to date.
#include <optional>

#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {
class TSaleDocDetail;
}

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;
class CDScadenze;

class TB_EXPORT SalesDeposits {
public:
    explicit SalesDeposits(CDSalesGrigliaVuoti& grid) : m_Grid(grid) {}
    SalesDeposits(const SalesDeposits&) = delete;
    SalesDeposits& operator=(const SalesDeposits&) = delete;

    // Whether the document is of the kinds that carry deposits.
    bool IsDepositDocument() const;
    // True when the document's deposit lines were brought up to date.
    bool AggiungiCauzioni();
    void AggiungiBolloCauzioni();
    // The schedule follows what is payable, unless the user set its instalments by hand.
    void UpdatePaymentSchedule();
    bool ControlloSpeseIncasso();
    bool MessaggioCauzioni();
    DataStr RecuperaOffSetCauzioni();
    // A record read or prepared: the stamp duty of its stored version is found again.
    void ForgetStoredStamp() { m_bBolloCauzioni.reset(); }

private:
    bool IsDepositDisabledCustomer();
    bool IsDepositLine(const erp::TSaleDocDetail& line) const;
    void DeleteDepositLines();
    void RewriteDepositLine(erp::TSaleDocDetail& line, double amount);
    bool AppendDepositLines(double amount);
    CDScadenze* GetScadenze() const;
    // The deposit total passes the credit or debit limits: the stamp duty is due.
    bool IsBolloDovuto(double amount);

    CDSalesGrigliaVuoti& m_Grid;
    // Whether the document's stamp charges hold the deposit's stamp duty; unknown until the
    // first save check of the record, which takes it from the stored grid.
    std::optional<bool> m_bBolloCauzioni;
};

}  // namespace hubsaleshooks
