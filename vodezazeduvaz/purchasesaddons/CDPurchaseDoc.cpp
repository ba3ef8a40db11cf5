#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"

#include <cmath>

#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/purchases/CDPurchaseDocShipping.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/DPurchaseInvoice.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TRPurchaseDocDetail.h"
#include "erp/purchases/TRPurchaseOrdDetailsForPosition.h"
#include "qvserver/components/GridLineKind.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/components/PurchaseGridLine.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaEventMng.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcqDetail;
using cratestables::TVodezAzeduvazDefault;
using hubparts::GridLine;
using namespace erp::purchases_ids;

namespace {
constexpr const char* kPurchaseSource = "CDPurchaseDoc";
constexpr const char* kPurchaseEmptiesUpdated = "Aggiornata la situazione vuoti.";
constexpr const char* kNoticeFrame =
    "================================================================";

// Notes, references and descriptions carry no price and no excise.
bool IsPricedPurchaseLine(const GridLine& line) {
    return hubparts::IsExciseLine(*line.lineType);
}

}  // namespace

// The host's line controls: each grid column and its twin on the line's detail form, which the
// stand-in does not show; then the packs columns and the excise columns of the lines.
constexpr UINT kQuantityControls[] = {IDC_PD_QTY,   IDC_PD_UOM,           13259,
                                      13262,        IDC_LINE_NO_OF_PACKS, IDC_LINE_PACKS_UOM,
                                      IDC_PD_PACKS, IDC_PD_PACKS_UOM};
constexpr UINT kValueControls[] = {IDC_PD_UNIT_VALUE,
                                   12906,
                                   IDC_PD_DISCOUNT,
                                   12874,
                                   12871,
                                   12671,
                                   IDC_LINE_INLAND_DUTY,
                                   IDC_LINE_MARK_STATE,
                                   IDC_LINE_TRANSPORT,
                                   IDC_LINE_CONAI};

IMPLEMENT_DYNCREATE(CDPurchaseDoc, CDGrigliaVuotiAcq)

CDPurchaseDoc::CDPurchaseDoc() {
    CCommandMap& map = BeginMessageMap();
    map.Control(EN_VALUE_CHANGED, IDC_PD_SUPPLIER, [this] { OnSupplierChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_PD_ITEM, [this] { OnItemChanged(); });
    for (const UINT id : kQuantityControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnQuantityChanged(); });
    for (const UINT id : kValueControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { OnUnitValueChanged(); });
    MapGridRowControls(map);
    map.Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_ACQ, [this] { OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO_ACQ, [this] { OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO_ACQ, [this] { OnPedaneAutoChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_PD_LINES, [this] { RicalcoloVuoti(); })
        .Control(BEN_ROW_CHANGED, IDC_GRIGLIA_VUOTI_ACQ, [this] { OnGridRowChanged(); })
        .Command(ID_IMPORT_ACQ_MESSAGE, [this] { OnImportMessage(); });
}

// Host document.

erp::DPurchaseDoc* CDPurchaseDoc::GetPurchaseDoc() const {
    return dynamic_cast<erp::DPurchaseDoc*>(m_pServerDocument);
}

erp::TPurchaseDoc* CDPurchaseDoc::GetHeader() const {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    return document ? document->GetHeader() : nullptr;
}

DataStr CDPurchaseDoc::RitornaSupplier() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->Supplier : DataStr();
}

DataLng CDPurchaseDoc::RitornaDocument_Id() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->PurchaseDocId : DataLng();
}

DataEnum CDPurchaseDoc::RitornaDocType() {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    return document ? DataEnum(document->GetDocumentType()) : DataEnum();
}

DataDate CDPurchaseDoc::RitornaDocDate() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->DocumentDate : DataDate();
}

DataStr CDPurchaseDoc::RitornaDocNumber() {
    const erp::TPurchaseDoc* header = GetHeader();
    return header ? header->DocNo : DataStr();
}

