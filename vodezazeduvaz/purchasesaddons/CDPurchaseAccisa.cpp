#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "erp/accounting/ADMJournalEntriesTaxObj.h"
#include "erp/accounting/ADMPayablesReceivablesObj.h"
#include "erp/accounting/DJournalEntries.h"
#include "erp/accounting/DPayables.h"
#include "erp/accounting/TJournalEntries.h"
#include "erp/accounting/TJournalEntriesTax.h"
#include "erp/accounting/TPyblsRcvbls.h"
#include "erp/accounting/TPyblsRcvblsDetails.h"
#include "erp/core/BackgroundDocument.h"
#include "erp/core/HKLAccountingTemplatesByTaxSign.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/purchases/CDPurchaseDocReferences.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "qvteleaccise/dbl/BaseUnits.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/DBTMaster.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/SentBillFields.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaDocumentiTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/DBTVersamentoAccisa.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExciseGridIds.h"

namespace cratespurchaseshooks {

using cratestables::TAccisaArticolo;
using cratestables::TAccisaDocumenti;

IMPLEMENT_DYNCREATE(CDPurchaseAccisa, CClientDoc)

namespace {
constexpr const char* kInventoryEntriesNamespace = "ERP.Inventory.Documents.InventoryEntries";
// Excise computed from the degrees and the hectolitres of the item.
constexpr DWORD kExciseByDegrees = DataEnum::MakeValue(7004, 1);
constexpr int kRuleWidth = 74;
}  // namespace

CDPurchaseAccisa::CDPurchaseAccisa() = default;
CDPurchaseAccisa::~CDPurchaseAccisa() = default;

bool CDPurchaseAccisa::OnAttachData() {
    m_pDocument = dynamic_cast<erp::DPurchaseDoc*>(GetServerDoc());
    if (!m_pDocument) return true;
    m_pDBTVersamentoAccisa = new DBTVersamentoAccisa(m_pDocument);
    m_pDBTAccisaDocumenti = new DBTAccisaDocumenti(m_pDocument);
    const auto lookup = [this](const char* name) {
        auto* hkl = new cratestables::HKLDocumentiVerbali;
        hkl->EnableAddOnFly(false);
        hkl->MustExistData(true);
        AttachHotLink(hkl, name);
        return hkl;
    };
    m_pHKLVerbalDoc = lookup("VerbalDoc");
    m_pHKLDischargeDoc = lookup("DischargeDoc");
    m_pDefaultReader = std::make_unique<cratestables::TRVodezAzeduvazDefault>(m_pDocument);
    m_pDefaultReader->FindRecord();
    m_pDefault = m_pDefaultReader->GetRecord();
    m_pExciseReader = std::make_unique<cratestables::TRAccisaArticolo>(m_pDocument);
    m_pDocument->SetAmountNotDue([this] { return ExciseServiceAmount(); });
    return AttachDBTSlave(m_pDBTVersamentoAccisa) && AttachDBTSlave(m_pDBTAccisaDocumenti);
}

bool CDPurchaseAccisa::OnPrepareAuxData() {
    cratestables::TVersamentoAccisa* payment =
        m_pDBTVersamentoAccisa ? m_pDBTVersamentoAccisa->GetVersamento() : nullptr;
    if (!payment) return true;
    m_pHKLVerbalDoc->FindRecord(&payment->VerbalDoc);
    m_pHKLDischargeDoc->FindRecord(&payment->DischargeDoc);
    return true;
}

void CDPurchaseAccisa::Customize() {
    AddTabDialog(IDD_ACCISA_DOCUMENTI, RUNTIME_CLASS(CAccisaDocumentiTabDlg),
                 "CPurchaseDocTabManager", -1, erp::purchases_ids::IDD_PD_OTHER_TAB);
}

// Back on the lines when the document leaves the excise tab behind.
void CDPurchaseAccisa::CheckTabbedActive() {
    if (!m_pDocument || IsInUnattendedMode()) return;
    CAbstractFormView* view = m_pDocument->GetFirstView();
    auto* tabs =
        view ? dynamic_cast<CTabManager*>(view->FindControl(erp::purchases_ids::IDC_PD_TAB_MANAGER))
             : nullptr;
    CTabDialog* active = tabs ? tabs->GetActiveDlg() : nullptr;
    if (active && active->IsKindOf(RUNTIME_CLASS(CAccisaDocumentiTabDlg)))
        tabs->Activate(erp::purchases_ids::IDD_PD_LINES_TAB);
}

void CDPurchaseAccisa::OnGoInBrowseMode() {
    CheckTabbedActive();
}

bool CDPurchaseAccisa::OnOkTransaction() {
    CheckTabbedActive();
    return true;
}

bool CDPurchaseAccisa::OnBeforeOkTransaction() {
    CheckTabbedActive();
    if (!m_pDocument || !m_pDBTAccisaDocumenti) return true;
    // What moves after the save is this save's excise, never a former one's.
    m_TotaleAccisaEU = 0;
    m_AccountAccisaEU.Clear();
    m_ImportoFornitore = 0;
    // What the last save added goes first, whatever the parameters and the supplier say now;
    // what is due now is added afresh.
    if (!TakeBackExciseTemplate()) return false;
    TakeBackExciseService();
    if (IsExciseTemplateDue() && !SetExciseTemplate()) return false;
    if (!SentLinesHold()) return false;
    AggiornaTeleAccise();
    if (IsExciseOn() && !IsBillOfLading() && IsSuppIntraEU()) AggiungiTotaleAccisaEU();
    return IsExciseMovable();
}

cratestables::TVersamentoAccisa* CDPurchaseAccisa::TemplateRecord() const {
    return m_pDBTVersamentoAccisa ? m_pDBTVersamentoAccisa->GetVersamento() : nullptr;
}

// The header keeps the template it had before, and the payment row what this save set.
bool CDPurchaseAccisa::SetExciseTemplate() {
    erp::TPurchaseDoc* header = m_pDocument->GetHeader();
    cratestables::TVersamentoAccisa* record = TemplateRecord();
    if (!header) return true;
    if (record) {
        record->TemplateReplaced = header->AccTpl;
        record->TemplateAdded = m_pDefault->InlandDutyTemplate;
    }
    header->AccTpl = m_pDefault->InlandDutyTemplate;
    // A template the company does not keep: refused with the host's message.
    return m_pDocument->DoAccTplChanged();
}

// The template the last save set gives way to the one the header had before, unless a person
// chose another since: the document then posts as one entered afresh would.
bool CDPurchaseAccisa::TakeBackExciseTemplate() {
    erp::TPurchaseDoc* header = m_pDocument->GetHeader();
    cratestables::TVersamentoAccisa* record = TemplateRecord();
    if (!header || !record || record->TemplateAdded.IsEmpty()) return true;
    const bool kept = header->AccTpl == record->TemplateAdded;
    const DataStr replaced = record->TemplateReplaced;
    record->TemplateAdded.Clear();
    record->TemplateReplaced.Clear();
    if (!kept) return true;
    header->AccTpl = replaced;
    return m_pDocument->DoAccTplChanged();
}

bool CDPurchaseAccisa::IsAddedExciseLine(const erp::TPurchaseDocDetail& line) {
    const auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    return values && static_cast<int>(values->SaveAdded) ==
                         cratestables::TPurchaseDocDetailAddOn::kInlandDutyLine;
}

// The excise lines the last save added (marked so on the lines), whatever the excise item is
// now.
void CDPurchaseAccisa::TakeBackExciseService() {
    erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    if (!lines) return;
    bool removed = false;
    for (int i = lines->GetSize() - 1; i >= 0; --i)
        if (const erp::TPurchaseDocDetail* line = lines->GetLine(i);
            line && IsAddedExciseLine(*line)) {
            lines->DeleteRecord(i);
            removed = true;
        }
    if (!removed) return;
    m_pDocument->InvalidateCalculations(0);
    m_pDocument->UpdateCalculations(0);
    m_pDocument->UpdateDataView();
}

namespace {

// The purchase lines of one item as the rebuild reads them, each with its number, unit and
// quantity: what the item's excise lines are made of.
struct ItemLineSource {
    int line = 0;
    std::string uom;
    double qty = 0;

