#pragma once
// The excise data of the host's purchase documents (bills of lading, invoices, credit notes):
// one excise line per excisable item of the document and one excise payment row, saved with
// the document. Before each save the lines are built again from the document lines and the
// items' excise data, and "OnCalculateTeleAccise" is fired with each line so that the excise
// module can finish it (litres, duty). Lines already entered in the excise register stay as
// they are. For a supplier inside the European Union (not on a bill of lading) the excise
// total is added to the document as a line of the configured excise service, the document
// takes the excise's accounting template, and after the save the excise is moved inside the
// document's journal entry and payables: the supplier owes the goods, the excise is owed apart.
// A bill of lading re-saves its own inventory entry after each save.
#include <map>
#include <memory>
#include <string>

#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"
#include "tbges/CDiagnostic.h"
#include "vodezazeduvaz/dbl/SentRegisterLines.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace erp {
class ConversionsUoM;
class DPurchaseDoc;
class TPurchaseDocDetail;
}  // namespace erp
namespace cratestables {
class HKLDocumentiVerbali;
class TAccisaArticolo;
class TRAccisaArticolo;
class TRVodezAzeduvazDefault;
class TVersamentoAccisa;
class TVodezAzeduvazDefault;
}  // namespace cratestables

namespace cratespurchaseshooks {

class DBTAccisaDocumenti;
class DBTVersamentoAccisa;

class TB_EXPORT CDPurchaseAccisa : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseAccisa)
public:
    static constexpr const char* kRegisterLineText =
        "Attenzione: La riga %d di Accisa è già inserita nel Registro.";
    static constexpr const char* kUpdateByHand = "Deve essere aggiornata manualmente.";
    static constexpr const char* kNoExciseService =
        "Servizio legato all'accisa intracomunitaria assente nei Parametri.";
    static constexpr const char* kNoExciseInTotals =
        "L'importo dell'accisa non verrà aggiunto nei totali del documento.";
    static constexpr const char* kNoTransaction = "Impossibile aprire una nuova transazione";
    static constexpr const char* kNoSecondAccount =
        "The intra-EU excise template %s has no second account: the excise of %s cannot be "
        "moved in the journal entry (give the template its second account)";

    CDPurchaseAccisa();
    ~CDPurchaseAccisa() override;

    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnExtraNewTransaction() override;
    bool OnExtraEditTransaction() override;
    bool OnExtraDeleteTransaction() override { return true; }
    // A document whose excise lines the register numbered is refused its deletion.
    bool OnOkDelete() override;
    // The excise moves to its account with the document's journal entry, or not at all.
    bool ExtraStepsInSave() const override { return true; }
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    void OnGoInBrowseMode() override;
    void Customize() override;

    // The excise lines built again from the document lines (registered lines kept).
    void AggiornaTeleAccise();
    // Every line removed, then one per excisable item. A value the user corrected (one that
    // differs from what the lines the document was read with give) stays as typed.
    void AggiornaAccisaEU();
    // The lines of items not yet in the register added or increased.
    void AggiungiAccise();
    // For each excisable purchase line, the last unregistered excise line of its item removed.
    void DeleteAcciseNonEsportate();
    // The intra-EU excise total as a line of the excise service item.
    void AggiungiTotaleAccisaEU();
    // In a transaction of its own, committed once the journal entry and the payables (when
    // there are) are saved and rolled back on every other path: the supplier's line of the
    // journal entry owes the excise total less, the line after it carries it, the excise
    // service's line is marked as a duty; the payables owe what the supplier's line owes.
    // Nothing moves without the supplier's line. False when a step failed (the reason is in
    // the document's messages).
    bool MovimentoContabileAccisa();
    // A bill of lading's own inventory entry saved again, in a transaction of its own.
    bool EditInventory();
    void CheckTabbedActive();
    int IsSuppIntraEU();
    // Whether the item has a line in the register; outside unattended mode the user is told
    // once per line that it must be updated by hand.
    int IsRegisterLine(const DataStr& item);
    // The user told, once per line, that the register line `index` must be updated by hand.
    void WarnByHand(int index);
    // Each register line the document no longer gives as it stands (the purchase lines of its
    // item, or the header's date or reason, changed since it was read), warned of: the line
    // stays as the register holds it, in every mode.
    void WarnLeftBehind();
    // The first excise line of the item, -1 when none.
    int ItemFound(const DataStr& item) const;
    // Hectolitre-degrees are whole: halves go down.
    static double WholeTotHL(double value);
    // The whole hectolitre-degrees of `qty` in `uom`: an item's hectolitres are those of one
    // base unit (`units`: the item's, loaded). A quantity in a unit without a factor is taken
    // as it stands.
    static double TotHLOf(double degrees, double hectoliters, const DataQty& qty,
                          const DataStr& uom, const erp::ConversionsUoM& units);

    erp::DPurchaseDoc* GetPurchaseDoc() const { return m_pDocument; }
    cratestables::HKLDocumentiVerbali* GetHKLVerbalDoc() const { return m_pHKLVerbalDoc; }
    cratestables::HKLDocumentiVerbali* GetHKLDischargeDoc() const { return m_pHKLDischargeDoc; }
    const DataMon& GetTotaleAccisaEU() const { return m_TotaleAccisaEU; }
    const DataStr& GetAccountAccisaEU() const { return m_AccountAccisaEU; }
    const DataMon& GetImportoFornitore() const { return m_ImportoFornitore; }
    CDiagnostic& GetRegisterMessages() { return m_Messages; }

    // The excise module reads these two blocks directly: their place in the class stays.
    erp::DPurchaseDoc* m_pDocument = nullptr;
    DBTVersamentoAccisa* m_pDBTVersamentoAccisa = nullptr;
    DBTAccisaDocumenti* m_pDBTAccisaDocumenti = nullptr;