bool CDPurchaseDoc::SourceOf(SeldocumentType kind, DataLng& id, DataEnum& type) {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    if (!document || !document->GetLoadedDocument().IsSet()) return false;
    const erp::LoadedPurchaseDocument& loaded = document->GetLoadedDocument();
    switch (kind) {
        case SelImportazioneBolle:
        case SelImportazioneFattureAcq:
            type = loaded.type;
            break;
        case SelImportazioneOrdine:
            type = DataEnum(VUOTI_ACQ_DOCTYPE_PURCHASE_ORDER);
            break;
        default:
            return false;
    }
    id = loaded.id;
    return true;
}

bool CDPurchaseDoc::CurrentLine(GridLine& line) const {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    auto* current =
        lines ? dynamic_cast<erp::TPurchaseDocDetail*>(lines->GetCurrentRow()) : nullptr;
    if (!current) return false;
    line = hubparts::MakePurchaseGridLine(*current);
    return true;
}

// Attach, tab and columns.

bool CDPurchaseDoc::OnAttachData() {
    const bool attached = CDGrigliaVuotiAcq::OnAttachData();
    Attach(new CAccisaEventMng(this));
    return attached;
}

bool CDPurchaseDoc::OnPrepareAuxData() {
    const bool prepared = CDGrigliaVuotiAcq::OnPrepareAuxData();
    m_Supplier = RitornaSupplier();
    if (GetHKLVodezAzeduvaz()) GetHKLVodezAzeduvaz()->SetSupplier(m_Supplier);
    return prepared;
}

void CDPurchaseDoc::Customize() {
    AddTabDialog(IDD_GRIGLIA_VUOTI_ACQ, RUNTIME_CLASS(CGrigliaVuotiAcqTabDlg),
                 "CPurchaseDocTabManager", -1, IDD_PD_OTHER_TAB);
}

void CDPurchaseDoc::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!bodyEdit || !lines) return;
    const bool invoiceOrCredit = document->IsKindOf(RUNTIME_CLASS(erp::DPurchaseInvoice)) ||
                                 document->IsKindOf(RUNTIME_CLASS(erp::DCreditNotes));
    if (invoiceOrCredit && EqualNoCase(bodyEdit->GetBodyName(), "CPurchaseDocDetailBodyEdit")) {
        erp::TPurchaseDocDetail* line = lines->GetPrototype();
        bodyEdit->AddColumn("PacksUoM", SourceStrings::Load(kPurchaseSource, "UM Colli"), 2,
                            IDC_LINE_PACKS_UOM, &line->PacksUoM, RUNTIME_CLASS(CStrEdit));
        // The host keeps the packs as a quantity: a whole number is typed all the same.
        bodyEdit->AddColumn("NoOfPacks", SourceStrings::Load(kPurchaseSource, "Nr.Colli"), 0,
                            IDC_LINE_NO_OF_PACKS, &line->Packs, RUNTIME_CLASS(CQuantityEdit));
        AddNewColumn(bodyEdit);
        return;
    }
    if (document->IsKindOf(RUNTIME_CLASS(erp::DBillOfLading)) &&
        EqualNoCase(bodyEdit->GetBodyName(), "CBoLDetailBodyEdit"))
        AddNewColumn(bodyEdit);
}

void CDPurchaseDoc::AddNewColumn(CBodyEdit* bodyEdit) {
    const erp::DPurchaseDoc* document = GetPurchaseDoc();
    const TVodezAzeduvazDefault* params = GetParameters();
    const erp::DBTPurchaseDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    auto* addOn = lines
                      ? AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(lines->GetPrototype())
                      : nullptr;
    if (!addOn || !params) return;
    AddLineColumns(bodyEdit, hubparts::ExtrasOf(*addOn), kPurchaseSource);
}

