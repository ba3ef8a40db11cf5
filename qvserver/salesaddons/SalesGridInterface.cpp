/*
 * Connects the empties grid to the screens, reports and browsing of a sales document. The setup
 * methods add the tab, buttons, columns and controls, and make the empties read-only once the
 * document is invoiced. Browsing of the empties-only documents is narrowed in two steps, declaring
 * the parameters and then giving them values, and both steps must see the same document kind and
 * loan reasons. Those reasons are held here after ReadLoanReasons has read them. A print request,
 * kept as a flag on the grid, leads to one PDF copy in a folder per year.
 */
#include "qvserver/salesaddons/SalesGridInterface.h"

#include <cctype>
#include <system_error>

#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/sales/DAccompanyingInvoice.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/CDGrigliaVuotiTabDlg.h"
#include "qvserver/components/CRiferimentoFattura.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/LineColumns.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/CFormManager.h"
#include "tbwoormviewer/CWoormInfo.h"
#include "tbwoormviewer/DocumentDefaultReport.h"
#include "tbwoormviewer/ReportRunner.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
constexpr const char* kNoDeliveryEntry = "Nessun movimento di Consegna associato!";
constexpr const char* kNoReturnEntry = "Nessun movimento di Reso associato!";
constexpr const char* kInventoryEntries = "ERP.Inventory.Documents.InventoryEntries";
constexpr const char* kSaleDocTabManager = "CSaleDocTabManager";
constexpr int kEmptiesTabPlace = 6021;
constexpr const char* kSaleDocBodyEdit = "CSaleDocBodyEditRows";
constexpr const char* kInvoiceReport = "Report.ERP.Sales.Documents.Invoice";
constexpr const char* kInvoiceDocument = "Document.ERP.Sales.Documents.Invoice";

// The report the user prints the document with, as its form manager holds it (the module's own
// layouts, once switched). Without a window no user chose one: the default report of the sale
// invoice.
std::string CopyReport(const erp::DSaleDoc& document) {
    if (!document.IsInUnattendedMode()) return CFormManager(document).GetReportName();
    // An empty answer means that no default report was chosen, and the fixed invoice report is
    // used.
    if (std::string chosen = AfxGetDocumentDefaultReport(kInvoiceDocument); !chosen.empty())
        return chosen;
    return kInvoiceReport;
}

// Letters, digits, blanks, '-' and '_' only: a text never names another folder or a hidden
// file.
std::string SafeFileText(const std::string& text) {
    std::string safe;
    // The bytes are taken as unsigned because isalnum is undefined for negative values, which
    // accented letters can give as plain char.
    for (const unsigned char c : text)
        safe += std::isalnum(c) || c == ' ' || c == '-' || c == '_' ? static_cast<char>(c) : '_';
    // Blanks are trimmed after the replacement: " Fattura / A " becomes "Fattura _ A". A text of
    // blanks only gives an empty result.
    const size_t first = safe.find_first_not_of(' ');
    const size_t last = safe.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : safe.substr(first, last - first + 1);
}
// A document number as part of a file name: letters, digits, '-' and '_' as they are, any
// other byte as %XX. Two numbers never give one name ("1/2" is "1%2F2", "1_2" stays), so a
// copy never overwrites another document's, and the name never leaves its folder.
std::string EscapedFileText(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    // The percent sign is escaped as well ("%" gives "%25"), and this keeps names distinct: a
    // number that already contains "%2F" cannot meet the name made from "/".
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_') {
            escaped += static_cast<char>(c);
        } else {
            escaped += '%';
            // The high four bits give the first digit and the low four the second: "/" is 0x2F, so
            // 2 and F follow the percent sign.
            escaped += kHex[c >> 4];
            escaped += kHex[c & 0x0F];
        }
    }
    return escaped;
}
}  // namespace

// The first class the document is a kind of decides; delivery notes and receipts keep the
// host's reports.
void SalesGridInterface::SwitchReports() {
    // IsKindOf also accepts derived classes, so a class added here must stand before any class it
    // derives from, or the base class's reports would be chosen.
    const struct {
        const CRuntimeClass* documentClass;
        const char* reports;
    } kReports[] = {
        {RUNTIME_CLASS(erp::DReturnsFromCustomer), "Calicore.QVServer.Documents.ReturnCust"},
        {RUNTIME_CLASS(erp::DSaleInvoice), "Calicore.QVServer.Documents.Invoice"},
        {RUNTIME_CLASS(erp::DCreditNote), "Calicore.QVServer.Documents.CreditNote"},
        {RUNTIME_CLASS(erp::DAccompanyingInvoice), "Calicore.QVServer.Documents.AccInvoice"},
    };
    for (const auto& r : kReports)
        if (m_Grid.m_pSaleDocument->IsKindOf(r.documentClass)) {
            m_Grid.m_pSaleDocument->ChangeReports(r.reports);
            return;
        }
}