    bool operator==(const ItemLineSource& other) const {
        return line == other.line && uom == other.uom &&
               std::fabs(qty - other.qty) < DataQty::Epsilon;
    }
};

std::vector<ItemLineSource> ExciseSourceOf(const erp::DBTPurchaseDocDetail& lines,
                                           const DataStr& item, bool stored) {
    std::vector<ItemLineSource> source;
    const std::string wanted = ToUpper(item.GetString());
    const int count = stored ? lines.GetOldSize() : lines.GetSize();
    for (int i = 0; i < count; ++i) {
        const auto* line = dynamic_cast<const erp::TPurchaseDocDetail*>(stored ? lines.GetOldRow(i)
                                                                               : lines.GetRow(i));
        if (!line || ToUpper(line->Item.GetString()) != wanted) continue;
        source.push_back({line->Line, ToUpper(line->UoM.GetString()), line->Qty.GetValue()});
    }
    return source;
}

}  // namespace

// The line itself as read: the rebuild leaves a numbered line as it is, whatever the purchase
// lines of its item and the header's date and reason say now (the user is told to correct the
// register by hand), so only a change made to the line itself would leave the register holding
// what the document no longer says; the save stops before anything is stored.
cratestables::SentRegisterLines::Rows CDPurchaseAccisa::SentLines() const {
    cratestables::SentRegisterLines::Rows rows;
    rows.rows = m_pDBTAccisaDocumenti;
    rows.number = [](const SqlRecord& row) {
        const auto& line = static_cast<const TAccisaDocumenti&>(row);
        return line.RegisterLine.IsEmpty() ? line.DischargeLine : line.RegisterLine;
    };
    rows.item = [](const SqlRecord& row) {
        return static_cast<const TAccisaDocumenti&>(row).Item.GetString();
    };
    // Every column of a sent line is one the sent-field rules refuse to change.
    rows.holds = [](const SqlRecord& now, const SqlRecord& read) {
        return cratestables::SentBillFields::RefusedChange(now, read).empty();
    };
    return rows;
}

bool CDPurchaseAccisa::SentLinesHold() {
    if (!RefusedFor(cratestables::SentRegisterLines::SaveRefusal(SentLines()))) return false;
    return RefusedFor(RefusedFieldChange());
}

// The head, its shipping and the excise payment as read against as they stand, field by field
// as the sent-field rules say; the lines are the register's own rule's.
std::string CDPurchaseAccisa::RefusedFieldChange() const {
    const DBTMaster* master = m_pDocument ? m_pDocument->GetMaster() : nullptr;
    if (!master || !m_pDBTAccisaDocumenti) return {};
    int sent = -1;
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetOldSize() && sent < 0; ++i)
        if (const auto* read =
                dynamic_cast<const TAccisaDocumenti*>(m_pDBTAccisaDocumenti->GetOldRow(i));
            read && !(read->RegisterLine.IsEmpty() && read->DischargeLine.IsEmpty()))
            sent = i;
    if (sent < 0) return {};
    std::vector<const DBTObject*> blocks = {master};
    for (const auto& slave : master->GetSlaves())
        if (!dynamic_cast<const DBTSlaveBuffered*>(slave.get())) blocks.push_back(slave.get());
    for (const DBTObject* block : blocks) {
        const SqlRecord* now = block->GetRecord();
        const SqlRecord* read = block->GetOldRecord();
        if (!now || !read) continue;
        const std::string field = cratestables::SentBillFields::RefusedChange(*now, *read);
        if (field.empty()) continue;
        const auto& line =
            static_cast<const TAccisaDocumenti&>(*m_pDBTAccisaDocumenti->GetOldRow(sent));
        const DataLng number = line.RegisterLine.IsEmpty() ? line.DischargeLine : line.RegisterLine;
        return cwsprintf(cratestables::SentBillFields::kFieldRefused, field.c_str(), sent + 1,
                         line.Item.GetString().c_str(), number.FormatData().c_str());
    }
    return {};
}