// A document summarised into an invoice keeps its grid and its totals as they are.
void CDPurchaseDoc::OnDisableControlsForEdit() {
    const erp::TPurchaseDoc* header = GetHeader();
    const bool summarised = header && header->Invoiced;
    if (cratestables::TGrigliaVuotiAcq* gridHeader = GetGrigliaVuotiAcq())
        for (DataObj* total : {static_cast<DataObj*>(&gridHeader->DepositTotAmount),
                               static_cast<DataObj*>(&gridHeader->BeDepositTotAmount),
                               static_cast<DataObj*>(&gridHeader->MarketListTotAmount)})
            total->SetReadOnly(summarised);
    if (GetDBTRighe()) GetDBTRighe()->SetReadOnly(summarised);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// Rebuild.

bool CDPurchaseDoc::GeneraRigheVuoti() {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    const erp::TPurchaseDoc* header = GetHeader();
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!document || !header || !params || !GetDBTRighe()) return false;
    if (!CanDoRigheVuoti(header->Invoiced ? 1 : 0)) return false;
    erp::DBTPurchaseDocDetail* lines = document->GetLinesDBT();
    if (!lines) return false;
    lines->Reload(false);
    const DataStr supplier = header->Supplier;
    ForgetUnits();
    CancellaRigheVuoti(supplier);
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseDocDetail* record = lines->GetLine(i);
        if (!record || !record->IsStorable()) continue;
        GridLine line = hubparts::MakePurchaseGridLine(*record);
        if (!params->ReturnEmpty.IsEmpty() && *line.item == params->ReturnEmpty && line.extras)
            for (DataObj* column : {static_cast<DataObj*>(line.extras->pallet),
                                    static_cast<DataObj*>(line.extras->palletNo),
                                    static_cast<DataObj*>(line.extras->palletAuto)})
                column->SetReadOnly(true);
        DataStr empty;
        DataQty quantity;
        // The packs' unit wins whenever it is one of the item's, even without a container.
        if (params->PacksUoMMoviment && IsComparableUnit(*line.item, *line.packsUoM)) {
            quantity = *line.packs;
            empty = AssociatedEmpty(*line.item, supplier, *line.packsUoM);
        } else if (params->BaseUoMMoviment && IsComparableUnit(*line.item, *line.uom)) {
            quantity = *line.qty;
            empty = AssociatedEmpty(*line.item, supplier, *line.uom);
        }
        if (empty.IsEmpty()) continue;
        IncludiVuoto(*line.item, empty, quantity, supplier);
        // Each pallet brings the container of its own association, and only that.
        if (!params->PalletManagement || !line.extras || line.extras->pallet->IsEmpty() ||
            line.extras->palletNo->IsEmpty() || !IsComparableUnit(*line.item, *line.extras->pallet))
            continue;
        const DataStr pallet = AssociatedEmpty(*line.item, supplier, *line.extras->pallet);
        if (!pallet.IsEmpty()) IncludiVuoto(*line.item, pallet, *line.extras->palletNo, supplier);
    }
    RiportaRigheManuali();
    CalcolaTotaliVuoti();
    return true;
}

void CDPurchaseDoc::RicalcoloVuoti() {
    DoSupplierChanged();
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

bool CDPurchaseDoc::AlmenoUnVuoto() {
    m_bRigheGenerate = GeneraRigheVuoti();
    return GetRowCount() > 0;
}

// The save.

bool CDPurchaseDoc::OnBeforeOkTransaction() {
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DBillOfLading)))
        RicalcolaAccisa(false);
    CheckTabbedActive();
    // As warnings: the notices of a saved document would go with the return to browse mode. An
    // invoice that opened the document to summarise it knows already.
    if (!m_bRigheGenerate && m_pServerDocument && !IsOpenedByInvoice())
        for (const char* text : {kNoticeFrame, kSummarisedNotice, kGridKeptNotice, kNoticeFrame})
            m_pServerDocument->GetMessages()->Add(text, CDiagnostic::TYPE_WARNING);
    return CDGrigliaVuotiAcq::OnBeforeOkTransaction();
}

bool CDPurchaseDoc::IsOpenedByInvoice() const {
    const CDocInvocationInfo* invocation =
        m_pServerDocument ? m_pServerDocument->GetDocInvocationInfo() : nullptr;
    const CAbstractFormDoc* caller = invocation ? invocation->GetCallerDocument() : nullptr;
    return caller && caller->IsKindOf(RUNTIME_CLASS(erp::DPurchaseInvoice));
}

void CDPurchaseDoc::OnGoInBrowseMode() {
    CDGrigliaVuotiAcq::OnGoInBrowseMode();
    CheckTabbedActive();
}

