#pragma once
// The deposit line, the stamp duty on the deposit total and the collection charges of a sales
// document, as its save checks bring them up to date. What the deposit lines are derived from
// is listed in SaveAddedReads.h: a read added here is added there.
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class DataObj;

namespace erp {
class TSaleDocDetail;
}

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;
class CDScadenze;

class TB_EXPORT SalesDeposits {
public:
    // A value typed on a line the save adds (a deposit line, its print line): every save gives
    // those lines their values again, or takes them back, so the value would not stay.
    static constexpr const char* kSaveAddedLineTyped =
        "si calcola a ogni salvataggio e non si modifica a mano: riga ";

    explicit SalesDeposits(CDSalesGrigliaVuoti& grid) : m_Grid(grid) {}
    SalesDeposits(const SalesDeposits&) = delete;
    SalesDeposits& operator=(const SalesDeposits&) = delete;

    // False, with the document's error naming the line, when `typed` is a column of the current
    // line and the line is one a save added.
    bool TakesTypedValue(const DataObj* typed) const;
    // Whether the document is of the kinds that carry deposits.
    bool IsDepositDocument() const;
    // True when the document's deposit lines were brought up to date.
    bool AggiungiCauzioni();
    // Takes back the stamp duty the last save added, then adds the duty due now.
    void AggiungiBolloCauzioni();
    // Takes back the stamp duty the last save added; whether there was any.
    bool TakeBackStamp();
    // Takes back the deposit lines and their print lines the last save added (their mark says
    // which, whatever the parameters say now); whether there were any. A line a person typed,
    // of whatever item and wherever, stays.
    bool TakeBackDepositLines();
    // The schedule follows what is payable, unless the user set its instalments by hand.
    void UpdatePaymentSchedule();
    bool ControlloSpeseIncasso();
    bool MessaggioCauzioni();
    DataStr RecuperaOffSetCauzioni();

private:
    bool IsDepositDisabledCustomer();
    bool IsDepositLine(const erp::TSaleDocDetail& line) const;
    static bool IsAddedLineOf(const erp::TSaleDocDetail& line, int kind);
    static bool IsAddedDepositLine(const erp::TSaleDocDetail& line);
    static void MarkAdded(erp::TSaleDocDetail& line, int kind);
    // No deposit is due: what the last save added goes, and every line of the deposit item.
    void DeleteDepositLines();
    // The deposit lines the last save added of an item no longer the deposit item go; when
    // none of its deposit lines stays, its print line goes too, as the fresh line brings its
    // own.
    void TakeBackOtherItemsLines();
    // Whether no line but deposit lines and the print lines a save added follows a deposit
    // line.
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