bool CDPurchaseAccisa::RefusedFor(const std::string& reason) {
    if (reason.empty()) return true;
    m_pDocument->GetMessages()->Add(reason, CDiagnostic::TYPE_ERROR);
    return false;
}

// The lines as stored: what the register numbered goes only with a document the register no
// longer holds.
bool CDPurchaseAccisa::OnOkDelete() {
    if (!m_pDBTAccisaDocumenti) return true;
    return RefusedFor(cratestables::SentRegisterLines::DeleteRefusal(SentLines()));
}

// The journal entry carries the excise on the template's second line: without it the excise
// taken off the supplier's line would land on a cost line, and the entry would not balance.
bool CDPurchaseAccisa::IsExciseMovable() {
    if (m_TotaleAccisaEU.GetValue() == 0 || !IsExciseTemplateDue()) return true;
    erp::HKLAccountingTemplatesByTaxSign* templates = m_pDocument->GetAccTplLink();
    DataStr code = m_pDefault->InlandDutyTemplate;
    if (templates && templates->FindRecord(&code) == TableReader::FOUND &&
        !templates->GetRecord()->SecondAccount.IsEmpty())
        return true;
    m_pDocument->GetMessages()->Add(cwsprintf(kNoSecondAccount, code.GetString().c_str(),
                                              m_TotaleAccisaEU.FormatData().c_str()),
                                    CDiagnostic::TYPE_ERROR);
    return false;
}

// The journal entry takes an intra-EU purchase's excise off the supplier's line, and the
// payables leave it out: the document's own instalments pay the supplier what the payables do.
// The lines are those a save added as it owed the excise apart, marked so: the document as read
// is told apart from today's parameters and supplier.
double CDPurchaseAccisa::ExciseServiceAmount() {
    const erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    double amount = 0.0;
    for (int i = 0; lines && i < lines->GetSize(); ++i)
        if (const erp::TPurchaseDocDetail* line = lines->GetLine(i);
            line && IsAddedExciseLine(*line))
            amount += line->LineAmount.GetValue();
    return amount;
}

