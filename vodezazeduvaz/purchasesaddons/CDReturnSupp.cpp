/*
 * Keeps the empties grid of a return to supplier in step with the host's lines and decides what
 * the save may post. Control events mapped in the constructor go to m_Lines, which comes back
 * through CurrentLine, Lines, RecalculateLine and the other overrides to read and write the host's
 * records. GeneraRigheVuoti rebuilds the grid from those lines and leaves its outcome in
 * m_bRigheGenerate, on which the totals and the save's warning depend. During a save m_bGridOfSave
 * tells AlmenoUnVuoto and OnBeforeOkTransaction that the grid is already built, so they do not
 * build it again.
 */
#include "vodezazeduvaz/purchasesaddons/CDReturnSupp.h"
#include "tboledb/SqlReadSnapshot.h"

#include <cmath>
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TRPurchaseDocDetail.h"
#include "erp/sales/CDSaleDocShipping.h"
#include "erp/sales/DBTSaleDoc.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnToSupplier.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/EntryDocumentFields.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/AddLinkAndCreateControl.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "vodezazeduvaz/dbl/HKLItemPalletsAcq.h"
#include "vodezazeduvaz/dbl/HKLVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TPurchaseAddOnItemsGoodsData.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CAccisaReturnEventMng.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/PurchaseGridRebuild.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"