// Back on the lines when the document leaves the empties tab behind.
void CDPurchaseDoc::CheckTabbedActive() {
    if (!m_pServerDocument || m_pServerDocument->IsInUnattendedMode()) return;
    CAbstractFormView* view = m_pServerDocument->GetFirstView();
    auto* tabs = view ? dynamic_cast<CTabManager*>(view->FindControl(IDC_PD_TAB_MANAGER)) : nullptr;
    CTabDialog* active = tabs ? tabs->GetActiveDlg() : nullptr;
    if (active && active->IsKindOf(RUNTIME_CLASS(CGrigliaVuotiAcqTabDlg)))
        tabs->Activate(IDD_PD_LINES_TAB);
}

// Line calculations.

bool CDPurchaseDoc::HasExcise(const DataStr& item) {
    const auto known = m_Excise.find(item.GetString());
    if (known != m_Excise.end()) return known->second;
    const bool excise = ReaderAccisa().FindRecord(item) == TableReader::FOUND;
    // Kept only through one pass over the lines: the item's excise may change between edits.
    if (m_bKeepExcise) m_Excise.emplace(item.GetString(), excise);
    return excise;
}

bool CDPurchaseDoc::IsIntraEU(const DataStr& supplier) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || params->DisableInlandDuty || supplier.IsEmpty()) return false;
    erp::TRCustSupp reader(m_pServerDocument);
    if (reader.FindRecord(DataEnum(erp::enums::CustSuppSupplier), supplier) != TableReader::FOUND)
        return false;
    return reader.GetRecord()->NationalityClass.GetValue() == erp::enums::SupplierIntraEU;
}

void CDPurchaseDoc::RefreshAmount(GridLine& line, double amount, bool update) {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    if (!document) return;
    *line.amount = erp::CCurrencyDoc::RoundOff(amount);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
    if (update) document->UpdateCalculations(1);
}

void CDPurchaseDoc::CalcolaQtaVuoti(GridLine& line) {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!document || !params) return;
    const hubparts::GridLineKind& kind = hubparts::PurchaseDocLineKind();
    if (params->PacksUoMMoviment || (kind.baseQuantityWithPallets && params->PalletManagement)) {
        const DataInt packs(hubparts::WholePacks(*line.packs));
        hubparts::LineQuantities(document).DoBaseQuantity(
            *line.item, *line.packsUoM, packs, *line.uom, *line.qty,
            line.extras && *line.extras->packsAuto ? 1 : 0);
        document->CalculateValues(line.record);
        document->InvalidateCalculations(0);
        document->UpdateCalculations(0);
    }
    m_bRigheGenerate = GeneraRigheVuoti();
    document->UpdateDataView();
}

void CDPurchaseDoc::DoQuantity(GridLine& line) {
    if (!line.extras) return;
    const DataInt packs(hubparts::WholePacks(*line.packs));
    hubparts::LineQuantities(m_pServerDocument)
        .DoQuantity(*line.item, packs, *line.extras->pallet, *line.extras->palletAuto,
                    *line.extras->palletNo);
}