bool CDPurchaseAccisa::IsBillOfLading() const {
    return m_pDocument && m_pDocument->IsKindOf(RUNTIME_CLASS(erp::DBillOfLading));
}

bool CDPurchaseAccisa::IsExciseOn() const {
    return m_pDefault && !m_pDefault->DisableInlandDuty;
}

bool CDPurchaseAccisa::IsExciseTemplateDue() {
    return IsExciseOn() && !IsBillOfLading() && !m_pDefault->InlandDutyTemplate.IsEmpty() &&
           IsSuppIntraEU();
}

// A new document and an edited one alike: the move needs the journal entry that the excise
// template gives.
bool CDPurchaseAccisa::OnExtraNewTransaction() {
    return OnExtraEditTransaction();
}

bool CDPurchaseAccisa::OnExtraEditTransaction() {
    if (!m_pDocument) return true;
    bool moved = true;
    if (m_pDocument->IsAccountingToBeDone() && IsExciseTemplateDue())
        moved = MovimentoContabileAccisa();
    const bool edited = EditInventory();
    return moved && edited;
}

bool CDPurchaseAccisa::MoveFailed(const std::string& text) {
    m_pDocument->GetMessages()->Add(text, CDiagnostic::TYPE_WARNING);
    return false;
}

bool CDPurchaseAccisa::MovimentoContabileAccisa() {
    if (!m_pDocument || !m_pDocument->GetClientDoc(RUNTIME_CLASS(erp::CDPurchaseDocReferences)))
        return true;
    const erp::TPurchaseDoc* header = m_pDocument->GetHeader();
    // Nothing to move: the journal entry and the payables stand as the save wrote them.
    if (!header || header->JournalEntryId.IsEmpty() || m_TotaleAccisaEU.GetValue() == 0)
        return true;
    CTransactionScope transaction(*m_pDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pDocument->Message(kNoTransaction);
        return false;
    }
    m_ImportoFornitore = 0;
    bool found = false;
    {
        erp::BackgroundDocument<erp::ADMJournalEntriesTaxObj> entry(
            erp::ADMJournalEntriesTaxObj::admADMJournalEntriesTaxObj, erp::kPurchaseDocJENamespace,
            m_pDocument);
        if (!entry) return MoveFailed("The journal entry cannot be opened");
        entry->GetHeader()->JournalEntryId = header->JournalEntryId;
        if (!entry->ADMEditDocument())
            return MoveFailed("The journal entry " + header->JournalEntryId.FormatData() +
                              " cannot be changed: " + entry.Messages());
        const double excise = m_TotaleAccisaEU.GetValue();
        for (int i = 0; i < entry->GetLineCount(); ++i) {
            erp::TJournalEntriesTax* line = entry->GetLine(i);
            // The first line of the document's supplier only: the excise moves once.
            if (!found && line->CustSupp == header->Supplier &&
                line->LineType == DataEnum(erp::enums::JournalLineCustSupp)) {
                found = true;
                line->Amount = line->Amount.GetValue() - excise;
                line->FiscalAmount = line->FiscalAmount.GetValue() - excise;
                line->OpenAmount = line->Amount;
                m_ImportoFornitore = line->Amount;
                if (erp::TJournalEntriesTax* next = entry->GetLine(i + 1)) {
                    next->Amount = next->Amount.GetValue() + excise;
                    next->FiscalAmount = next->FiscalAmount.GetValue() + excise;
                    next->OpenAmount = next->Amount;
                }
            }
            if (!m_AccountAccisaEU.IsEmpty() && line->Account == m_AccountAccisaEU)
                line->AmountType = DataEnum(erp::enums::AmountDuty);
        }
        // Without the supplier's line nothing moves: the transaction is rolled back.
        if (!found) return true;
        if (!entry->ADMSaveDocument())
            return MoveFailed("The journal entry " + header->JournalEntryId.FormatData() +
                              " cannot be saved: " + entry.Messages());
    }
    if (m_pDocument->IsPayablesToBeDone() && !header->PayablesId.IsEmpty() &&
        !MoveInPayables(header->PayablesId))
        return false;
    if (!transaction.Commit()) return MoveFailed("The excise move cannot be committed");
    return true;
}

bool CDPurchaseAccisa::MoveInPayables(const DataLng& payablesId) {
    erp::BackgroundDocument<erp::ADMPayablesReceivablesObj> payables(
        erp::ADMPayablesReceivablesObj::admADMPayablesReceivablesObj, erp::kPayablesNamespace,
        m_pDocument);
    if (!payables) return MoveFailed("The payables cannot be opened");
    payables->GetHeader()->PymtSchedId = payablesId;
    if (!payables->ADMEditDocument())
        return MoveFailed("The payables " + payablesId.FormatData() +
                          " cannot be changed: " + payables.Messages());
    erp::TPyblsRcvbls* total = payables->GetHeader();
    total->TotalAmount = m_ImportoFornitore;
    total->TotalEdited = true;
    total->ToRecalculate = true;
    payables->RecalculateInstallments();
    for (int i = 0; i < payables->GetInstallmentCount(); ++i) {
        erp::TPyblsRcvblsDetails* installment = payables->GetInstallment(i);
        installment->Amount = installment->InstallmentType == DataEnum(erp::enums::AmountOrdinary)
                                  ? installment->InstallmentAmount
                                  : installment->DutyAmount;
    }
    if (!payables->ADMSaveDocument())
        return MoveFailed("The payables " + payablesId.FormatData() +
                          " cannot be saved: " + payables.Messages());
    return true;
}

