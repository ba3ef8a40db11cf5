#pragma once
// The deposit line and the stamp charge on the deposit total of a purchase invoice or credit
// note, as the save brings them up to date with the empties grid.
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace erp {
class TPurchaseDocDetail;
class TPurchaseDocSummary;
}  // namespace erp

namespace cratespurchaseshooks {

class CDPurchaseDoc;

class TB_EXPORT PurchaseDeposits {
public:
    static constexpr const char* kNoDepositItem =
        "Manca l'articolo legato alle cauzioni nei parametri... La riga cauzioni non verrà "
        "generata.";
    static constexpr const char* kDepositsDisabled =
        "La gestione cauzioni è disattivata! E' attivabile dai parametri di Calicore";
    static constexpr const char* kDepositIncluded =
        "L'importo delle cauzioni è stato incluso nel corpo del documento!";

    explicit PurchaseDeposits(CDPurchaseDoc& grid) : m_Grid(grid) {}
    PurchaseDeposits(const PurchaseDeposits&) = delete;
    PurchaseDeposits& operator=(const PurchaseDeposits&) = delete;

    // Whether the document carries deposit lines at its save (invoices and credit notes, new
    // or edited, with automatic deposits on).
    bool IsDepositSave() const;
    // True when the deposit lines were added, updated or removed.
    bool AggiungiCauzioni();
    // The deposit lines the last save added (marked so on the lines) taken back, whatever the
    // parameters and the supplier say now: the save then adds those due afresh. Whether there
    // were any.
    bool TakeBackDepositLines();
    // Takes back the stamp charge the last save added, then adds the charge due now.
    void AggiungiBolloCauzioni();
    // Takes back the stamp charge the last save added; whether there was any.
    bool TakeBackStamp();
    // The payment schedule recalculated whole from the document's totals, unless the user
    // typed instalments.
    void RicalcolaScadenze();
    // The deposit lines' print and turnover flags, as the parameters say.
    void DepositInTurnover();
    DataStr RecuperaOffSetCauzioni();
    bool MessaggioCauzioni();

private:
    bool IsDepositExempt() const;
    bool IsDepositLine(const erp::TPurchaseDocDetail& line) const;
    static bool IsAddedDepositLine(const erp::TPurchaseDocDetail& line);
    static bool IsAddedLineOf(const erp::TPurchaseDocDetail& line, int kind);
    void TakeBackOtherItemsLines();
    void TakeBackMisplacedLines();
    static void MarkAdded(erp::TPurchaseDocDetail& line, int kind);
    void DeleteDepositLines();
    void RewriteDepositLine(erp::TPurchaseDocDetail& line, double amount);
    bool AppendDepositLines(double amount);
    static void ClearSource(erp::TPurchaseDocDetail& line);
    bool IsBolloDovuto(double deposits) const;
    void RecalculateStamps(erp::TPurchaseDocSummary& summary);
    // An edit that changes the deposit amount sets typed instalments back to automatic; one
    // that keeps it brings the schedule in line as it stands.
    void FollowOldDepositLines(double amount);

    CDPurchaseDoc& m_Grid;
};

}  // namespace cratespurchaseshooks