void CDPurchaseDoc::DoNrPedane(GridLine& line) {
    if (!line.extras) return;
    DataInt packs(hubparts::WholePacks(*line.packs));
    if (hubparts::LineQuantities(m_pServerDocument)
            .DoNrPedane(*line.item, *line.extras->pallet, *line.extras->palletAuto,
                        *line.extras->palletNo, packs)) {
        *line.packs = static_cast<int>(packs);
        CalcolaQtaVuoti(line);
    }
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDPurchaseDoc::DoCodicePedana(GridLine& line) {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    if (!line.extras || !document) return;
    const hubparts::GridLineExtras& extras = *line.extras;
    erp::TRItemsComparableUoM units(document);
    if (units.FindRecord(*line.item, *extras.pallet) != TableReader::FOUND) {
        document->UpdateDataView();
        return;
    }
    const double packsPerPallet = units.GetRecord()->PacksQty;
    const DataStr supplier = document->GetHeader()->Supplier;
    const DataStr empty = AssociatedEmpty(*line.item, supplier, *extras.pallet);
    if (empty.IsEmpty() || NotVuoto(empty, supplier)) {
        CCmdTarget* target = document->GetMasterFrame();
        AfxPostCommand(target ? target : static_cast<CCmdTarget*>(document), ID_PEDANE_ACQ_MESSAGE);
    } else {
        *extras.palletNo = 1.0;
        // A pallet unit without packs per pallet never divides: the line keeps its one pallet.
        if (hubparts::WholePacks(*line.packs) >= 2 && *extras.palletAuto &&
            std::fabs(packsPerPallet) >= DataQty::Epsilon)
            *extras.palletNo = hubparts::LineQuantities::PalletsForPacks(
                hubparts::WholePacks(*line.packs), packsPerPallet);
    }
    DoNrPedane(line);
    document->CalculateValues(line.record);
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
    // A goods line's weights follow its new quantity, and the document's goods totals with it.
    auto* shipping = dynamic_cast<erp::CDPurchaseDocShipping*>(
        document->GetClientDoc(RUNTIME_CLASS(erp::CDPurchaseDocShipping)));
    auto* record = dynamic_cast<erp::TPurchaseDocDetail*>(line.record);
    if (hubparts::PurchaseDocLineKind().updatesWeights && shipping && record &&
        static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods) {
        shipping->CalculatePesiVolumi(*record);
        shipping->CalculateTotalsGoods();
    }
    document->UpdateDataView();
}

DataMon CDPurchaseDoc::DoCalcoloAccisa(GridLine& line) {
    if (!line.extras || !IsPricedPurchaseLine(line)) return DataMon(0.0);
    const hubparts::GridLineExtras& extras = *line.extras;
    const double quantity = line.qty->IsEmpty() ? 1.0 : static_cast<double>(*line.qty);
    double factor = 1.0;
    erp::TRItems& items = ReaderItems();
    erp::TRItemsComparableUoM& units = ReaderUnits();
    if (items.FindRecord(*line.item) == TableReader::FOUND &&
        !(items.GetRecord()->BaseUoM == *line.uom) &&
        units.FindRecord(*line.item, *line.uom) == TableReader::FOUND)
        factor = units.GetRecord()->BaseUoMQty;
    double price = *extras.netGoods;
    if (HasExcise(*line.item))
        price = price + *extras.inlandDuty * factor + *extras.markState * factor +
                *extras.transport * factor + *extras.conai * factor;
    *extras.priceWithExcise = price;
    return DataMon(price * quantity);
}

void CDPurchaseDoc::DoUnitValue(GridLine& line) {
    if (!line.extras || !m_pServerDocument) return;
    *line.extras->netGoods =
        erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
    m_pServerDocument->FireAction("OnCalculateCustomNetGoods", line.record);
    // A price left by the line's former item must not stay: without excise it is the net.
    if (!HasExcise(*line.item)) {
        *line.extras->priceWithExcise = *line.extras->netGoods;
        return;
    }
    const DataMon amount = DoCalcoloAccisa(line);
    auto* record = dynamic_cast<erp::TPurchaseDocDetail*>(line.record);
    if (record && IsIntraEU(record->Supplier)) return;
    RefreshAmount(line, amount);
    m_pServerDocument->UpdateDataView();
}

void CDPurchaseDoc::CaricaDatiAccisa(GridLine& line) {
    if (!line.extras || !IsPricedPurchaseLine(line)) return;
    const hubparts::GridLineExtras& extras = *line.extras;
    hubparts::LineQuantities(m_pServerDocument)
        .LoadExcise(*line.item, *extras.inlandDuty, *extras.markState, *extras.conai,
                    *extras.transport);
}

void CDPurchaseDoc::DoItem(GridLine& line) {
    const TVodezAzeduvazDefault* params = GetParameters();
    if (line.extras && params) {
        const hubparts::GridLineExtras& extras = *line.extras;
        CaricaDatiAccisa(line);
        if (!params->ReturnEmpty.IsEmpty() && *line.item == params->ReturnEmpty) {
            for (DataObj* column :
                 {static_cast<DataObj*>(extras.pallet), static_cast<DataObj*>(extras.palletNo),
                  static_cast<DataObj*>(extras.palletAuto)})
                column->SetReadOnly(true);
        } else {
            if (GetHKLItemPallets())
                GetHKLItemPallets()->FindRecord(extras.pallet, false, false, false);
            if (extras.pallet->IsEmpty()) *extras.palletNo = 0.0;
            *extras.palletAuto = true;
        }
    }
    // A goods line is counted in the packs of the item's goods data.
    if (static_cast<DWORD>(*line.lineType) == erp::enums::SaleLineGoods) {
        erp::TRItemsGoodsData goods(m_pServerDocument);
        if (goods.FindRecord(*line.item) == TableReader::FOUND && line.packsUoM->IsEmpty())
            *line.packsUoM = goods.GetRecord()->PacksUoM;
    }
    DoUnitValue(line);
}

void CDPurchaseDoc::RicalcolaAccisa(bool fromSource) {
    erp::DPurchaseDoc* document = GetPurchaseDoc();
    if (!document || !document->GetLinesDBT()) return;
    erp::DBTPurchaseDocDetail* lines = document->GetLinesDBT();
    lines->Reload(false);
    const bool intraEU = IsIntraEU(RitornaSupplier());
    m_Excise.clear();
    m_bKeepExcise = true;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TPurchaseDocDetail* record = lines->GetLine(i);
        if (!record) continue;
        GridLine line = hubparts::MakePurchaseGridLine(*record);
        if (!line.extras || !IsPricedPurchaseLine(line)) continue;
        hubparts::GridLineExtras& extras = *line.extras;
        *extras.netGoods =
            erp::DiscountFormula::Apply(*line.unitValue, line.discountFormula->GetString());
        document->FireAction("OnCalculateCustomNetGoods", record);
        if (!HasExcise(*line.item)) {
            *extras.priceWithExcise = *extras.netGoods;
            const double quantity = line.qty->IsEmpty() ? 1.0 : static_cast<double>(*line.qty);
            RefreshAmount(line, *extras.netGoods * quantity, false);
            continue;
        }
        if (fromSource) CopyExciseFromSource(*record, extras);
        const DataMon amount = DoCalcoloAccisa(line);
        // An intra-EU supplier's line keeps its amount; the next lines are still priced.
        if (intraEU) continue;
        RefreshAmount(line, amount, false);
    }
    m_bKeepExcise = false;
    m_Excise.clear();
    // The totals once, from every line's amount.
    document->UpdateCalculations(1);
}