namespace cratespurchaseshooks {

using cratestables::TVodezAzeduvazDefault;
using hubparts::GridLine;

namespace {
// The name under which this class's texts are looked up: ReportExtraFailure loads its message with
// it, and the extra line columns receive it too.
constexpr const char* kReturnSource = "CDReturnSupp";
// Printed before and after the two notice texts in OnBeforeOkTransaction, to set them apart from
// the save's other messages.
constexpr const char* kReturnNoticeFrame =
    "================================================================";
constexpr const char* kReturnGridKeptNotice = "LA GRIGLIA VUOTI NON VERRA' AGGIORNATA";
constexpr UINT kReturnReferenceTab = 6021;
// The host's quantity and packs controls of the return's lines, by what they hold: each grid
// column and its twin on the line's detail form.
constexpr UINT kReturnQuantityControls[] = {erp::ids::SaleLineQty, erp::ids::SaleLineUoM,
                                            erp::ids::SaleDocLineDetail.qty,
                                            erp::ids::SaleDocLineDetail.uom};
constexpr UINT kReturnPacksControls[] = {erp::ids::SaleLinePacks, erp::ids::SaleLinePacksUoM,
                                         erp::ids::SaleDocLineDetail.packs,
                                         erp::ids::SaleDocLineDetail.packsUoM};
// The unit value and discount of the lines, their twins, and the excise columns.
constexpr UINT kReturnValueControls[] = {erp::ids::SaleLineUnitValue,
                                         erp::ids::SaleLineDiscount,
                                         erp::ids::SaleDocLineDetail.unitValue,
                                         erp::ids::SaleDocLineDetail.discount,
                                         IDC_LINE_INLAND_DUTY,
                                         IDC_LINE_MARK_STATE,
                                         IDC_LINE_TRANSPORT,
                                         IDC_LINE_CONAI};
}  // namespace

// The framework creates the object from its runtime class, so the constructor must stay free of
// arguments.
IMPLEMENT_DYNCREATE(CDReturnSupp, CDGrigliaVuotiAcq)

CDReturnSupp::CDReturnSupp() {
    // A grid column and its twin on the detail form share one handler, so an edit gives the same
    // result wherever it is made. The handlers do not receive the control's id: a new control only
    // has to join the array of its group.
    CCommandMap& map = BeginMessageMap();
    for (const UINT id : kReturnQuantityControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { m_Lines.OnQuantityChanged(); });
    for (const UINT id : kReturnPacksControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { m_Lines.OnPacksChanged(); });
    for (const UINT id : kReturnValueControls)
        map.Control(EN_VALUE_CHANGED, id, [this] { m_Lines.OnUnitValueChanged(); });
    for (const UINT id : {erp::ids::SaleLineItem, erp::ids::SaleDocLineDetail.item})
        map.Control(EN_VALUE_CHANGED, id, [this] { m_Lines.OnItemChanged(); });
    // Moving to another row of the lines rebuilds the whole grid, while an edit inside a line only
    // runs the calculation for that kind of value.
    map.Control(EN_VALUE_CHANGED, erp::ids::SaleDocCustomer, [this] { OnSupplierChanged(); })
        .Control(BEN_ROW_CHANGED, erp::ids::SaleDocLines, [this] { RicalcoloVuoti(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_ACQ, [this] { m_Lines.OnCodicePedanaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_NO_ACQ, [this] { m_Lines.OnNrPedaneChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_LINE_PALLET_AUTO_ACQ,
                 [this] { m_Lines.OnPedaneAutoChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_GRIGLIA_VUOTI_ACQ, [this] { OnLineVuotiChanged(); });
    // CDPurchaseLoaders sends this command when the form that loads bills of lading for a return
    // goes into browse mode, and the form waits until the handler has finished.
    map.Command(ID_RICALCOLO_RETURN_SUPP, [this] { RicalcoloPerReturnSupp(); });
    MapGridRowControls(map);
    MapMovementCommands(map);
}

// Host document.

erp::DReturnToSupplier* CDReturnSupp::GetReturn() const {
    // Null both without a host document and on one that is not a return to supplier, so callers
    // test the result before using it.
    return dynamic_cast<erp::DReturnToSupplier*>(m_pServerDocument);
}

erp::TSaleDoc* CDReturnSupp::GetHeader() const {
    const erp::DReturnToSupplier* document = GetReturn();
    return document ? document->GetHeader() : nullptr;
}

// This getter and those for the id, date and number give an empty value when there is no header,
// so they can be called on a document that is not a return.
DataStr CDReturnSupp::RitornaSupplier() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->CustSupp : DataStr();
}

DataLng CDReturnSupp::RitornaDocument_Id() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->SaleDocId : DataLng();
}

DataEnum CDReturnSupp::RitornaDocType() {
    // The type the empties grid knows returns by. The host's own type for the same document comes
    // from RitornaSourceDocType.
    return DataEnum(VUOTI_ACQ_DOCTYPE_RETURN_SUPP);
}

DataDate CDReturnSupp::RitornaDocDate() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->DocumentDate : DataDate();
}

DataStr CDReturnSupp::RitornaDocNumber() {
    const erp::TSaleDoc* header = GetHeader();
    return header ? header->DocNo : DataStr();
}

void CDReturnSupp::FillEntryFromDocument(erp::TInventoryEntries& entry,
                                         const erp::TInventoryReasons& reason) {
    const erp::TSaleDoc* header = GetHeader();
    // Without a header there are no dates or number to give, so the base class fills the entry.
    if (!header) return CDGrigliaVuotiAcq::FillEntryFromDocument(entry, reason);
    // A return posts its goods on its own date, and so do its containers.
    entry.PostingDate = header->DocumentDate;
    entry.DocumentDate = header->DocumentDate;
    entry.ExtRefNo = header->DocNo;
    hubparts::CopyEntryDocumentFields(entry, *header, reason);
}

// Attach, context, tab, columns and the check box.

bool CDReturnSupp::OnAttachData() {
    // The base class attaches first, and its refusal stops everything below.
    if (!CDGrigliaVuotiAcq::OnAttachData()) return false;
    // Another kind of document is not a failure: the attach succeeds, but without the excise
    // events and the postings.
    if (!GetReturn()) return true;
    Attach(new CAccisaReturnEventMng(this));
    // The postings are attached only when the return has a master record.
    if (GetReturn()->GetMaster()) AttachPostings();
    return true;
}

// A return gives containers back: no delivery, no one-way movement, and a return movement only
// under a return reason.
bool CDReturnSupp::OnPrepareAuxData() {
    // The base class prepares the grid header first, so the return's own settings below have the
    // last word. Its result is handed back unchanged, also when the grid header is missing.
    const bool prepared = CDGrigliaVuotiAcq::OnPrepareAuxData();
    cratestables::TGrigliaVuotiAcq* gridHeader = GetGrigliaVuotiAcq();
    if (!TB_ASSERT(gridHeader, "pTestaVuoti")) return prepared;
    m_Supplier = RitornaSupplier();
    if (GetHKLVodezAzeduvaz()) GetHKLVodezAzeduvaz()->SetSupplier(m_Supplier);
    // Only switched off here: with a reason present the flag stays as the base class left it.
    if (gridHeader->ReturnReason.IsEmpty()) gridHeader->l_ContextReturn = false;
    gridHeader->l_ContextDelivery = false;
    // Locked as well as cleared, so the user cannot tick a delivery on a return.
    gridHeader->l_ContextDelivery.SetAlwaysReadOnly(true);
    gridHeader->l_ContextOneWay = false;
    return prepared;
}

void CDReturnSupp::Customize() {
    AddTabDialog(IDD_GRIGLIA_VUOTI_ACQ, RUNTIME_CLASS(CGrigliaVuotiAcqTabDlg), "CSaleDocTabManager",
                 -1, kReturnReferenceTab);
}

void CDReturnSupp::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    const erp::DReturnToSupplier* document = GetReturn();
    const TVodezAzeduvazDefault* params = GetParameters();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    // The name test keeps the columns off any other grid of the form, and is made without regard
    // to case.
    if (!bodyEdit || !lines || !params ||
        !EqualNoCase(bodyEdit->GetBodyName(), "CSaleDocBodyEditRows"))
        return;
    // The columns are bound to the fields of the prototype record, not to those of a loaded line,
    // so they can be added before the return has any lines.
    auto* addOn = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(lines->GetPrototype());
    if (!addOn) return;
    AddLineColumns(bodyEdit, hubparts::ExtrasOf(*addOn), kReturnSource);
}

// The user marks a return as summarised, which freezes its grid.
void CDReturnSupp::OnBuildDataControlLinks(CAbstractFormView* view) {
    erp::TSaleDoc* header = GetHeader();
    if (!view || !header || !EqualNoCase(view->GetFormName(), "CReturnToSupplierView")) return;
    // The box is bound directly to the header's Invoiced field, the one GeneraRigheVuoti tests:
    // once it is ticked, the next rebuild is refused and the grid stays as it is.
    AddLinkAndCreateControl(*view, "Riepilogato", WS_VISIBLE | WS_TABSTOP,
                            CRect{810, 110, 910, 125}, IDC_RIEPILOGATO, nullptr, &header->Invoiced,
                            RUNTIME_CLASS(CBoolButton));
}

void CDReturnSupp::OnDisableControlsAlways() {
    erp::TSaleDoc* header = GetHeader();
    if (!header || !m_pServerDocument) return;
    const auto mode = m_pServerDocument->GetFormMode();
    // Lifts the lock on the flag while the return is being entered or edited, so that the check
    // box can be used. In other modes the field keeps the state it has.
    if (mode == CUiDocument::NEW || mode == CUiDocument::EDIT)
        header->Invoiced.SetAlwaysReadOnly(false);
}

// Line calculations: packs, pallets and the base quantity of the return's lines.

bool CDReturnSupp::CurrentLine(GridLine& line) const {
    // With no current line the result is false and `line` is left as the caller passed it.
    const erp::DReturnToSupplier* document = GetReturn();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    erp::TSaleDocDetail* current = lines ? lines->GetCurrentDetail() : nullptr;
    if (!current) return false;
    line = LineOf(*current);
    return true;
}

// The result points into the record instead of copying it: writing `*line.packs` changes the
// host's line. It must therefore not be kept longer than the record.
GridLine CDReturnSupp::LineOf(erp::TSaleDocDetail& record) const {
    return hubparts::MakeGridLine(record, record.SaleDocId,
                                  AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(&record));
}

std::vector<GridLine> CDReturnSupp::Lines() {
    std::vector<GridLine> all;
    erp::DReturnToSupplier* document = GetReturn();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return all;
    // Reloaded before it is walked, so the list follows the present lines. Empty slots are passed
    // over, so a position in the result need not match the position in the host's lines.
    lines->Reload(false);
    for (int i = 0; i < lines->GetSize(); ++i)
        if (erp::TSaleDocDetail* record = lines->GetDetail(i)) all.push_back(LineOf(*record));
    return all;
}

// The host's own recalculation of the line and of the document's totals.
void CDReturnSupp::RecalculateLine(GridLine& line) {
    erp::DReturnToSupplier* document = GetReturn();
    // A line built on another kind of record is ignored, since the host can only calculate its own
    // sales lines.
    auto* record = dynamic_cast<erp::TSaleDocDetail*>(line.record);
    if (!document || !record) return;
    // The line comes first and the totals after it, so they include its new amounts. The totals
    // are invalidated before the update so that they are worked out again.
    document->CalculateLine(record, 1, 0);
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
}

// A line whose unit the host cannot count in packs keeps the packs it has.
void CDReturnSupp::UpdateWeights(GridLine& line) {
    erp::DReturnToSupplier* document = GetReturn();
    auto* shipping = document ? dynamic_cast<erp::CDSaleDocShipping*>(
                                    document->GetClientDoc(RUNTIME_CLASS(erp::CDSaleDocShipping)))
                              : nullptr;
    // Both are needed: the shipping part of the host for the totals, and the extra columns for the
    // pallet unit.
    if (!shipping || !line.extras) return;
    DataInt packs(0);
    hubparts::LineQuantities(document).CalculatePesiVolumi(*line.item, *line.uom, *line.qty,
                                                           *line.extras->pallet, packs);
    // `packs` starts at 0 and a result of 0 means no count. A line with 12 packs becomes 5 when
    // the host counts 5, and stays at 12 when it gives 0. The goods totals are worked out again in
    // both cases.
    if (static_cast<int>(packs) != 0) *line.packs = static_cast<int>(packs);
    shipping->CalculateTotalsGoods();
}

void CDReturnSupp::PrepareLine(GridLine& line) {
    erp::TRItemsGoodsData goods(m_pServerDocument);
    // An item without goods data keeps its packs unit and is not priced again.
    if (goods.FindRecord(*line.item) != TableReader::FOUND) return;
    *line.packsUoM = goods.GetRecord()->PacksUoM;
    // Priced only after the new packs unit is in the record, so the host calculates with it.
    RecalculateLine(line);
}

DataStr CDReturnSupp::LineSupplier(const GridLine& line) {
    // A line takes the return's supplier when it is stored: until then, and after the header's
    // supplier changed, the header's is the one it will have.
    const DataStr supplier = RitornaSupplier();
    // The header wins even over a different supplier stored on the line, which is read only when
    // the header has none.
    if (!supplier.IsEmpty()) return supplier;
    auto* record = dynamic_cast<erp::TSaleDocDetail*>(line.record);
    return record ? record->Customer : DataStr();
}

// The pallet calculations follow the same rule as the containers, so both look up the same
// supplier for a line.
DataStr CDReturnSupp::PalletSupplier(const GridLine& line) {
    return LineSupplier(line);
}

void CDReturnSupp::CopyExciseFromSource(GridLine& line, hubparts::GridLineExtras& extras) {
    auto* record = dynamic_cast<erp::TSaleDocDetail*>(line.record);
    // A line not linked to a purchase document has no source, and its excise fields stay as they
    // are. The same holds when the purchase line is not found or has no extra columns.
    if (!record || record->PurchaseDocId.IsEmpty()) return;
    erp::TRPurchaseDocDetail source(m_pServerDocument);
    if (source.FindRecord(record->PurchaseDocId, record->PurchaseDocLine) != TableReader::FOUND)
        return;
    const auto* from = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(source.GetRecord());
    if (!from) return;
    *extras.inlandDuty = from->InlandDuty;
    *extras.markState = from->MarkState;
    *extras.conai = from->Conai;
    *extras.transport = from->Transport;
}

// Works on the record the event brings, which need not be the current line of the grid.
void CDReturnSupp::OnCalculateCustomAccisa(erp::TSaleDocDetail* record) {
    if (!record) return;
    GridLine line = LineOf(*record);
    DoUnitValue(line);
}

// As above, the record comes from the event, but here the excise data are loaded and the unit
// value is not the starting point.
void CDReturnSupp::OnCaricaDatiAccisa(erp::TSaleDocDetail* record) {
    if (!record) return;
    GridLine line = LineOf(*record);
    CaricaDatiAccisa(line);
}

// Rebuild.

bool CDReturnSupp::GeneraRigheVuoti() {
    erp::DReturnToSupplier* document = GetReturn();
    const erp::TSaleDoc* header = GetHeader();
    const TVodezAzeduvazDefault* params = GetParameters();
    // These refusals all come before the rebuild starts, so a false result leaves the rows already
    // in the grid alone.
    if (!document || !header || !params || !GetDBTRighe()) return false;
    if (header->Invoiced) return false;
    erp::DBTSaleDocDetail* lines = document->GetLinesDBT();
    if (!lines) return false;
    // The look-ups of every line on one snapshot, outside a transaction too.
    const SqlReadSnapshot snapshot(m_pServerDocument->GetTBContext()->GetConnection());
    lines->Reload(false);
    const DataStr supplier = header->CustSupp;
    PurchaseGridRebuild& rebuild = Rebuild();
    // From here on the grid is being replaced: a new condition for refusing the rebuild belongs
    // above this line.
    rebuild.Start(supplier);
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* record = lines->GetDetail(i);
        if (!TB_ASSERT(record, "pDocLine")) continue;
        // A line that would not be stored brings no containers into the grid.
        if (!record->IsStorable()) continue;
        GridLine line = LineOf(*record);
        // Before IncludeLine, so that the containers are worked out with the pallet data of the
        // purchase line. This writes to the return's line itself, not to a copy.
        if (line.extras) CopyPalletFromSource(*record, *line.extras);
        // A step's container and quantity go together: the base unit replaces the packs'
        // result only with a container of its own, so bottles are never counted as crates.
        rebuild.IncludeLine(line, supplier, {.baseUnitNeedsContainer = true});
    }
    // Closes the rebuild once, after the last line has been included.
    rebuild.Finish();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
    return true;
}

// A line sent back from a purchase takes that line's pallet unit and flag, and its count when
// it has none of its own.
void CDReturnSupp::CopyPalletFromSource(const erp::TSaleDocDetail& record,
                                        const hubparts::GridLineExtras& extras) {
    // A line entered by hand, with no purchase behind it, keeps its own pallet data.
    if (record.PurchaseDocId.IsEmpty()) return;
    erp::TRPurchaseDocDetail source(m_pServerDocument);
    if (source.FindRecord(record.PurchaseDocId, record.PurchaseDocLine) != TableReader::FOUND)
        return;
    const auto* from = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(source.GetRecord());
    if (!from) return;
    *extras.pallet = from->Pallet;
    // With 4 pallets on the purchase line, an empty count becomes 4 and a count of 3 stays 3. The
    // unit and the flag, in contrast, are taken from the purchase line at every rebuild.
    if (extras.palletNo->IsEmpty()) *extras.palletNo = from->PalletNo;
    *extras.palletAuto = from->IsPalletAuto;
}

void CDReturnSupp::RicalcoloVuoti() {
    // The supplier is settled first, because the containers of each line are looked up for it.
    DoSupplierChanged();
    m_bRigheGenerate = GeneraRigheVuoti();
    // When the rebuild is refused the rows have not changed, so the totals are left as they are
    // too.
    if (m_bRigheGenerate) CalcolaTotaliVuoti();
}

bool CDReturnSupp::AlmenoUnVuoto() {
    // Outside a save's finished grid the rows may be out of date, so they are rebuilt before being
    // counted. A refused rebuild does not end the test: the rows kept in the grid are counted.
    if (!m_bGridOfSave) m_bRigheGenerate = GeneraRigheVuoti();
    if (GetRowCount() == 0) return false;
    if (MovesStock()) return true;
    // A return that does not move the stock still counts when its goods are already posted.
    const erp::TSaleDoc* header = GetHeader();
    return header && header->PostedToInventory;
}

bool CDReturnSupp::MovesStock() {
    const erp::DReturnToSupplier* document = GetReturn();
    // Either reason is enough, the return's inventory reason or its return inventory reason.
    return document && (document->IsInventoryToBeDone() || document->IsReturnInventoryToBeDone());
}

bool CDReturnSupp::IsHeaderReady() {
    const erp::TSaleDoc* header = GetHeader();
    // Reads the stored state, while IsDocumentReady asks whether this save is issuing the return.
    // OnOkTransaction accepts either.
    return header && header->Issued;
}

bool CDReturnSupp::IsDocumentReady() {
    const erp::DReturnToSupplier* document = GetReturn();
    return document && document->IsIssuing();
}

DataEnum CDReturnSupp::RitornaSourceDocType() {
    const erp::TSaleDoc* header = GetHeader();
    // Without a header the fixed type of a return to supplier stands in, so the result is never an
    // empty type.
    return header ? header->DocumentType : DataEnum(erp::enums::SaleDocReturnToSupplier);
}

// Only a return neither issued nor being issued would lose its number, and the postings are
// never offered to one.
bool CDReturnSupp::OnOkTransaction() {
    // The postings learn whether the return is issued, and under which number, before the base
    // class's handler runs.
    if (erp::TSaleDoc* header = GetHeader())
        PostingsInSave(IsHeaderReady() || IsDocumentReady(), header->DocNo);
    return CDGrigliaVuotiAcq::OnOkTransaction();
}

void CDReturnSupp::ReportExtraFailure(const char* failure) {
    const erp::DReturnToSupplier* document = GetReturn();
    // The message is composed by the return, so without one the base class reports the failure.
    if (!document) return CDGrigliaVuotiAcq::ReportExtraFailure(failure);
    CDiagnostic* messages = m_pServerDocument->GetMessages();
    // A rule of 74 underscores separates the failure from the messages before it. Both go in as
    // warnings, the text looked up by `failure` under this class's name.
    messages->Add(std::string(74, '_'), CDiagnostic::TYPE_WARNING);
    messages->Add(document->ComposeMessageError(SourceStrings::Load(kReturnSource, failure)),
                  CDiagnostic::TYPE_WARNING);
}

void CDReturnSupp::OnSupplierChanged() {
    // Refreshed before DoSupplierChanged, so that nothing it does can meet the previous supplier
    // in m_Supplier.
    m_Supplier = RitornaSupplier();
    DoSupplierChanged();
}

// The save.

// The grid the save's operations have just built is the one stored.
bool CDReturnSupp::OnBeforeOkTransaction() {
    // Built here only if no earlier step of this save has done so. The call below then marks it as
    // the grid of the save, and later steps use it as it stands.
    if (!m_bGridOfSave) m_bRigheGenerate = GeneraRigheVuoti();
    GridOfSaveBuilt();
    // A line the host priced again (its packs, its quantity) lost its excise: the excise goes
    // back into the amounts here, as on the purchase documents, whoever else prices the lines.
    m_Lines.RicalcolaAccisa(false);
    CheckTabbedActive();
    // As warnings: the save goes on with the grid as it was.
    if (!m_bRigheGenerate && m_pServerDocument)
        for (const char* text :
             {kReturnNoticeFrame, kSummarisedNotice, kReturnGridKeptNotice, kReturnNoticeFrame})
            m_pServerDocument->GetMessages()->Add(text, CDiagnostic::TYPE_WARNING);
    // The base class alone decides whether the save goes on; the warnings above do not change the
    // result.
    return CDGrigliaVuotiAcq::OnBeforeOkTransaction();
}

void CDReturnSupp::OnGoInBrowseMode() {
    // The tab is checked after the base class has finished its own move to browse mode.
    CDGrigliaVuotiAcq::OnGoInBrowseMode();
    CheckTabbedActive();
}

// Back on the lines when the return leaves the empties tab behind.
void CDReturnSupp::CheckTabbedActive() {
    // An unattended run has no user in front of the tabs, so nothing is switched.
    if (!m_pServerDocument || m_pServerDocument->IsInUnattendedMode()) return;
    CAbstractFormView* view = m_pServerDocument->GetFirstView();
    auto* tabs =
        view ? dynamic_cast<CTabManager*>(view->FindControl(erp::ids::SaleDocTabManager)) : nullptr;
    CTabDialog* active = tabs ? tabs->GetActiveDlg() : nullptr;
    // The lines tab is activated only when the empties tab is the one showing; a user on another
    // tab stays there.
    if (active && active->IsKindOf(RUNTIME_CLASS(CGrigliaVuotiAcqTabDlg)))
        tabs->Activate(erp::ids::SaleDocLinesTab);
}

}  // namespace cratespurchaseshooks