bool CDPurchaseAccisa::EditInventory() {
    if (!m_pDocument || !IsBillOfLading() || !m_pDocument->IsInventoryToBeDone()) return true;
    const erp::TPurchaseDoc* header = m_pDocument->GetHeader();
    if (!header || header->InvEntryId.IsEmpty()) return true;
    CTransactionScope transaction(*m_pDocument->GetTBContext());
    if (!transaction.IsOpen()) {
        m_pDocument->Message(kNoTransaction);
        return false;
    }
    {
        erp::BackgroundDocument<erp::ADMTransactionsInventoryObj> entries(
            erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
            kInventoryEntriesNamespace, m_pDocument);
        if (!entries) return MoveFailed("The inventory entry cannot be opened");
        entries->GetHeader()->EntryId = header->InvEntryId;
        if (!entries->ADMEditDocument())
            return MoveFailed("The inventory entry " + header->InvEntryId.FormatData() +
                              " cannot be changed: " + entries.Messages());
        if (!entries->ADMSaveDocument())
            return MoveFailed("The inventory entry " + header->InvEntryId.FormatData() +
                              " cannot be saved: " + entries.Messages());
    }
    if (!transaction.Commit()) return MoveFailed("The inventory entry cannot be committed");
    return true;
}

int CDPurchaseAccisa::IsSuppIntraEU() {
    const erp::TPurchaseDoc* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    return header && IsIntraEU(header->Supplier);
}

bool CDPurchaseAccisa::IsIntraEU(const DataStr& supplier) const {
    if (!m_pDocument || supplier.IsEmpty()) return false;
    erp::TRCustSupp reader(m_pDocument);
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppSupplier), supplier) != TableReader::FOUND)
        return false;
    return reader.GetRecord()->NationalityClass.GetValue() == erp::enums::SupplierIntraEU;
}

double CDPurchaseAccisa::WholeTotHL(double value) {
    const double low = std::floor(value);
    const double high = std::ceil(value);
    const double down = value - low;
    const double up = high - value;
    return down < up || std::fabs(down - up) <= DataQty::Epsilon ? low : high;
}

int CDPurchaseAccisa::ItemFound(const DataStr& item) const {
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetSize(); ++i) {
        const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i);
        if (row && row->Item == item) return i;
    }
    return -1;
}

void CDPurchaseAccisa::AggiornaTeleAccise() {
    bool registered = false;
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetSize() && !registered; ++i) {
        const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i);
        registered = row && !row->RegisterLine.IsEmpty();
    }
    if (!registered) {
        AggiornaAccisaEU();
        return;
    }
    DeleteAcciseNonEsportate();
    AggiungiAccise();
    WarnLeftBehind();
    if (!m_Messages.GetMessages().empty()) {
        // The list belongs to this client document, which has no window of its own.
        CDiagnostic shown(m_pDocument);
        shown.Copy(m_Messages);
        shown.Show();
        m_Messages.ClearMessages();
    }
    m_pDocument->UpdateDataView();
}

void CDPurchaseAccisa::AggiornaAccisaEU() {
    // What the tab shows, and what the rebuild gave from the lines the document was read with:
    // where the two differ, the user typed a correction.
    const auto shown = LinesByItem();
    std::map<std::string, TAccisaDocumenti> read;
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetOldSize(); ++i)
        if (const auto* row =
                dynamic_cast<const TAccisaDocumenti*>(m_pDBTAccisaDocumenti->GetOldRow(i)))
            read.emplace(KeyOf(*row), *row);
    m_pDBTAccisaDocumenti->RemoveAll();
    m_bComparing = true;
    BuildLines(BuildMode::Rebuild, true);
    m_bComparing = false;
    const auto built = LinesByItem();
    m_pDBTAccisaDocumenti->RemoveAll();
    BuildLines(BuildMode::Rebuild);
    KeepCorrections(shown, built, read);
}

// An item's lines in units that do not convert have an excise line each: the item and the
// unit name the line.
std::string CDPurchaseAccisa::KeyOf(const TAccisaDocumenti& line) {
    return ToUpper(line.Item.GetString()) + '\t' + ToUpper(line.UoM.GetString());
}