// The line was loaded from a purchase document's line, else from a purchase order's: it takes
// that line's excise; nothing from a source that is gone or carries no excise columns.
void CDPurchaseDoc::CopyExciseFromSource(erp::TPurchaseDocDetail& record,
                                         hubparts::GridLineExtras& extras) {
    const cratestables::TPurchaseLineAddOn* from = nullptr;
    erp::TRPurchaseDocDetail documentLine(m_pServerDocument);
    erp::TRPurchaseOrdDetailsForPosition orderLine(m_pServerDocument);
    if (!record.SourceDocId.IsEmpty()) {
        if (documentLine.FindRecord(record.SourceDocId, record.SourceLine) == TableReader::FOUND)
            from = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(documentLine.GetRecord());
    } else if (!record.SourceOrderId.IsEmpty()) {
        if (orderLine.FindRecord(record.SourceOrderId, record.SourcePosition) == TableReader::FOUND)
            from = AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(orderLine.GetRecord());
    }
    if (!from) return;
    *extras.inlandDuty = from->InlandDuty;
    *extras.markState = from->MarkState;
    *extras.conai = from->Conai;
    *extras.transport = from->Transport;
}

// Named events.

void CDPurchaseDoc::OnCalculateCustomAccisa(erp::TPurchaseDocDetail* record) {
    if (!record) return;
    GridLine line = hubparts::MakePurchaseGridLine(*record);
    DoUnitValue(line);
}

