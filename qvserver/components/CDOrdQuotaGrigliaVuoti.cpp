#include "qvserver/components/CDOrdQuotaGrigliaVuoti.h"

#include <cmath>
#include <initializer_list>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/sales/CCurrencyDoc.h"
#include "erp/sales/CInvoiceDoc.h"
#include "qvserver/components/CDGrigliaVuotiTabDlg.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/LineColumns.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TSaleLineAddOn.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CDocInvocationInfo.h"
#include "tbges/DBTSlaveBuffered.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

namespace hubparts {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TSaleLineAddOn;

namespace {
constexpr UINT ID_RECALCULATE_ACCISA = 35235;
constexpr UINT ID_SEDE_CHANGED = 35402;

constexpr const char* kCashReceipt = "DCashReceipt";
const std::string kRule(64, '=');
constexpr const char* kBlocked =
    "Il documento è già inserito in un passaggio successivo del ciclo attivo";
constexpr const char* kNotUpdated = "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA";

}  // namespace

IMPLEMENT_DYNAMIC(CDOrdQuotaGrigliaVuoti, CDGrigliaVuoti)

CDOrdQuotaGrigliaVuoti::CDOrdQuotaGrigliaVuoti(const OrdQuotaGridKind& kind) : m_Kind(kind) {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET, [this] { OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO, [this] { OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO, [this] { OnPedaneAutoChanged(); })
        .Command(ID_RECALCULATE_ACCISA, [this] { OnRecalculateAccisa(); })
        .Command(ID_SEDE_CHANGED, [this] { OnSedeChanged(); });
}

CDOrdQuotaGrigliaVuoti::~CDOrdQuotaGrigliaVuoti() = default;

void CDOrdQuotaGrigliaVuoti::MapLineControls(std::initializer_list<UINT> items,
                                             std::initializer_list<UINT> quantities,
                                             std::initializer_list<UINT> values,
                                             std::initializer_list<UINT> discounts) {
    CCommandMap& map = BeginMessageMap();
    for (UINT id : items) map.Control(EN_VALUE_CHANGED, id, [this] { OnItemChanged(); });
    for (UINT id : quantities) map.Control(EN_VALUE_CHANGED, id, [this] { OnQuantityChanged(); });
    for (UINT id : values) map.Control(EN_VALUE_CHANGED, id, [this] { OnUnitValueChanged(); });
    for (UINT id : discounts) map.Control(EN_VALUE_CHANGED, id, [this] { OnDiscountChanged(); });
}

std::string CDOrdQuotaGrigliaVuoti::Method(const char* operation) const {
    return std::string(m_Kind.className) + "::" + operation;
}

bool CDOrdQuotaGrigliaVuoti::CurrentLine(GridLine& line) const {
    const DBTSlaveBuffered* lines = GetLinesDBT();
    return lines && LineOf(lines->GetCurrentRow(), line);
}

void CDOrdQuotaGrigliaVuoti::RefreshDataView() {
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

bool CDOrdQuotaGrigliaVuoti::IsFromCashReceipt() const {
    const CDocInvocationInfo* info =
        m_pServerDocument ? m_pServerDocument->GetDocInvocationInfo() : nullptr;
    const CAbstractFormDoc* caller = info ? info->GetCallerDocument() : nullptr;
    return caller && std::string(caller->GetRuntimeClass()->m_lpszClassName) == kCashReceipt;
}

// The document's data.

DataEnum CDOrdQuotaGrigliaVuoti::RitornaDocType() {
    return DataEnum(m_Kind.docType);
}

DataStr CDOrdQuotaGrigliaVuoti::BranchStorage(const DataStr& branch) {
    erp::TRCustSuppBranches branches(m_pServerDocument);
    if (branches.FindRecord(HeaderCustSuppType(), HeaderCustSupp(), branch) != TableReader::FOUND)
        return {};
    const auto* addOn = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(branches.GetRecord());
    return addOn ? addOn->BranchStorage : DataStr();
}

DataStr CDOrdQuotaGrigliaVuoti::RitornaStorageVuoti() {
    const TCalicoreDefault* params = GetParameters();
    if (!params) return {};
    const DataStr branch = ShippingBranch();
    if (!params->IsBranchStorage || branch.IsEmpty()) return params->EmptyStorage;
    const DataStr storage = BranchStorage(branch);
    return storage.IsEmpty() ? params->EmptyStorage : storage;
}

void CDOrdQuotaGrigliaVuoti::OnSedeChanged() {
    const TCalicoreDefault* params = GetParameters();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (!params || !pTestaVuoti) return;
    const DataStr branch = ShippingBranch();
    if (!params->IsBranchStorage || branch.IsEmpty()) {
        pTestaVuoti->StoragePhase1 = params->EmptyStorage;
    } else {
        // A branch not found, or without a storage of its own, leaves the storage as it was.
        const DataStr storage = BranchStorage(branch);
        if (!storage.IsEmpty()) pTestaVuoti->StoragePhase1 = storage;
    }
    RefreshDataView();
}

// The document's events.

bool CDOrdQuotaGrigliaVuoti::OnPrepareAuxData() {
    // Orders and quotations post nothing: no entries to open.
    if (CAbstractFormView* view = m_pServerDocument ? m_pServerDocument->GetFirstView() : nullptr)
        for (UINT id : {IDC_MOVIMENTO_CONSEGNA, IDC_MOVIMENTO_RESO})
            if (CWnd* control = view->FindControl(id)) control->ShowWindow(SW_HIDE);
    const TCalicoreDefault* params = GetParameters();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    const DataStr branch = ShippingBranch();
    if (params && pTestaVuoti && params->IsBranchStorage && !branch.IsEmpty()) {
        const DataStr storage = BranchStorage(branch);
        if (!storage.IsEmpty()) pTestaVuoti->StoragePhase1 = storage;
    }
    return true;
}

void CDOrdQuotaGrigliaVuoti::Customize() {
    if (!m_pServerDocument || m_pServerDocument->IsInUnattendedMode()) return;
    AddTabDialog(IDD_GRIGLIA_VUOTI, RUNTIME_CLASS(CDGrigliaVuotiTabDlg), m_Kind.tabManager, -1,
                 m_Kind.tabArgument);
    AddButton(ID_DATI_CLIENTE, "IMGSET_CUSTSUPP", "Saldo Cliente");
    AddButton(ID_ESTRATTO_CONTO_CLIENTE, "IMGSET_CUSTSUPP4", "E/C Cliente");
}

void CDOrdQuotaGrigliaVuoti::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const TCalicoreDefault* params = GetParameters();
    const DBTSlaveBuffered* lines = GetLinesDBT();
    if (!bodyEdit || !params || !lines || !EqualNoCase(bodyEdit->GetBodyName(), m_Kind.bodyEdit))
        return;
    auto* addOn = lines->GetRecord() ? AddOnFieldsOf<TSaleLineAddOn>(lines->GetRecord()) : nullptr;
    if (!addOn) return;
    AddLineColumns(*bodyEdit, *addOn, *params, m_pHKLItemPallets,
                   {false, m_Kind.netGoodsStatus3, false});
}

void CDOrdQuotaGrigliaVuoti::OnDisableControlsForEdit() {
    const bool blocked = IsBlocked();
    TGrigliaVuoti* pTestaVuoti = GetTestaVuoti();
    if (TB_ASSERT(pTestaVuoti, Method("OnDisableControlsForEdit").c_str())) {
        pTestaVuoti->DepositTotAmount.SetReadOnly(blocked);
        pTestaVuoti->BeDepositTotAmount.SetReadOnly(blocked);
        pTestaVuoti->MarketListTotAmount.SetReadOnly(blocked);
    }
    if (m_pDBTRigheVuoti) m_pDBTRigheVuoti->SetReadOnly(blocked);
    RefreshDataView();
}

bool CDOrdQuotaGrigliaVuoti::OnBeforeOkTransaction() {
    RicalcolaAccisa(0);
    m_bRigheGenerate = GeneraRigheVuoti();
    m_bBlockedNotice = !m_bRigheGenerate && m_pServerDocument;
    if (m_bBlockedNotice) {
        CDiagnostic* messages = m_pServerDocument->GetMessages();
        for (const std::string& text :
             {kRule, std::string(kBlocked), std::string(kNotUpdated), kRule})
            messages->Add(text, CDiagnostic::TYPE_INFO);
    }
    return CDGrigliaVuoti::OnBeforeOkTransaction();
}

// The notice of a frozen grid is shown, not cleared with the hints: a document without a
// window keeps it in its list for the caller.
void CDOrdQuotaGrigliaVuoti::OnGoInBrowseMode() {
    if (!m_bBlockedNotice) {
        CDGrigliaVuoti::OnGoInBrowseMode();
        return;
    }
    m_bBlockedNotice = false;
    if (m_pServerDocument) m_pServerDocument->GetMessages()->Show();
}

// Rebuild.

int CDOrdQuotaGrigliaVuoti::GeneraRigheVuoti() {
    if (m_Kind.skipWhenCashReceipt && IsFromCashReceipt()) return 1;
    if (!CanDoRigheVuoti(IsBlocked() ? 1 : 0)) return 0;
    DBTSlaveBuffered* lines = GetLinesDBT();
    if (!lines || !GetParameters()) return 0;
    lines->Reload(false);
    CancellaRigheVuoti();
    const std::string method = Method("GeneraRigheVuoti");
    for (int i = 0; i < lines->GetSize(); ++i) {
        SqlRecord* pLineDoc = lines->GetRow(i);
        if (!TB_ASSERT(pLineDoc, method.c_str())) continue;
        GridLine line;
        // A row the save will not store is no line of the document.
        if (LineOf(pLineDoc, line) && pLineDoc->IsStorable())
            IncludiRiga(line, m_Kind.palletsWithoutContainer);
    }
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
    RefreshDataView();
    return 1;
}

// Line calculations.

void CDOrdQuotaGrigliaVuoti::BaseQuantity(GridLine& line) {
    const TCalicoreDefault* params = GetParameters();
    erp::CInvoiceDoc* document = GetInvoiceDoc();
    if (!params || !document) return;
    if (!params->PacksUoMMoviment && !(m_Kind.baseQuantityWithPallets && params->PalletManagement))
        return;
    const DataInt packs(WholePacks(*line.packs));
    DoBaseQuantity(*line.item, *line.packsUoM, packs, *line.uom, *line.qty,
                   line.addOn && line.addOn->IsPacksAuto ? 1 : 0);
    document->CalculateValues(line.record);
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
    RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::CalcolaQtaVuoti(SqlRecord* record) {
    GridLine line;
    if (!LineOf(record, line)) return;
    BaseQuantity(line);
    m_bRigheGenerate = GeneraRigheVuoti();
}

void CDOrdQuotaGrigliaVuoti::CalcolaQtaVuoti() {
    GridLine line;
    if (CurrentLine(line)) CalcolaQtaVuoti(line.record);
}

void CDOrdQuotaGrigliaVuoti::PreparaLinePerGestioneVuoti() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DataInt packs(WholePacks(*line.packs));
    CDGrigliaVuoti::PreparaLinePerGestioneVuoti(*line.lineType, *line.item, *line.qty, packs,
                                                *line.packsUoM);
    *line.packs = static_cast<int>(packs);
    CalcolaQtaVuoti(line.record);
}

void CDOrdQuotaGrigliaVuoti::DoQuantity(SqlRecord* record) {
    const TCalicoreDefault* params = GetParameters();
    GridLine line;
    if (!params || !params->PalletManagement || !LineOf(record, line) || !line.addOn) return;
    const DataInt packs(WholePacks(*line.packs));
    CDGrigliaVuoti::DoQuantity(*line.item, packs, line.addOn->Pallet, line.addOn->IsPalletAuto,
                               line.addOn->PalletNo);
    RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::DoNrPedane(SqlRecord* record) {
    GridLine line;
    if (!LineOf(record, line) || !line.addOn) return;
    // The line takes the packs before its quantity follows them.
    DataInt packs(WholePacks(*line.packs));
    if (LineQuantities(m_pServerDocument)
            .DoNrPedane(*line.item, line.addOn->Pallet, line.addOn->IsPalletAuto,
                        line.addOn->PalletNo, packs) &&
        WholePacks(*line.packs) != static_cast<int>(packs)) {
        *line.packs = static_cast<int>(packs);
        CalcolaQtaVuoti(record);
    } else {
        m_bRigheGenerate = GeneraRigheVuoti();
    }
    RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::DoCodicePedana(SqlRecord* record) {
    GridLine line;
    erp::CInvoiceDoc* document = GetInvoiceDoc();
    const TCalicoreDefault* params = GetParameters();
    if (!LineOf(record, line) || !line.addOn || !document || !params) return;
    TSaleLineAddOn& addOn = *line.addOn;
    erp::TRItemsComparableUoM units(m_pServerDocument);
    if (units.FindRecord(*line.item, addOn.Pallet) != TableReader::FOUND) {
        addOn.PalletNo = 0.0;
        DoNrPedane(record);
        return;
    }
    const double packsPerPallet = units.GetRecord()->PacksQty;
    DataStr container;
    ContainerOfUoM(*line.item, addOn.Pallet, container);
    if (!IsContainerOrBill(container)) {
        CCmdTarget* target = m_pServerDocument->GetMasterFrame();
        AfxPostCommand(target ? target : m_pServerDocument, ID_PEDANE_MESSAGE);
    } else {
        addOn.PalletNo = 1.0;
        // A pallet unit that holds no pack gives no count: the line keeps its one pallet.
        if (*line.packs > 1 && addOn.IsPalletAuto && std::fabs(packsPerPallet) >= DataQty::Epsilon)
            addOn.PalletNo =
                LineQuantities::PalletsForPacks(WholePacks(*line.packs), packsPerPallet);
    }
    DoNrPedane(record);
    document->CalculateValues(record);
    document->InvalidateCalculations(0);
    if (static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods && params->IsPalletWeight) {
        DataInt packs(WholePacks(*line.packs));
        CalculatePesiVolumi(*line.item, *line.uom, *line.qty, addOn.Pallet, packs);
    }
    document->UpdateCalculations(0);
    RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::DoItem(SqlRecord* record) {
    GridLine line;
    if (!LineOf(record, line) || !line.addOn) return;
    PreparaLinePerGestioneVuoti();
    TSaleLineAddOn& addOn = *line.addOn;
    CDGrigliaVuoti::DoItem(*line.item, addOn.InlandDuty, addOn.MarkState, addOn.Conai,
                           addOn.Transport, addOn.Pallet, addOn.PalletNo, addOn.IsPalletAuto);
    DoUnitValue(record);
}

void CDOrdQuotaGrigliaVuoti::ApplyExcise(GridLine& line, bool refresh) {
    erp::CInvoiceDoc* document = GetInvoiceDoc();
    TSaleLineAddOn* addOn = line.addOn;
    if (!document || !addOn) return;
    const DataInt packs(WholePacks(*line.packs));
    const DataMon amount = DoCalcoloAccisa(
        *line.item, HeaderPriceList(), *line.lineType, packs, *line.qty, *line.unitValue,
        *line.discountFormula, *line.uom, addOn->NetGoods, *line.netPrice, addOn->SalePrice,
        addOn->InlandDuty, addOn->MarkState, addOn->Transport, addOn->Conai);
    CalcolaRedditivita(*line.item, addOn->SalePrice, addOn->AbsProfit, addOn->PercProfit);
    *line.amount = erp::CCurrencyDoc::RoundOff(amount);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
    document->UpdateCalculations(1);
    if (refresh) RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::DoUnitValue(SqlRecord* record) {
    GridLine line;
    erp::CInvoiceDoc* document = GetInvoiceDoc();
    const TCalicoreDefault* params = GetParameters();
    if (!LineOf(record, line) || !line.addOn || !document || !params) return;
    TSaleLineAddOn& addOn = *line.addOn;
    document->CalculateValues(record);
    CalcolaRedditivita(*line.item, *line.netPrice, addOn.AbsProfit, addOn.PercProfit);
    if (static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods && params->IsPalletWeight) {
        DataInt packs(WholePacks(*line.packs));
        CalculatePesiVolumi(*line.item, *line.uom, *line.qty, addOn.Pallet, packs);
    }
    if (params->IsInlandDuty && HasExcise(*line.item)) ApplyExcise(line, true);
}

void CDOrdQuotaGrigliaVuoti::CaricaDatiAccisa(SqlRecord* record) {
    GridLine line;
    if (!LineOf(record, line) || !line.addOn || !IsExciseLine(*line.lineType)) return;
    // The item's excise replaces what the line held: the line is the item's now.
    LineQuantities(m_pServerDocument)
        .LoadExcise(*line.item, line.addOn->InlandDuty, line.addOn->MarkState, line.addOn->Conai,
                    line.addOn->Transport);
}

void CDOrdQuotaGrigliaVuoti::RicalcolaAccisa(int fromQuotation) {
    erp::CInvoiceDoc* document = GetInvoiceDoc();
    const TCalicoreDefault* params = GetParameters();
    DBTSlaveBuffered* lines = GetLinesDBT();
    if (!document || !params || !lines) return;
    lines->Reload(false);
    for (int i = 0; i < lines->GetSize(); ++i) {
        GridLine line;
        if (!LineOf(lines->GetRow(i), line) || !line.addOn || !IsExciseLine(*line.lineType))
            continue;
        document->CalculateValues(line.record);
        CalcolaRedditivita(*line.item, *line.netPrice, line.addOn->AbsProfit,
                           line.addOn->PercProfit);
        if (!params->IsInlandDuty || !HasExcise(*line.item)) continue;
        if (fromQuotation) CopyExciseFromQuotation(line);
        ApplyExcise(line, false);
    }
}

// Handlers.

void CDOrdQuotaGrigliaVuoti::OnItemChanged() {
    GridLine line;
    const TCalicoreDefault* params = GetParameters();
    if (!params || !CurrentLine(line)) return;
    DefaultPallet(*line.item, line.addOn);
    CaricaDatiAccisa(line.record);
    CalcolaQtaVuoti(line.record);
    DoItem(line.record);
    RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::OnQuantityChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DoQuantity(line.record);
    CalcolaQtaVuoti(line.record);
    DoUnitValue(line.record);
}

void CDOrdQuotaGrigliaVuoti::OnUnitValueChanged() {
    GridLine line;
    if (CurrentLine(line)) DoUnitValue(line.record);
    RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::OnDiscountChanged() {
    OnUnitValueChanged();
}

void CDOrdQuotaGrigliaVuoti::NotifyPallets(UINT targetId) {
    NotifyPalletsChanged(static_cast<int>(m_Kind.tabManagerId), static_cast<int>(m_Kind.bodyEditId),
                         static_cast<int>(targetId));
}

void CDOrdQuotaGrigliaVuoti::OnCodicePedanaChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DoCodicePedana(line.record);
    NotifyPallets(m_Kind.quantityControlId);
}

void CDOrdQuotaGrigliaVuoti::OnNrPedaneChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DoNrPedane(line.record);
    DoUnitValue(line.record);
    NotifyPallets(m_Kind.quantityControlId);
    RefreshDataView();
}

void CDOrdQuotaGrigliaVuoti::OnPedaneAutoChanged() {
    GridLine line;
    if (!CurrentLine(line) || !line.addOn || !line.addOn->IsPalletAuto) return;
    NotifyPallets(IDC_LINE_PALLET_NO);
    RefreshDataView();
}

}  // namespace hubparts
