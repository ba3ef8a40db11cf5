/*
 * Recalculates the commercial discounts on a supplier's stored bills of lading and invoices
 * between two dates. The run first collects the type and key of the matching documents, then opens
 * them one after another through the purchase document itself, without a window, so that its own
 * calculation and save are used. For each line the item's own discount is looked up first and the
 * supplier's is the fallback. A document that cannot be opened or edited is skipped with a
 * warning, whereas a failed save throws and ends the whole run, whose single transaction is then
 * not committed.
 */
#include "dezudareduvurodo/batchdocuments/CModScontoCommDoc.h"

#include <exception>
#include <stdexcept>
#include <vector>

#include "dezudareduvurodo/components/PlanDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPlanDiscountsTypedAddOn.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/items/TRItemSuppliers.h"
#include "erp/purchases/ADMPurchaseDocObj.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CModScontoCommDoc, CAbstractFormDoc)

namespace {

// Stored value of a line's type of purchase that takes no plan discount (enumeration 56).
constexpr DWORD kNoPlanPurchaseType = DataEnum::MakeValue(56, 3);

// A purchase document run without a window, closed when this goes.
class DrivenPurchaseDoc {
public:
    // The command manager returns a general document pointer. One of another type is closed at
    // once and the member stays null, so test the object before using the arrow operator.
    DrivenPurchaseDoc(const char* ns, CAbstractFormDoc* caller) {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
            erp::ADMPurchaseDocObj::admADMPurchaseDocObj, "BackGround", ns, caller);
        m_pAdm = dynamic_cast<erp::ADMPurchaseDocObj*>(adm);
        if (adm && !m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(adm);
    }
    ~DrivenPurchaseDoc() {
        if (m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(m_pAdm);
    }
    // A copy would close the same document a second time.
    DrivenPurchaseDoc(const DrivenPurchaseDoc&) = delete;
    DrivenPurchaseDoc& operator=(const DrivenPurchaseDoc&) = delete;
    erp::ADMPurchaseDocObj* operator->() const { return m_pAdm; }
    explicit operator bool() const { return m_pAdm != nullptr; }

private:
    erp::ADMPurchaseDocObj* m_pAdm = nullptr;
};

}  // namespace

CModScontoCommDoc::CModScontoCommDoc() {
    SetBatch();
    m_Fornitore.SetUpperCase();
}

CModScontoCommDoc::~CModScontoCommDoc() = default;

bool CModScontoCommDoc::OnAttachData() {
    SetFormTitle(_TB("Rivalorizzazione sconto commerciale"));
    m_pHKLSupplier = static_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp));
    m_pHKLSupplier->SetSelCustSupp(1);
    m_pHKLSupplier->EnableAddOnFly(false);
    m_pHKLSupplier->MustExistData(true);
    const DataDate today = AfxGetApplicationDate();
    // The proposed period runs from 1 January of the application date's year to that date; the
    // user may change both ends.
    DaData = DataDate(1, 1, today.Year());
    AData = today;
    return true;
}

// Shows the text in either case, but records it as an error just for a failure, so that the
// message list tells a failed run from a good one.
void CModScontoCommDoc::Tell(const std::string& text, bool failed) {
    AfxTBMessageBox(text, failed ? MB_OK | MB_ICONSTOP : MB_OK);
    if (failed) GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

void CModScontoCommDoc::OnBatchExecute() {
    GetMessages()->ClearMessages();
    // Checked before the transaction is opened: an empty supplier ends the run with nothing read
    // or changed.
    if (m_Fornitore.IsEmpty()) {
        Tell(_TB("E' obbligatorio selezionare un fornitore!"), true);
        return;
    }
    int counter = 0;
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Tell(_TB("Impossibile aprire una nuova transazione."), true);
        return;
    }
    try {
        erp::TPurchaseDoc header;
        SqlTable table(&header, GetUpdatableSqlSession());
        table.Open(false);
        table.SelectAll();
        table.AddFilterParam(header.Supplier, "P0");
        // Both ends belong to the period: a document dated on the first or the last day is
        // included.
        table.AddFilterParam(header.DocumentDate, "P1", "<=");
        table.AddFilterParam(header.DocumentDate, "P2", ">=");
        table.SetParamValue("P0", m_Fornitore);
        table.SetParamValue("P1", AData);
        table.SetParamValue("P2", DaData);
        // The keys are gathered and the query closed before any document is opened, so the saves
        // below cannot disturb the reading.
        std::vector<std::pair<DWORD, DataLng>> documents;
        for (table.Query(); !table.IsEOF(); table.MoveNext())
            documents.emplace_back(header.DocumentType.GetValue(), header.PurchaseDocId);
        table.Close();
        for (const auto& [type, id] : documents) {
            Outcome outcome = Outcome::Skipped;
            // The type decides which document class is driven; types other than these two are
            // passed over without a message.
            if (type == erp::enums::PurchaseDocBillOfLading)
                outcome = ModBolla(id);
            else if (type == erp::enums::PurchaseDocInvoice)
                outcome = ModFattura(id);
            else
                continue;
            if (outcome == Outcome::Saved) ++counter;
        }
    } catch (const std::exception& e) {
        Tell(_TB("Rivalorizzazione annullata, nessun documento modificato: ") + e.what(), true);
        return;
    }
    // The saves made so far count only once this succeeds, so the closing message waits for it.
    if (!transaction.Commit()) {
        Tell(_TB("Rivalorizzazione non registrata."), true);
        return;
    }
    // A run that changes nothing says so and fails: it is never reported as done.
    if (counter == 0) {
        Tell(_TB("Nessun documento del fornitore da rivalorizzare nel periodo: nessun documento "
                 "modificato"),
             true);
        return;
    }
    Tell(_TB("Rivalorizzazione terminata. ") + std::to_string(counter) +
             (counter == 1 ? _TB(" documento modificato") : _TB(" documenti modificati")),
         false);
}