void CDPurchaseDoc::OnCaricaDatiAccisa(erp::TPurchaseDocDetail* record) {
    if (!record) return;
    GridLine line = hubparts::MakePurchaseGridLine(*record);
    CaricaDatiAccisa(line);
}

void CDPurchaseDoc::OnPurchasePrice(erp::TPurchaseDocDetail* record) {
    auto* addOn = record ? AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(record) : nullptr;
    if (addOn) record->UnitValue = addOn->PurchasePrice;
}

// Handlers.

void CDPurchaseDoc::OnSupplierChanged() {
    m_Supplier = RitornaSupplier();
    DoSupplierChanged();
}

void CDPurchaseDoc::OnItemChanged() {
    GridLine line;
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || !CurrentLine(line)) return;
    auto* record = dynamic_cast<erp::TPurchaseDocDetail*>(line.record);
    if (params->PalletManagement && line.extras) {
        erp::TRItemsGoodsData goods(m_pServerDocument);
        const auto* receipt =
            goods.FindRecord(*line.item) == TableReader::FOUND
                ? AddOnFieldsOf<cratestables::TPurchaseAddOnItemsGoodsData>(goods.GetRecord())
                : nullptr;
        if (receipt && !(*line.item == params->ReturnEmpty))
            *line.extras->pallet = receipt->PalletReceiptUoM;
        if (GetHKLItemPallets()) {
            GetHKLItemPallets()->SetItem(*line.item);
            GetHKLItemPallets()->SetSupplier(record->Supplier);
        }
    }
    CaricaDatiAccisa(line);
    CalcolaQtaVuoti(line);
    DoItem(line);
}

void CDPurchaseDoc::OnQuantityChanged() {
    GridLine line;
    const TVodezAzeduvazDefault* params = GetParameters();
    if (!params || !CurrentLine(line)) return;
    if (params->PalletManagement) DoQuantity(line);
    CalcolaQtaVuoti(line);
    DoUnitValue(line);
}

void CDPurchaseDoc::OnUnitValueChanged() {
    GridLine line;
    if (CurrentLine(line)) DoUnitValue(line);
}

void CDPurchaseDoc::OnCodicePedanaChanged() {
    GridLine line;
    if (CurrentLine(line)) DoCodicePedana(line);
}

void CDPurchaseDoc::OnNrPedaneChanged() {
    GridLine line;
    if (!CurrentLine(line)) return;
    DoNrPedane(line);
    DoUnitValue(line);
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

// The pallets become automatic again: they follow the packs as a change of them would.
void CDPurchaseDoc::OnPedaneAutoChanged() {
    GridLine line;
    if (!CurrentLine(line) || !line.extras || !*line.extras->palletAuto) return;
    const hubparts::GridLineKind& kind = hubparts::PurchaseDocLineKind();
    CAbstractFormView* view = m_pServerDocument ? m_pServerDocument->GetFirstView() : nullptr;
    auto* tabs = view ? dynamic_cast<CTabManager*>(view->FindControl(kind.tabManagerId)) : nullptr;
    CTabDialog* dialog = tabs ? tabs->GetActiveDlg() : nullptr;
    const auto* grid =
        dialog ? dynamic_cast<CBodyEdit*>(dialog->GetDlgItem(kind.bodyEditId)) : nullptr;
    if (!grid || !grid->GetColumn(kind.quantityControlId)) return;
    AfxSendCommand(view, kind.quantityControlId, EN_VALUE_CHANGED);
}

void CDPurchaseDoc::OnGridRowChanged() {
    m_Supplier = RitornaSupplier();
    if (GetHKLVodezAzeduvaz()) GetHKLVodezAzeduvaz()->SetSupplier(m_Supplier);
    OnLineVuotiChanged();
}

void CDPurchaseDoc::OnImportMessage() {
    if (m_pServerDocument && m_pServerDocument->IsInUnattendedMode())
        m_pServerDocument->GetMessages()->Add(kPurchaseEmptiesUpdated, CDiagnostic::TYPE_INFO);
    else
        AfxTBMessageBox(kPurchaseEmptiesUpdated, MB_ICONINFORMATION);
}

}  // namespace cratespurchaseshooks