private:
    enum class BuildMode { Rebuild, AddToUnregistered };
    void BuildLines(BuildMode mode);
    // From the document's lines as they stand, or as they were read (`stored`).
    void BuildLines(BuildMode mode, bool stored);
    // Copies of the excise lines, by item and unit (KeyOf).
    std::map<std::string, cratestables::TAccisaDocumenti> LinesByItem() const;
    static std::string KeyOf(const cratestables::TAccisaDocumenti& line);
    void KeepCorrections(const std::map<std::string, cratestables::TAccisaDocumenti>& shown,
                         const std::map<std::string, cratestables::TAccisaDocumenti>& built,
                         const std::map<std::string, cratestables::TAccisaDocumenti>& read);
    // A line that keeps a correction worked out again from what it keeps (`typed`: the line as
    // the tab showed it).
    void FollowCorrections(cratestables::TAccisaDocumenti& row,
                           const cratestables::TAccisaDocumenti& typed);
    bool AreLitresCorrected(const cratestables::TAccisaDocumenti& stored);
    void DutyFromKeptLitres(int index);
    // `units`: the item's, loaded.
    void IncludeLine(const erp::TPurchaseDocDetail& line,
                     const cratestables::TAccisaArticolo& excise, int found,
                     const erp::ConversionsUoM& units);

    // False, with the reason in the document's messages, when the save would change or take
    // away an excise line the register numbered: its numbers were sent with the customs file.
    bool SentLinesHold();
    // The first field of the document's head, shipping or excise payment whose change the
    // sent-field rules refuse while a line is sent, with that line; empty when none.
    std::string RefusedFieldChange() const;
    bool IsLeftBehind(const cratestables::TAccisaDocumenti& row) const;
    // The excise lines as the register meets them.
    cratestables::SentRegisterLines::Rows SentLines() const;
    // The reason a sent line stands in the way as an error; false when there is one.
    bool RefusedFor(const std::string& reason);
    bool IsBillOfLading() const;
    bool IsIntraEU(const DataStr& supplier) const;
    // The payment row, which records the template the last save set; null before it is read.
    cratestables::TVersamentoAccisa* TemplateRecord() const;
    // False, with the host's message, when the template cannot be set or set back.
    bool SetExciseTemplate();
    bool TakeBackExciseTemplate();
    void TakeBackExciseService();
    static bool IsAddedExciseLine(const erp::TPurchaseDocDetail& line);
    // The intra-EU excise service's lines: owed to the state, not to the supplier.
    double ExciseServiceAmount();
    bool IsExciseOn() const;
    // The excise template's conditions: an intra-EU supplier, excise on, a template set, no
    // bill of lading.
    bool IsExciseTemplateDue();
    // False, with the reason in the document's messages, when the excise template cannot take
    // the excise this save moves.
    bool IsExciseMovable();
    bool MoveInPayables(const DataLng& payablesId);
    bool MoveFailed(const std::string& text);
    // The item's excise data when the item is excised, else null.
    const cratestables::TAccisaArticolo* ExciseOfItem(const DataStr& item);

    std::unique_ptr<cratestables::TRVodezAzeduvazDefault> m_pDefaultReader;
    cratestables::TVodezAzeduvazDefault* m_pDefault = nullptr;
    cratestables::HKLDocumentiVerbali* m_pHKLVerbalDoc = nullptr;
    cratestables::HKLDocumentiVerbali* m_pHKLDischargeDoc = nullptr;
    DataMon m_TotaleAccisaEU;
    DataStr m_AccountAccisaEU;
    DataMon m_ImportoFornitore;
    CDiagnostic m_Messages;
    std::unique_ptr<cratestables::TRAccisaArticolo> m_pExciseReader;
    // The lines are built only to be compared: the excise module is not asked to finish them.
    bool m_bComparing = false;
};

}  // namespace cratespurchaseshooks
