#pragma once
// The deposit line, the stamp duty on the deposit total and the collection charges of a sales
// document, as its save checks bring them up to date.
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
    // Takes back the stamp duty the last save added, then adds the duty due now.
    void AggiungiBolloCauzioni();
    // Takes back the stamp duty the last save added; whether there was any.
    bool TakeBackStamp();
    // Takes back the deposit lines a save wrote (the deposit item's service line after the
    // description line that describes nothing), now that no deposit is written; whether there
    // were any.
    bool TakeBackDepositLines();
    // The schedule follows what is payable, unless the user set its instalments by hand.
    void UpdatePaymentSchedule();
    bool ControlloSpeseIncasso();
    bool MessaggioCauzioni();
    DataStr RecuperaOffSetCauzioni();

private:
    bool IsDepositDisabledCustomer();
    bool IsDepositLine(const erp::TSaleDocDetail& line) const;
    void DeleteDepositLines();
    // Whether no line but deposit and deposit print lines follows a deposit line.
    bool AreDepositLinesLast() const;
    void RewriteDepositLine(erp::TSaleDocDetail& line, double amount);
    bool AppendDepositLines(double amount);
    CDScadenze* GetScadenze() const;
    // The deposit total passes the credit or debit limits: the stamp duty is due.
    bool IsBolloDovuto(double amount);
    void RecalculateStamps();

    CDSalesGrigliaVuoti& m_Grid;
};

}  // namespace hubsaleshooks