// When no defaults are found the members keep what they held. ExcludedLoanReasons reads them, so
// they must be loaded before the browse filters are declared.
void SalesGridInterface::ReadLoanReasons() {
    lendtables::TRFreeLoanDefault reader(m_Grid.m_pSaleDocument);
    if (reader.FindRecord() != TableReader::FOUND) return;
    const lendtables::TFreeLoanDefault* loan = reader.GetRecord();
    if (!loan) return;
    m_LoanDeliveryReason = loan->DeliveryReason;
    m_LoanReturnReason = loan->ReturnReason;
    m_LoanSellReason = loan->SellReason;
    m_LoanInventoryReason = loan->InventoryReason;
}

// An empty id means that no inventory entry is linked; the user gets the message passed in
// `missing` and no document is opened.
void SalesGridInterface::OpenMovMag(const DataLng& entryId, const char* missing) {
    if (entryId.IsEmpty()) {
        AfxTBMessageBox(missing, MB_ICONEXCLAMATION);
        return;
    }
    DoOpenMovMag(entryId);
}

void SalesGridInterface::OnOpenMovMagConsegnaVuoti() {
    const TGrigliaVuoti* testa = m_Grid.GetTestaVuoti();
    if (testa) OpenMovMag(testa->Delivery_Id, kNoDeliveryEntry);
}

void SalesGridInterface::OnOpenMovMagResoClientiVuoti() {
    const TGrigliaVuoti* testa = m_Grid.GetTestaVuoti();
    if (testa) OpenMovMag(testa->Return_Id, kNoReturnEntry);
}

// Opens the inventory entries document through the command manager and has it fetch one entry. If
// the document cannot be started, or is of another type, nothing more happens.
void SalesGridInterface::DoOpenMovMag(const DataLng& entryId) {
    if (m_Grid.GetDBTTestaVuoti()) m_Grid.GetDBTTestaVuoti()->Reload(false);
    if (m_Grid.m_pServerDocument) m_Grid.m_pServerDocument->UpdateDataView();
    auto* entries =
        dynamic_cast<erp::ADMTransactionsInventoryObj*>(AfxGetTbCmdManager()->RunADMDocument(
            "ADMTransactionsInventoryObj", "Default", kInventoryEntries, m_Grid.m_pServerDocument));
    if (!entries) return;
    // The id is the key of the fetch, so it has to be in the header before ADMFetchDocument runs.
    entries->GetHeader()->EntryId = entryId;
    entries->ADMFetchDocument();
    if (m_Grid.m_pServerDocument) m_Grid.m_pServerDocument->UpdateDataView();
}

// An unattended document has no window, so it gets no tab and no buttons.
void SalesGridInterface::Customize() {
    if (!m_Grid.m_pServerDocument || m_Grid.m_pServerDocument->IsInUnattendedMode()) return;
    m_Grid.AddTabDialog(hubparts::IDD_GRIGLIA_VUOTI, RUNTIME_CLASS(hubparts::CDGrigliaVuotiTabDlg),
                        kSaleDocTabManager, -1, kEmptiesTabPlace);
    m_Grid.AddButton(hubparts::ID_DATI_CLIENTE, "IMGSET_CUSTSUPP", "Saldo Cliente", 0);
    m_Grid.AddButton(hubparts::ID_ESTRATTO_CONTO_CLIENTE, "IMGSET_CUSTSUPP4", "E/C Cliente", 0);
}

// Called for a body edit of whatever name; only the one holding the document lines gets the extra
// columns. The name is compared without regard to case.
void SalesGridInterface::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    if (!bodyEdit || !params || !document ||
        !EqualNoCase(bodyEdit->GetBodyName(), kSaleDocBodyEdit))
        return;
    const erp::DBTSaleDocDetail* lines = document->GetLinesDBT();
    // The columns are bound to the add-on fields of the record that the lines' DBT itself works
    // on, not to those of one particular line.
    TSaleDocDetailAddOn* addOn =
        lines ? m_Grid.AddOnOf(dynamic_cast<erp::TSaleDocDetail*>(lines->GetRecord())) : nullptr;
    if (!addOn) return;
    // The pallet unit comes from a combo; a duty the user may not edit shows as a static.
    hubparts::AddLineColumns(*bodyEdit, *addOn, *params, m_Grid.m_pHKLItemPallets,
                             {true, true, true});
}