CModScontoCommDoc::Outcome CModScontoCommDoc::ModBolla(const DataLng& id) {
    return ModDocument("ERP.Purchases.Documents.BillOfLading", id);
}

CModScontoCommDoc::Outcome CModScontoCommDoc::ModFattura(const DataLng& id) {
    return ModDocument("ERP.Purchases.Documents.Invoice", id);
}

// Opens one document, updates its lines and saves it. The wrapper closes it on every way out, the
// exception included.
CModScontoCommDoc::Outcome CModScontoCommDoc::ModDocument(const char* ns, const DataLng& id) {
    // Used in the warnings and in the save error, for example "ERP.Purchases.Documents.Invoice
    // 42".
    const std::string named = cwsprintf("%s %d", ns, int(id));
    DrivenPurchaseDoc document(ns, this);
    if (!document) {
        GetMessages()->Add(_TB("Documento non aperto, non modificato: ") + named,
                           CDiagnostic::TYPE_WARNING);
        return Outcome::Skipped;
    }
    // The key goes into the header first, because it tells the edit call which document to load.
    document->GetHeader()->PurchaseDocId = id;
    if (!document->ADMEditDocument()) {
        GetMessages()->Add(_TB("Documento non modificabile, non modificato: ") + named,
                           CDiagnostic::TYPE_WARNING);
        return Outcome::Skipped;
    }
    const erp::TPurchaseDoc& header = *document->GetHeader();
    DBTSlaveBuffered* lines = document->GetDBTDetail();
    for (int i = 0; i < lines->GetSize(); ++i) {
        auto* line = dynamic_cast<erp::TPurchaseDocDetail*>(lines->GetRow(i));
        auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(line);
        // Skipped lines keep their discount and their typed mark: those without the plan's add-on
        // fields and those of the excluded type of purchase.
        if (!line || !plan || line->PurchaseType.GetValue() == kNoPlanPurchaseType) continue;
        std::string discounts =
            LoadCommercialDiscountFromItem(line->Item, header.Supplier, header.DocumentDate);
        // The supplier's discount is a fallback, not an addition. If the item gives "10" and the
        // supplier "5", the line takes "10"; if the item gives nothing it takes "5"; if both are
        // empty, a stored discount is cleared.
        if (discounts.empty())
            discounts = LoadCommercialDiscountFromSupplier(header.Supplier, header.DocumentDate);
        // The plan's discount takes the place of one a person typed: later saves let it follow
        // the plan.
        if (auto* typed = AddOnFieldsOf<tradetables::TPlanDiscountsTypedAddOn>(line))
            typed->CommDiscountTyped = false;
        // Comes after the typed mark is reset, so a line whose discount already matches still
        // loses the mark but is not recalculated.
        if (plan->CommercialDiscount.GetString() == discounts) continue;
        plan->CommercialDiscount = discounts;
        // The line's values follow its new string, as after a recalculation.
        document->GetDocument()->FireAction("OnCalculateCustomAccisa", line);
    }
    // A failed save is not a skip: the exception carries the document's name and its own messages
    // up to OnBatchExecute, which shows them and leaves without committing, so documents saved
    // earlier in the run are undone too.
    if (!document->ADMSaveDocument()) {
        std::string reasons;
        for (const auto& message : document->GetDocument()->GetMessages()->GetMessages())
            reasons += " " + message.text;
        throw std::runtime_error(named + ":" + reasons);
    }
    return Outcome::Saved;
}

// A missing item and supplier pair counts as disabled, just like one marked so; true therefore
// does not prove that a record exists.
bool CModScontoCommDoc::IsDisabled(const DataStr& item, const DataStr& supplier) {
    erp::TRItemSuppliers reader(this);
    if (reader.FindRecord(item, supplier) != TableReader::FOUND) return true;
    return reader.GetRecord()->Disabled;
}

std::string CModScontoCommDoc::LoadCommercialDiscountFromItem(const DataStr& item,
                                                              const DataStr& supplier,
                                                              const DataDate& date) {
    // The empty result sends ModDocument on to the supplier's discount, so a disabled item can
    // still receive one.
    if (IsDisabled(item, supplier)) return {};
    return tradeparts::PlanDiscounts::OfItem(RUNTIME_CLASS(tradetables::TItemSuppCommDiscounts),
                                             date, supplier, item);
}

std::string CModScontoCommDoc::LoadCommercialDiscountFromSupplier(const DataStr& supplier,
                                                                  const DataDate& date) {
    return tradeparts::PlanDiscounts::OfSupplier(date, supplier);
}

}  // namespace tradebatches
