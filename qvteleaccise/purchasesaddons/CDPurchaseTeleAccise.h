#pragma once
// The excise module on purchase invoices, credit notes and bills of lading: the litres and
// excise amount of each excise line of the document (the lines and the payment row belong to
// the purchase empties hooks, which fire "OnCalculateTeleAccise" for each line they add), the
// amount taken again when the user edits a line's quantity, litres, Plato degrees or
// hectolitre-degrees, the official-record and discharge data proposed for the payment from the
// document's reason, and a warning on save when the excise charged to the registers under
// guarantee passes the guarantee granted on the tax warehouse.
#include <memory>
#include <string>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"
#include "tbges/CDiagnostic.h"

class DBTSlaveBuffered;
class SqlTable;

namespace cratestables {
class TAccisaArticolo;
class TAccisaDocumenti;
class TVersamentoAccisa;
}  // namespace cratestables
namespace erp {
class DPurchaseDoc;
}
namespace excisetables {
class TCausaliAccise;
class TRegistri;
class TTeleAcciseDefault;
}  // namespace excisetables

namespace excisepurchaseshooks {

class TB_EXPORT CDPurchaseTeleAccise : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseTeleAccise)
public:
    static constexpr const char* kGuaranteeExceeded =
        "ATTENZIONE: Con il carico effettuato la Garanzia su Deposito è stata superata!";
    static constexpr const char* kGuaranteeTotal = "Totale Accisa raggiunta %15.2f.";

    CDPurchaseTeleAccise();
    ~CDPurchaseTeleAccise() override;

    bool OnBeforeOkTransaction() override;
    // The payment's data proposed again once the save gave the document its number: typed
    // after the reason, or given at the save, it is the discharge number.
    bool OnOkTransaction() override;
    bool OnAttachData() override;
    bool OnPrepareAuxData() override;

    // The litres and the excise amount of a line the purchase empties hooks add or increase; a
    // unit that does not convert to litres is a warning that names the line.
    void OnCalculateTeleAccise(cratestables::TAccisaDocumenti& row);
    // The sum of the excise amounts of the document's excise lines.
    DataMon CalcolaAccisaDocumento() const;
    // Whether the document's reason charges the excise registers.
    bool CausaleCarico() const;
    void OnEseguiQueryRegistri();
    void OnEseguiQueryAccisaAllaData(const DataStr& registerType);
    static DataQty ConvertiQta(const DataQty& qty, const DataStr& item, const DataStr& fromUnit,
                               const DataStr& toUnit);
    // The editing rules on the current excise line.
    void OnRigaBodyChanged();

    void OnReasonChanged();
    void OnQuantityChanged();
    void OnGrPlatoChanged();
    void OnHectoDegreesChanged();
    void OnLTAnidriChanged();

    // The excise lines and the payment row the purchase empties hooks keep on the document;
    // null while the document carries none.
    DBTSlaveBuffered* GetExciseLines() const;
    cratestables::TVersamentoAccisa* GetPayment() const;
    CDiagnostic* GetGuaranteeMessages() const { return m_pMessages.get(); }

private:
    struct ItemExcise;
    ItemExcise ReadItem(const DataStr& item) const;
    excisetables::TTeleAcciseDefault ReadParameters() const;
    cratestables::TAccisaDocumenti* CurrentLine() const;
    void ApplyEditingRules(cratestables::TAccisaDocumenti& line) const;
    void ProposePayment();
    static void Propose(DataStr& column, DataStr& proposed, const DataStr& now);
    // The excise reason of the document's reason; false when it has none.
    bool ReadExciseReason(excisetables::TCausaliAccise& reason) const;
    // The amount of a line from its anhydrous litres.
    void DutyFromAnhydrous(cratestables::TAccisaDocumenti& line);
    void DutyFromHectoDegrees(cratestables::TAccisaDocumenti& line, double hectoliters);
    void ShowGuaranteeMessages();
    static std::string UnitName(const DataStr& unit);
    void WarnNoLitres(const cratestables::TAccisaDocumenti& row, const std::string& units);

    erp::DPurchaseDoc* m_pDocument = nullptr;
    std::unique_ptr<cratestables::TAccisaDocumenti> m_pRecAccisa;
    std::unique_ptr<excisetables::TCausaliAccise> m_pRecCausale;
    std::unique_ptr<SqlTable> m_pTblAccisa;
    std::unique_ptr<excisetables::TRegistri> m_pRecRegistri;
    std::unique_ptr<SqlTable> m_pTblRegistri;
    // The guarantee check's own list.
    std::unique_ptr<CDiagnostic> m_pMessages;
};

}  // namespace excisepurchaseshooks