// The check box is added only where document class and view class match as a pair. The same return
// document shown in another view gets no box.
void SalesGridInterface::OnBuildDataControlLinks(CAbstractFormView* view) {
    erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!view || !header) return;
    const std::string& form = view->GetRuntimeClass()->m_lpszClassName;
    const bool hostReturn =
        m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer)) &&
        EqualNoCase(form, "CReturnsFromCustomerView");
    // The empties-only documents are recognised by name: they belong to the documents
    // library, which this one does not need otherwise.
    const bool emptiesReturn = IsKindOfNamed(m_Grid.m_pServerDocument, "DReturnsCustVuoti") &&
                               EqualNoCase(form, "CReturnsCustVuotiViewView");
    if (!hostReturn && !emptiesReturn) return;
    CParsedCtrl* box = view->AddLink(IDC_RIEPILOGATO, "Riepilogato", header, &header->Invoiced,
                                     RUNTIME_CLASS(CBoolButton));
    if (box) box->SetWindowText("Riepilogato");
}

// The flag is applied in both directions: a document that is no longer invoiced gets its fields
// and rows back as editable. Without a header the document counts as not invoiced.
void SalesGridInterface::OnDisableControlsForEdit() {
    TGrigliaVuoti* pTestaVuoti = m_Grid.GetTestaVuoti();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    const bool invoiced = header && header->Invoiced;
    if (!TB_ASSERT(pTestaVuoti, "pTestaVuoti")) return;
    pTestaVuoti->BeDepositTotAmount.SetReadOnly(invoiced);
    pTestaVuoti->DepositTotAmount.SetReadOnly(invoiced);
    pTestaVuoti->MarketListTotAmount.SetReadOnly(invoiced);
    if (m_Grid.m_pDBTRigheVuoti) m_Grid.m_pDBTRigheVuoti->SetReadOnly(invoiced);
    m_Grid.m_pServerDocument->UpdateDataView();
}

// Moves the user from the empties tab to the lines tab, and does nothing when another tab is
// active. A missing view, tab manager or active tab ends the method early.
void SalesGridInterface::CheckTabbedActive() {
    if (!m_Grid.m_pServerDocument || m_Grid.m_pServerDocument->IsInUnattendedMode()) return;
    const CAbstractFormView* view = m_Grid.m_pServerDocument->GetFirstView();
    const auto* tabs =
        view ? dynamic_cast<const CTabManager*>(view->FindControl(IDC_SALE_DOC_TAB_MANAGER))
             : nullptr;
    const CTabDialog* active = tabs ? tabs->GetActiveDlg() : nullptr;
    if (!active || !active->IsKindOf(RUNTIME_CLASS(hubparts::CDGrigliaVuotiTabDlg))) return;
    m_Grid.m_pServerDocument->TabDialogActivate(IDC_SALE_DOC_TAB_MANAGER,
                                                erp::ids::SaleDocLinesTab);
}

// Both browse filter methods decide by this result, so a new kind needs a case in each of them.
SalesGridInterface::EmptiesOnly SalesGridInterface::EmptiesOnlyKind() const {
    if (IsKindOfNamed(m_Grid.m_pServerDocument, "DReturnsCustVuoti")) return EmptiesOnly::Return;
    if (IsKindOfNamed(m_Grid.m_pServerDocument, "DDNVuoti")) return EmptiesOnly::DeliveryNote;
    return EmptiesOnly::None;
}

std::vector<std::pair<const char*, const DataStr*>> SalesGridInterface::ExcludedLoanReasons()
    const {
    std::vector<std::pair<const char*, const DataStr*>> reasons;
    // Each reason keeps its own parameter name even when another is left out: with an empty return
    // reason the list holds P200, P202 and P203. Empty reasons are skipped so that no condition is
    // declared for them. The pointers lead to members of this object and must not outlive it.
    for (const auto& reason :
         {std::pair{"P200", &m_LoanDeliveryReason}, std::pair{"P201", &m_LoanReturnReason},
          std::pair{"P202", &m_LoanSellReason}, std::pair{"P203", &m_LoanInventoryReason}})
        if (!reason.second->IsEmpty()) reasons.emplace_back(reason);
    return reasons;
}