std::map<std::string, TAccisaDocumenti> CDPurchaseAccisa::LinesByItem() const {
    std::map<std::string, TAccisaDocumenti> lines;
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetSize(); ++i)
        if (const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i))
            lines.emplace(KeyOf(*row), *row);
    return lines;
}

namespace {
// The columns of an excise line the tab lets the user correct that the rebuild itself sets;
// the anhydrous litres are the excise module's.
std::vector<DataObj*> CorrectableColumns(TAccisaDocumenti& line) {
    return {&line.Nomenclature, &line.Qty,          &line.GrPlato,
            &line.TotHL,        &line.RegisterLine, &line.DischargeLine};
}
}  // namespace

void CDPurchaseAccisa::KeepCorrections(const std::map<std::string, TAccisaDocumenti>& shown,
                                       const std::map<std::string, TAccisaDocumenti>& built,
                                       const std::map<std::string, TAccisaDocumenti>& read) {
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetSize(); ++i) {
        TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i);
        if (!row) continue;
        const std::string item = KeyOf(*row);
        const auto typed = shown.find(item);
        const auto before = built.find(item);
        if (typed == shown.end() || before == built.end()) continue;
        TAccisaDocumenti typedLine = typed->second;
        TAccisaDocumenti builtLine = before->second;
        const std::vector<DataObj*> target = CorrectableColumns(*row);
        const std::vector<DataObj*> corrected = CorrectableColumns(typedLine);
        const std::vector<DataObj*> rebuilt = CorrectableColumns(builtLine);
        bool kept = false;
        for (size_t c = 0; c < target.size(); ++c)
            if (!corrected[c]->IsEqual(*rebuilt[c])) {
                target[c]->Assign(*corrected[c]);
                kept = true;
            }
        if (kept) FollowCorrections(*row, typedLine);
        // The module's litres, corrected since the document was read, or stored corrected for
        // the unit the line still has; the duty is worked out again from them.
        const auto stored = read.find(item);
        if (stored == read.end()) continue;
        const bool typedNow = !typedLine.AnhydrousLT.IsEqual(stored->second.AnhydrousLT);
        if (typedNow || (row->UoM == stored->second.UoM && AreLitresCorrected(stored->second))) {
            row->AnhydrousLT = typedLine.AnhydrousLT;
            DutyFromKeptLitres(i);
        }
    }
}

// The litres the excise module works out for the line as stored, set apart from the line's:
// those stored differ when the user corrected them. Without the module nobody works them out,
// and whatever is stored was typed. An item taxed by its degrees has no litres to correct.
bool CDPurchaseAccisa::AreLitresCorrected(const TAccisaDocumenti& stored) {
    const TAccisaArticolo* excise = ExciseOfItem(stored.Item);
    if (!excise || excise->InlandDutyType.GetValue() == kExciseByDegrees) return false;
    TAccisaDocumenti worked = stored;
    worked.AnhydrousLT.Clear();
    m_pDocument->FireAction("OnCalculateTeleAccise", &worked);
    return !worked.AnhydrousLT.IsEqual(stored.AnhydrousLT);
}

// The excise module's own reaction to litres typed on the line: the duty follows them.
void CDPurchaseAccisa::DutyFromKeptLitres(int index) {
    m_pDBTAccisaDocumenti->SetCurrentRow(index);
    AfxSendCommand(m_pDocument, IDC_ACCISA_ANHYDROUS_LT, EN_VALUE_CHANGED);
}

// The hectolitre-degrees follow the kept degrees and quantity, unless the tab showed them apart
// from those (typed themselves); the duty follows the hectolitre-degrees; the excise module
// works its figures out again from the kept quantity. The intra-EU line, the journal entry, the
// payables and the customs file all read the duty.
void CDPurchaseAccisa::FollowCorrections(TAccisaDocumenti& row, const TAccisaDocumenti& typed) {
    const TAccisaArticolo* excise = ExciseOfItem(row.Item);
    if (!excise) return;
    if (excise->InlandDutyType.GetValue() == kExciseByDegrees) {
        const double hectoliters = excise->Hectoliters.GetValue();
        erp::ConversionsUoM units(m_pDocument);
        units.LoadProporzioni(row.Item);
        const DataQty shownTotHL(
            TotHLOf(typed.GrPlato.GetValue(), hectoliters, typed.Qty, typed.UoM, units));
        if (typed.TotHL.IsEqual(shownTotHL))
            row.TotHL = TotHLOf(row.GrPlato.GetValue(), hectoliters, row.Qty, row.UoM, units);
        row.InlandDuty = row.TotHL.GetValue() * row.IFShare.GetValue();
    }
    m_pDocument->FireAction("OnCalculateTeleAccise", &row);
}

