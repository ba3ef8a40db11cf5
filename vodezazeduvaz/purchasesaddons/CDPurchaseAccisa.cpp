#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"

#include <cmath>
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaDocumentiTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/DBTVersamentoAccisa.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseExciseGridIds.h"

namespace cratespurchaseshooks {

using cratestables::TAccisaArticolo;
using cratestables::TAccisaDocumenti;

IMPLEMENT_DYNCREATE(CDPurchaseAccisa, CClientDoc)

namespace {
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
    AggiornaTeleAccise();
    const bool excise = m_pDefault && !m_pDefault->DisableInlandDuty;
    if (excise && !IsBillOfLading() && IsSuppIntraEU()) AggiungiTotaleAccisaEU();
    return true;
}

bool CDPurchaseAccisa::IsBillOfLading() const {
    return m_pDocument && m_pDocument->IsKindOf(RUNTIME_CLASS(erp::DBillOfLading));
}

int CDPurchaseAccisa::IsSuppIntraEU() {
    const erp::TPurchaseDoc* header = m_pDocument ? m_pDocument->GetHeader() : nullptr;
    if (!header || header->Supplier.IsEmpty()) return false;
    erp::TRCustSupp reader(m_pDocument);
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppSupplier), header->Supplier) !=
        TableReader::FOUND)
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
    m_pDBTAccisaDocumenti->RemoveAll();
    BuildLines(BuildMode::Rebuild);
}

void CDPurchaseAccisa::AggiungiAccise() {
    BuildLines(BuildMode::AddToUnregistered);
}

bool CDPurchaseAccisa::ExciseOfItem(const DataStr& item, TAccisaArticolo& excise) {
    if (m_pExciseReader->FindRecord(item) != TableReader::FOUND) return false;
    excise = *m_pExciseReader->GetRecord();
    return excise.IsInlandDuty;
}

void CDPurchaseAccisa::BuildLines(BuildMode mode) {
    erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const erp::TPurchaseDocDetail* line = lines->GetLine(i);
        TAccisaArticolo excise;
        if (!line || !ExciseOfItem(line->Item, excise)) continue;
        if (mode == BuildMode::AddToUnregistered && IsRegisterLine(line->Item)) continue;
        IncludeLine(*line, excise, mode);
    }
}

void CDPurchaseAccisa::IncludeLine(const erp::TPurchaseDocDetail& line,
                                   const TAccisaArticolo& excise, BuildMode) {
    const erp::TPurchaseDoc* header = m_pDocument->GetHeader();
    const bool byDegrees = excise.InlandDutyType.GetValue() == kExciseByDegrees;
    const int found = ItemFound(line.Item);
    TAccisaDocumenti* row = nullptr;
    if (found < 0) {
        row = dynamic_cast<TAccisaDocumenti*>(m_pDBTAccisaDocumenti->AddRecord());
        if (!row) return;
        row->Line = line.Line;
        // The host keeps no separate posting date: the document's date stands for it.
        if (header) {
            row->PostingDate = header->DocumentDate;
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
        row->Qty = row->Qty.GetValue() + line.Qty.GetValue();
    }
    if (found >= 0 || byDegrees) {
        row->TotHL = WholeTotHL(row->GrPlato.GetValue() * excise.Hectoliters.GetValue() *
                                row->Qty.GetValue());
        row->InlandDuty = row->TotHL.GetValue() * row->IFShare.GetValue();
    }
    m_pDocument->FireAction("OnCalculateTeleAccise", row);
    row->SetStorable(true);
}

int CDPurchaseAccisa::IsRegisterLine(const DataStr& item) {
    int found = -1;
    for (int i = m_pDBTAccisaDocumenti->GetSize() - 1; i >= 0 && found < 0; --i) {
        const TAccisaDocumenti* row = m_pDBTAccisaDocumenti->GetAccisa(i);
        if (row && row->Item == item && !row->RegisterLine.IsEmpty()) found = i;
    }
    if (found < 0) return false;
    if (IsInUnattendedMode()) return true;
    const std::string text = cwsprintf(kRegisterLineText, found + 1);
    for (const auto& message : m_Messages.GetMessages())
        if (message.text == text) return true;
    m_Messages.Add(text, CDiagnostic::TYPE_WARNING);
    m_Messages.Add(kUpdateByHand, CDiagnostic::TYPE_WARNING);
    m_Messages.Add(std::string(kRuleWidth, '_'), CDiagnostic::TYPE_WARNING);
    return true;
}

void CDPurchaseAccisa::DeleteAcciseNonEsportate() {
    erp::DBTPurchaseDocDetail* lines = m_pDocument->GetLinesDBT();
    if (!lines) return;
    for (int i = lines->GetSize() - 1; i >= 0; --i) {
        const erp::TPurchaseDocDetail* line = lines->GetLine(i);
        TAccisaArticolo excise;
        if (!line || !ExciseOfItem(line->Item, excise)) continue;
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
    added->UnitValue = total;
    added->SetStorable(true);
    m_pDocument->CalculateLine(*added);
    m_pDocument->UpdateDataView();
}

}  // namespace cratespurchaseshooks