// Adds the parameters and conditions without their values, which SetBrowseFilters supplies. A
// table on another record type is left as it is.
void SalesGridInterface::DeclareBrowseFilters(SqlTable* table) {
    auto* rec = table ? dynamic_cast<erp::TSaleDoc*>(table->GetRecord()) : nullptr;
    if (!rec) return;
    switch (EmptiesOnlyKind()) {
        case EmptiesOnly::None:
            return;
        case EmptiesOnly::Return:
            table->AddParam("P100", rec->InventoryReason, 1);
            table->AddFilterColumn(rec->InventoryReason);
            return;
        case EmptiesOnly::DeliveryNote:
            // Delivery notes are limited to those not yet invoiced, and each loan reason that is
            // set adds an exclusion, so a note has to pass all the conditions together.
            table->AddParam("P100", rec->Invoiced, 1);
            table->AddFilterColumn(rec->Invoiced);
            for (const auto& [name, reason] : ExcludedLoanReasons()) {
                table->AddParam(name, rec->InventoryReason, 1);
                table->AddFilterColumn(rec->InventoryReason, "<>");
            }
            return;
    }
}

// Each name given a value here must have been declared on the same table. If the loan reasons were
// read again between the two steps, the lists could differ and a value would have no parameter to
// go to.
void SalesGridInterface::SetBrowseFilters(SqlTable* table) {
    if (!table || !dynamic_cast<erp::TSaleDoc*>(table->GetRecord())) return;
    switch (EmptiesOnlyKind()) {
        case EmptiesOnly::None:
            return;
        case EmptiesOnly::Return: {
            const TCalicoreDefault* params = m_Grid.GetParameters();
            table->SetParamValue("P100", params ? params->ReturnOnSaleReason : DataStr());
            return;
        }
        case EmptiesOnly::DeliveryNote:
            table->SetParamValue("P100", DataBool(false));
            for (const auto& [name, reason] : ExcludedLoanReasons())
                table->SetParamValue(name, *reason);
            return;
    }
}

// Declaring comes first because a value can only be given to a parameter that exists.
void SalesGridInterface::ApplyBrowseFilters(SqlTable* table) {
    DeclareBrowseFilters(table);
    SetBrowseFilters(table);
}

// Gives the sale invoice report its reference date; without a header the date passed is empty. The
// result is true on every path, so this method never stops a report.
bool SalesGridInterface::OnRunReport(CWoormInfo* info) {
    if (!info || !m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice))) return true;
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    const DataDate date = header ? hubparts::CRiferimentoFattura::RitornaDataRiferimento(
                                       m_Grid.m_pServerDocument, header->SaleDocId)
                                 : DataDate();
    info->AddParam("w_DocRifDate", date);
    return true;
}

// Builds the path without touching the disk. Folder "Copie", a date in 2023, type "Fattura" and
// number "12/A" give "Copie/Anno 2023/Fattura12%2FA.pdf". An empty folder or date, or a type and
// number that leave no text, give an empty path, which the caller takes as no copy.
std::filesystem::path SalesGridInterface::PercorsoCopiaPDF(const DataStr& folder,
                                                           const DataDate& date,
                                                           const std::string& docType,
                                                           const DataStr& docNumber) {
    if (folder.IsEmpty() || date.IsEmpty()) return {};
    const std::string name = SafeFileText(docType) + EscapedFileText(docNumber.GetString());
    if (name.empty()) return {};
    return std::filesystem::path(folder.GetString()) / ("Anno " + std::to_string(date.Year())) /
           (name + ".pdf");
}

// Each missing piece ends the method quietly: no folder in the parameters means that no copies are
// made, and a directory that cannot be created leaves the print itself undisturbed.
void SalesGridInterface::DoPrintReportPDF(erp::DSaleDoc* document) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!document || !params || !header || params->PDFFolder.IsEmpty()) return;
    const std::filesystem::path file = PercorsoCopiaPDF(
        params->PDFFolder, header->DocumentDate, header->DocumentType.FormatData(), header->DocNo);
    if (file.empty()) return;
    std::error_code error;
    // This overload reports through `error` instead of throwing. Its return value is no use as a
    // test, since it is also false when the directory already exists.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) return;
    CWoormInfo info;
    info.AddReport(CopyReport(*document));
    info.SetPDFOutputPreview(true);
    info.SetPDFFile(file.string());
    // The report name, the preview setting and the file must be in `info` before the document
    // prepares it; if the document refuses, nothing is run.
    if (!document->PrepareReport(&info)) return;
    CReportRunner::Get().Run(info, document, 0, 0, true);
}

// One copy for one print: the request is answered once.
void SalesGridInterface::AnswerPrintRequest() {
    if (!m_Grid.m_bPrintPDF) return;
    // The flag is cleared before the copy is made, so a copy that ends early is not tried again at
    // the next call, and a call made while the report runs finds no request.
    m_Grid.m_bPrintPDF = false;
    DoPrintReportPDF(m_Grid.GetSaleDoc());
}

}  // namespace hubsaleshooks