void CDPurchaseAccisa::AggiungiAccise() {
    BuildLines(BuildMode::AddToUnregistered);
}

// The reader's own record, valid until the next lookup: no copy of the item's excise data.
const TAccisaArticolo* CDPurchaseAccisa::ExciseOfItem(const DataStr& item) {
    // An item the grid's excise pass of this save found without excise is not read again.
    if (const auto* grid = dynamic_cast<const CDPurchaseDoc*>(
            m_pDocument->GetClientDoc(RUNTIME_CLASS(CDPurchaseDoc)));
        grid && grid->ExciseOfSave(item) == false)
        return nullptr;
    if (m_pExciseReader->FindRecord(item) != TableReader::FOUND) return nullptr;
    const TAccisaArticolo* excise = m_pExciseReader->GetRecord();
    return excise->IsInlandDuty ? excise : nullptr;
}

void CDPurchaseAccisa::BuildLines(BuildMode mode) {
    BuildLines(mode, false);
}

void CDPurchaseAccisa::BuildLines(BuildMode mode, bool stored) {
    erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    if (!lines) return;
    // The excise lines of each item, in the order ItemFound walks them, kept as lines are
    // added; the item's units read once.
    std::unordered_map<std::string, std::vector<int>> rowsOfItem;
    std::unordered_map<std::string, erp::ConversionsUoM> units;
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetSize(); ++i)
        if (const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i))
            rowsOfItem[ToUpper(row->Item.GetString())].push_back(i);
    const int count = stored ? lines->GetOldSize() : lines->GetSize();
    for (int i = 0; i < count; ++i) {
        const auto* line = dynamic_cast<const erp::TPurchaseDocDetail*>(stored ? lines->GetOldRow(i)
                                                                               : lines->GetRow(i));
        const TAccisaArticolo* excise = line ? ExciseOfItem(line->Item) : nullptr;
        if (!excise) continue;
        if (mode == BuildMode::AddToUnregistered && IsRegisterLine(line->Item)) continue;
        const std::string item = ToUpper(line->Item.GetString());
        auto [conversions, toLoad] = units.try_emplace(item, m_pDocument);
        if (toLoad) conversions->second.LoadProporzioni(line->Item);
        std::vector<int>& rows = rowsOfItem[item];
        // The line joins the first excise line of its item whose unit its quantity converts
        // into; one in a unit that converts into none has a line of its own.
        bool joined = false;
        for (const int row : rows) {
            TAccisaDocumenti* target = m_pDBTAccisaDocumenti->GetAccisa(row);
            if (!target || !conversions->second.AddQuantity(target->Qty, target->UoM,
                                                            line->Qty.GetValue(), line->UoM))
                continue;
            IncludeLine(*line, *excise, row, conversions->second);
            joined = true;
            break;
        }
        if (joined) continue;
        rows.push_back(m_pDBTAccisaDocumenti->GetSize());
        IncludeLine(*line, *excise, -1, conversions->second);
    }
}

double CDPurchaseAccisa::TotHLOf(double degrees, double hectoliters, const DataQty& qty,
                                 const DataStr& uom, const erp::ConversionsUoM& units) {
    const double base = excisetables::BaseUnits::Of(units, uom, qty).value_or(qty.GetValue());
    return WholeTotHL(degrees * hectoliters * base);
}

// `found`: the excise line the purchase line's quantity was just added to, -1 for a new one.
void CDPurchaseAccisa::IncludeLine(const erp::TPurchaseDocDetail& line,
                                   const TAccisaArticolo& excise, int found,
                                   const erp::ConversionsUoM& units) {
    const erp::TPurchaseDoc* header = m_pDocument->GetHeader();
    const bool byDegrees = excise.InlandDutyType.GetValue() == kExciseByDegrees;
    TAccisaDocumenti* row = nullptr;
    if (found < 0) {
        row = dynamic_cast<TAccisaDocumenti*>(m_pDBTAccisaDocumenti->AddRecord());
        if (!row) return;
        row->Line = line.Line;
        if (header) {
            row->PostingDate = header->PostingDate;
            row->Reason = header->Reason;
        }
        row->Item = line.Item;
        row->Qty = line.Qty;
        row->UoM = line.UoM;
        row->Nomenclature = excise.Nomenclature;
        row->IFShare = excise.IFShare;
        if (byDegrees) row->GrPlato = excise.Degree;
    } else {
        row = m_pDBTAccisaDocumenti->GetAccisa(found);
    }
    if (found >= 0 || byDegrees) {
        row->TotHL = TotHLOf(row->GrPlato.GetValue(), excise.Hectoliters.GetValue(), row->Qty,
                             row->UoM, units);
        row->InlandDuty = row->TotHL.GetValue() * row->IFShare.GetValue();
    }
    if (!m_bComparing) m_pDocument->FireAction("OnCalculateTeleAccise", row);
    row->SetStorable(true);
}

int CDPurchaseAccisa::IsRegisterLine(const DataStr& item) {
    int found = -1;
    for (int i = m_pDBTAccisaDocumenti->GetSize() - 1; i >= 0 && found < 0; --i) {
        const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i);
        if (row && row->Item == item && !row->RegisterLine.IsEmpty()) found = i;
    }
    if (found < 0) return false;
    if (!IsInUnattendedMode()) WarnByHand(found);
    return true;
}

void CDPurchaseAccisa::WarnByHand(int index) {
    const std::string text = cwsprintf(kRegisterLineText, index + 1);
    // Without a window the warning goes with the document's own messages, which the caller
    // reads once the save is done.
    const bool unattended = IsInUnattendedMode();
    CDiagnostic& messages = unattended ? *m_pDocument->GetMessages() : m_Messages;
    for (const auto& message : messages.GetMessages())
        if (message.text == text) return;
    messages.Add(text, CDiagnostic::TYPE_WARNING);
    messages.Add(kUpdateByHand, CDiagnostic::TYPE_WARNING);
    if (!unattended) messages.Add(std::string(kRuleWidth, '_'), CDiagnostic::TYPE_WARNING);
}

// What this save changes, not what an earlier one did: a line once warned of stays as the
// register holds it, and is corrected by a movement of its own.
bool CDPurchaseAccisa::IsLeftBehind(const TAccisaDocumenti& row) const {
    const erp::TPurchaseDoc* header = m_pDocument->GetHeader();
    const auto* read =
        m_pDocument->GetMaster()
            ? dynamic_cast<const erp::TPurchaseDoc*>(m_pDocument->GetMaster()->GetOldRecord())
            : nullptr;
    if (header && read &&
        !(header->PostingDate == read->PostingDate && header->Reason == read->Reason))
        return true;
    const erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    return lines &&
           !(ExciseSourceOf(*lines, row.Item, false) == ExciseSourceOf(*lines, row.Item, true));
}

void CDPurchaseAccisa::WarnLeftBehind() {
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetSize(); ++i)
        if (const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i);
            row && !row->RegisterLine.IsEmpty() && IsLeftBehind(*row))
            WarnByHand(i);
}

void CDPurchaseAccisa::DeleteAcciseNonEsportate() {
    erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    if (!lines) return;
    for (int i = lines->GetSize() - 1; i >= 0; --i) {
        const erp::TPurchaseDocDetail* line = lines->GetLine(i);
        if (!line || !ExciseOfItem(line->Item)) continue;
        for (int j = m_pDBTAccisaDocumenti->GetSize() - 1; j >= 0; --j) {
            const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(j);
            if (!row || row->Item != line->Item || !row->RegisterLine.IsEmpty()) continue;
            m_pDBTAccisaDocumenti->DeleteRecord(j);
            break;
        }
    }
}

void CDPurchaseAccisa::AggiungiTotaleAccisaEU() {
    erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    if (!lines || !m_pDefault) return;
    const DataStr& service = m_pDefault->InlandDutyItem;
    if (!service.IsEmpty())
        for (int i = lines->GetSize() - 1; i >= 0; --i)
            if (const erp::TPurchaseDocDetail* line = lines->GetLine(i);
                line && line->Item == service)
                lines->DeleteRecord(i);
    if (service.IsEmpty()) {
        CDiagnostic* messages = m_pDocument->GetMessages();
        messages->Add(kNoExciseService, 1);
        messages->Add(kNoExciseInTotals, 1);
        return;
    }
    double total = 0;
    for (int i = 0; i < m_pDBTAccisaDocumenti->GetSize(); ++i)
        if (const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i))
            total += row->InlandDuty.GetValue();
    m_TotaleAccisaEU = total;
    if (total == 0) return;
    erp::TPurchaseDocDetail* added = m_pDocument->AddaLine();
    if (!added) return;
    added->Item = service;
    erp::TRItems items(m_pDocument);
    if (items.FindRecord(service) == TableReader::FOUND) {
        const erp::TItem* item = items.GetRecord();
        if (!item->IsGood) added->LineType = DataEnum(erp::enums::SaleLineService);
        added->Description = item->Description;
        added->UoM = item->BaseUoM;
    }
    added->Qty = 1;
    if (auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(added))
        values->SaveAdded = cratestables::TPurchaseDocDetailAddOn::kInlandDutyLine;
    m_pDocument->FillLineAccount(*added);
    m_AccountAccisaEU = added->Account;
    added->UnitValue = total;
    added->SetStorable(true);
    m_pDocument->CalculateLine(*added);
    m_pDocument->InvalidateCalculations(0);
    m_pDocument->UpdateCalculations(0);
    m_pDocument->UpdateDataView();
}

}  // namespace cratespurchaseshooks
