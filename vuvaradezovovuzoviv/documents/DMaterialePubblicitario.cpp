/*
 * Runs a movement from its blank header to its deletion, in a window or driven by other code.
 * OnAttachData builds the blocks and lookups, and OnPrepareAuxData shows a provisional id that
 * TakeMaterialId takes again at the save. OnOkTransaction refuses a second movement for a document
 * and, for a person's save, brings the header's mark and the link rows into line; OnOkDelete
 * releases the link. The field handlers fill the current line and have DoImpostaMaturato work out
 * its Matured.
 */
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLSalesPeople.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TRItems.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/HKLSaleDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CMessages.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/DerivedRow.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/dbl/HKLAdvertisingItems.h"
#include "vuvaradezovovuzoviv/dbl/PactEnums.h"
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryDetail.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"
#include "vuvaradezovovuzoviv/dbl/TUAdvDocument.h"
#include "vuvaradezovovuzoviv/documents/AdvAccrual.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementFill.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementPosting.h"
#include "vuvaradezovovuzoviv/documents/PactFormsIds.h"

namespace pactforms {

using pacttables::TAdvMaterialDetail;
using pacttables::TAdvMaterialHead;

IMPLEMENT_DYNCREATE(DMaterialePubblicitario, CAbstractFormDoc)

namespace {

// The sales document types a movement refers to, and the host document of each.
const char* SaleDocNamespace(WORD item) {
    switch (item) {
        case 2:
            return "ERP.Sales.Documents.Invoice";
        case 3:
            return "ERP.Sales.Documents.AccInvoice";
        case 4:
            return "ERP.Sales.Documents.CreditNote";
        case 6:
            return "ERP.Sales.Documents.Receipt";
        case 7:
            return "ERP.aSales.SalesDocuments.Receipt";
        default:
            return nullptr;
    }
}

bool IsSaleDocType(WORD item) {
    // Type 5 is left out: with it, a changed number clears the header's Document_Id instead of
    // searching for a sales document.
    return (item >= 1 && item <= 4) || item == 6 || item == 7;
}

// An empty end counts as the date itself.
bool IsValidOn(const AdvCategory& category, const DataDate& date) {
    const DataDate end = category.end.IsEmpty() ? date : category.end;
    // Both ends are included: a category running from 1 to 31 March holds on the 1st and on the
    // 31st.
    return !(date < category.start) && !(end < date);
}

}  // namespace

DMaterialePubblicitario::DMaterialePubblicitario() {
    // Quantity and total share one handler because the item's category type decides which of the
    // two the accrual is based on.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_MAT_LINE_ITEM, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_MAT_DOC_TYPE, [this] { OnDocTypeChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_MAT_DOC_NO, [this] { OnDocNoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_MAT_LINE_QTY, [this] { OnImpostaMaturato(); })
        .Control(EN_VALUE_CHANGED, IDC_MAT_LINE_TOT_DOCUMENT, [this] { OnImpostaMaturato(); })
        .Command(IDC_MAT_OPEN_DOCUMENT, [this] { OnOpenReferredDocument(); });
}

bool DMaterialePubblicitario::OnAttachData() {
    SetFormTitle(_TB("Materiale Pubblicitario"));
    auto* master = new DBTMaterialePubblicitario(this);
    // The lines hang from the header block, which is how they reach its record through
    // GetMasterRecord.
    master->Attach(new DBTAdvMaterialDetail(this));
    m_pHKLCustomer = new erp::HKLCustSupp;
    m_pHKLCustomer->SetSelCustSupp(0);
    m_pHKLCustomer->EnableAddOnFly(true);
    m_pHKLCustomer->MustExistData(true);
    AttachHotLink(m_pHKLCustomer);
    m_pHKLItems = new pacttables::HKLAdvertisingItems;
    m_pHKLSalesPeople = new erp::HKLSalesPeople;
    m_pHKLSaleDoc = new erp::HKLSaleDoc;
    // Unlike the customer lookup, these three do not let a missing record be added on the fly.
    for (HotKeyLink* lookup :
         std::vector<HotKeyLink*>{m_pHKLItems, m_pHKLSalesPeople, m_pHKLSaleDoc}) {
        lookup->EnableAddOnFly(false);
        lookup->MustExistData(true);
        AttachHotLink(lookup);
    }
    Attach(master);
    return true;
}

bool DMaterialePubblicitario::OnPrepareAuxData() {
    TAdvMaterialHead* header = GetHeader();
    if (!header) return true;
    const int mode = GetFormMode();
    // A caller that has already set an id keeps it. The provisional id is remembered so that
    // TakeMaterialId can tell the two apart.
    if (mode == NEW && header->Material_Id.IsEmpty()) {
        m_ProvisionalId = NextMaterialId();
        header->Material_Id = static_cast<std::int32_t>(m_ProvisionalId);
    }
    m_pHKLCustomer->FindRecord(&header->Customer);
    m_pHKLSalesPeople->FindRecord(&header->Salesperson);
    SetSelHotLink(header->DocType);
    ReattachHotLink(*header);
    return true;
}

bool DMaterialePubblicitario::OnOkTransaction() {
    TAdvMaterialHead* header = GetHeader();
    if (!header) return true;
    // Saved in its window, the movement is kept by hand from then on, however its edit began:
    // the act is recorded in this save's transaction, and the marks follow the record.
    const int mode = GetFormMode();
    const bool byHand = (mode == NEW || mode == EDIT) && !IsInUnattendedMode();
    if (!IsOnlyMovementOfItsDocument(*header)) return false;
    // An unattended save ends here, with IsManual and the link rows as its caller left them.
    if (!byHand) return true;
    // The acts are recorded before IsKeptByHand is asked about the document, so that its answer
    // can count this very save.
    RecordPersonsActs(*header);
    // A movement that names no document is the person's alone.
    header->IsManual = header->Document_Id.IsEmpty() ||
                       AdvMovementPosting::IsKeptByHand(this, header->Document_Id);
    return RecordKeptByHand(*header);
}

void DMaterialePubblicitario::RecordPersonsActs(const TAdvMaterialHead& header) {
    SqlSession* session = GetUpdatableSqlSession();
    SqlConnection* company = session ? session->GetSqlConnection() : nullptr;
    if (!company) return;
    DBTMaterialePubblicitario* master = GetDBTMaterialePubblicitario();
    // An edit hands over the row as it was read, next to the row being saved. A new movement has
    // no earlier row, so its list stays empty.
    const SqlRecord* read = master && GetFormMode() == EDIT ? master->GetOldRecord() : nullptr;
    std::vector<const SqlRecord*> before;
    if (read) before.push_back(read);
    DerivedRow::DeclaredFor(TAdvMaterialHead::GetStaticName())
        .RecordSave(*company, before, {&header});
}

bool DMaterialePubblicitario::HasOtherMovement(const TAdvMaterialHead& header) {
    TAdvMaterialHead other;
    SqlTable table(&other, GetUpdatableSqlSession());
    table.Open();
    table.Select(other.Material_Id);
    table.AddFilterKey(other.Document_Id, "P1", header.Document_Id);
    // Leaving out the movement's own id gives the same answer whether or not its row is still
    // stored. The caller has already turned away an empty Document_Id.
    table.AddFilterKey(other.Material_Id, "P2", header.Material_Id, "<>");
    table.Query();
    return !table.IsEOF();
}

bool DMaterialePubblicitario::IsOnlyMovementOfItsDocument(const TAdvMaterialHead& header) {
    // Movements without a document may be many, so the empty id is not searched for.
    if (header.Document_Id.IsEmpty()) return true;
    TAdvMaterialHead other;
    SqlTable table(&other, GetReadOnlySqlSession());
    table.Open();
    // The whole row is read, as the message quotes the other movement's number, date and id.
    // Sorting by id makes it name the lowest one.
    table.SelectAll();
    table.AddFilterKey(other.Document_Id, "P1", header.Document_Id);
    table.AddFilterKey(other.Material_Id, "P2", header.Material_Id, "<>");
    table.AddSortColumn(other.Material_Id);
    table.Query();
    if (table.IsEOF()) return true;
    GetMessages()->Add(
        cwsprintf(_TB("Il documento %s del %s ha già il movimento di materiale pubblicitario "
                      "%ld: un documento ne ha uno solo")
                      .c_str(),
                  other.DocNo.GetString().c_str(), other.DocDate.FormatData().c_str(),
                  static_cast<long>(static_cast<std::int32_t>(other.Material_Id))),
        CMessages::MSG_ERROR);
    return false;
}

bool DMaterialePubblicitario::OnOkDelete() {
    const TAdvMaterialHead* header = GetHeader();
    if (!header || header->Document_Id.IsEmpty()) return true;
    // The document's last movement gone, what people did on it goes too: the document's next
    // save makes it again as the program's.
    if (!HasOtherMovement(*header)) AdvMovementPosting::ForgetActs(this, header->Document_Id);
    pacttables::TUAdvDocument links(this);
    // A document without a link row has nothing to release, and the deletion goes on.
    if (links.FindRecord(header->Document_Id, true) != TableReader::FOUND) return true;
    pacttables::TAdvDocument* link = links.GetRecord();
    // The link is released only if it still names this movement. If movement 12 is deleted while
    // the link holds 15, the link stays with 15.
    if (!link || !(link->Material_Id == header->Material_Id)) return true;
    FreeLink(*link);
    return links.UpdateRecord();
}

// Changes only the record in memory; the caller must update the row afterwards.
void DMaterialePubblicitario::FreeLink(pacttables::TAdvDocument& link) {
    link.IsExecuted = false;
    link.IsManual = false;
    link.Material_Id.Clear();
    link.MaterialDate.Clear();
}

// The link rows say it too, so that every road that would make the movement again reads it: a
// document this movement no longer names is freed, the one it names has it, kept by hand.
bool DMaterialePubblicitario::RecordKeptByHand(const TAdvMaterialHead& header) {
    pacttables::TAdvDocument link;
    SqlTable others(&link, GetUpdatableSqlSession());
    others.Open(true);
    others.SelectAll();
    // Finds the rows that still point at this movement. If it was moved from document 7 to
    // document 9, row 7 is freed here and row 9 is filled below.
    others.AddFilterKey(link.Material_Id, "P1", header.Material_Id);
    others.AddSortColumn(link.Document_Id);
    others.Query();
    for (; !others.IsEOF(); others.MoveNext()) {
        if (link.Document_Id == header.Document_Id) continue;
        others.Edit();
        FreeLink(link);
        others.Update();
    }
    if (header.Document_Id.IsEmpty()) return true;
    pacttables::TUAdvDocument links(this);
    // No link row is created here: if the document has none, the save succeeds without it.
    if (links.FindRecord(header.Document_Id, true) != TableReader::FOUND) return true;
    pacttables::TAdvDocument* named = links.GetRecord();
    named->IsManual = header.IsManual;
    named->IsExecuted = true;
    named->Material_Id = header.Material_Id;
    named->MaterialDate = header.DocDate;
    return links.UpdateRecord();
}

long DMaterialePubblicitario::NextMaterialId() {
    TAdvMaterialHead last;
    SqlTable table(&last, GetReadOnlySqlSession());
    table.Open();
    table.Select(last.Material_Id);
    // Descending order with a single row reads just the highest id. With 40 stored the result is
    // 41, and with an empty table it is 1. Gaps lower down are not filled, but deleting the
    // highest movement makes its id available again.
    table.AddSortColumn(last.Material_Id, true);
    table.SetMaxRows(1);
    table.Query();
    const long highest = table.IsEOF() ? 0 : static_cast<std::int32_t>(last.Material_Id);
    // Past the highest id the column holds there is none to give: the save is refused.
    return highest >= std::numeric_limits<std::int32_t>::max() ? 0 : highest + 1;
}

void DMaterialePubblicitario::TakeMaterialId() {
    TAdvMaterialHead* header = GetHeader();
    if (!header) return;
    const long shown = static_cast<std::int32_t>(header->Material_Id);
    // Only an empty id or the provisional one is replaced. If 41 was shown and another user has
    // since saved a 41, this save takes 42; an id of 500 set by the caller stays.
    if (!header->Material_Id.IsEmpty() && shown != m_ProvisionalId) return;
    header->Material_Id = static_cast<std::int32_t>(NextMaterialId());
    // Remembering the new id lets a repeated save take a fresh one again, instead of treating this
    // one as set by the caller.
    m_ProvisionalId = static_cast<std::int32_t>(header->Material_Id);
}

// Blocks and rows.

DBTMaterialePubblicitario* DMaterialePubblicitario::GetDBTMaterialePubblicitario() const {
    return dynamic_cast<DBTMaterialePubblicitario*>(GetMaster());
}

DBTAdvMaterialDetail* DMaterialePubblicitario::GetDBTAdvMaterialDetail() const {
    // The block is looked up by its runtime class, so the document keeps no pointer of its own to
    // it.
    return dynamic_cast<DBTAdvMaterialDetail*>(GetDBTObject(RUNTIME_CLASS(DBTAdvMaterialDetail)));
}

TAdvMaterialHead* DMaterialePubblicitario::GetHeader() const {
    DBTMaterialePubblicitario* master = GetDBTMaterialePubblicitario();
    return master ? master->GetHead() : nullptr;
}

TAdvMaterialDetail* DMaterialePubblicitario::GetDetail(int row) const {
    DBTAdvMaterialDetail* lines = GetDBTAdvMaterialDetail();
    return lines ? lines->GetLine(row) : nullptr;
}

TAdvMaterialDetail* DMaterialePubblicitario::GetDetail() const {
    DBTAdvMaterialDetail* lines = GetDBTAdvMaterialDetail();
    return lines ? lines->GetLine(lines->GetCurrentRowIdx()) : nullptr;
}

TAdvMaterialDetail* DMaterialePubblicitario::AddaLine() {
    DBTAdvMaterialDetail* lines = GetDBTAdvMaterialDetail();
    auto* line = lines ? dynamic_cast<TAdvMaterialDetail*>(lines->AddRecord()) : nullptr;
    // The line is marked for storing at once, as OnPrepareRow also does. The result is null when
    // the block is missing or the new record is of another type.
    if (line) line->SetStorable(true);
    return line;
}

// The accrual.

void DMaterialePubblicitario::DoImpostaMaturato(TAdvMaterialDetail* line) {
    const TAdvMaterialHead* header = GetHeader();
    if (!line || !header) return;
    // A consuming line gives back what it is worth; the bands value only accruing lines.
    if (line->AdvStatus == DataEnum(pacttables::kAdvStatusConsumes)) {
        // A consuming line with a total of 120 gets a Matured of -120, whatever its item or
        // category.
        line->Matured = -static_cast<double>(line->TotDocument);
        return;
    }
    pacttables::HKLAdvertisingItems items;
    // From here on, an unknown item, a missing category, a date outside its validity or an
    // unexpected type leaves Matured as it was. The lookup is a local one, so the one attached to
    // the window keeps its record.
    if (items.FindRecord(&line->Item) != TableReader::FOUND) return;
    const pacttables::TAdvertisingItems item = *items.GetRecord();
    if (item.Category.IsEmpty()) return;
    const AdvCategory category = ReadAdvCategory(item);
    if (!IsValidOn(category, header->DocDate)) return;
    const bool quantity = item.CatType == DataEnum(pacttables::kCatTypeQuantity);
    if (!quantity && item.CatType != DataEnum(pacttables::kCatTypeAmount)) return;
    try {
        pacttables::TAdvCategoryDetail band;
        SqlTable table(&band, GetUpdatableSqlSession());
        table.Open();
        table.SelectAll();
        table.AddFilterKey(band.CatType, "P1", item.CatType);
        table.AddFilterKey(band.Category, "P2", item.Category);
        // The bands reach AdvAccrual in ascending order of UpTo.
        table.AddSortColumn(band.UpTo);
        table.Query();
        std::vector<AdvBand> bands;
        for (; !table.IsEOF(); table.MoveNext())
            bands.push_back({band.UpTo, band.Matured, band.Every});
        // Quantity categories count base units and amount categories count the line's total, so
        // the bands' limits are read in the matching measure.
        const double base = quantity ? BaseQuantity(*line) : static_cast<double>(line->TotDocument);
        line->Matured = AdvAccrual::Accrue(bands, base, quantity, category.cumulative);
    } catch (const SqlException&) {
        // The bands cannot be read: the line keeps its credit.
    }
}

// The bands count the item's base units, whatever unit the line was typed in: 4 boxes of 10
// earn what 40 pieces do. A unit that does not convert counts as it stands.
double DMaterialePubblicitario::BaseQuantity(const TAdvMaterialDetail& line) {
    // The conversion overwrites its argument, so it works on a copy and the line keeps the
    // quantity as typed.
    DataQty qty = line.Qty;
    erp::ConversionsUoM units(this);
    if (units.LoadProporzioni(line.Item) && !line.UoM.IsEmpty())
        units.ConvertQuantity(line.UoM, units.GetBaseUoM(), qty);
    return qty.GetValue();
}

// Handlers.

void DMaterialePubblicitario::EseguiCheckCategoria() {
    TAdvMaterialDetail* line = GetDetail();
    const TAdvMaterialHead* header = GetHeader();
    // An unattended run has nobody to answer the message box, so it skips the check.
    if (!line || !header || IsInUnattendedMode()) return;
    if (m_pHKLItems->FindRecord(&line->Item) != TableReader::FOUND) return;
    const pacttables::TAdvertisingItems item = *m_pHKLItems->GetRecord();
    // Items that do not increase the credit are not checked. For the others this is only a
    // warning, and the item stays on the line.
    if (!item.IsIncreaseCredit) return;
    if (!IsValidOn(ReadAdvCategory(item), header->DocDate))
        AfxTBMessageBox(_TB("La Categoria impostata NON è più valida..."), 0);
}

void DMaterialePubblicitario::OnItemChanged() {
    TAdvMaterialDetail* line = GetDetail();
    if (!line) return;
    erp::TRItems items(this);
    // An unknown item leaves the unit and description already on the line.
    if (items.FindRecord(line->Item) == TableReader::FOUND) {
        line->UoM = items.GetRecord()->BaseUoM;
        line->l_Description = items.GetRecord()->Description;
    }
    EseguiCheckCategoria();
    UpdateDataView();
}

void DMaterialePubblicitario::SetSelHotLink(const DataEnum& docType) {
    // With any other type the lookup keeps the sales document type it was last given.
    if (IsSaleDocType(docType.GetItemValue())) m_pHKLSaleDoc->SetDocumentType(docType);
}

// The sales-document lookup stays on the number's control: only what it searches follows
// the header.
void DMaterialePubblicitario::ReattachHotLink(const TAdvMaterialHead& header) {
    if (IsInUnattendedMode()) return;
    m_pHKLSaleDoc->SetDocDate(header.DocDate);
}

void DMaterialePubblicitario::OnDocTypeChanged() {
    TAdvMaterialHead* header = GetHeader();
    SetSelHotLink(header->DocType);
    ReattachHotLink(*header);
    UpdateDataView();
}

void DMaterialePubblicitario::OnDocNoChanged() {
    TAdvMaterialHead* header = GetHeader();
    if (IsSaleDocType(header->DocType.GetItemValue())) {
        // The date is set before the search because the lookup takes it into account when looking
        // for the number.
        m_pHKLSaleDoc->SetDocDate(header->DocDate);
        m_pHKLSaleDoc->FindRecord(&header->DocNo);
        header->Document_Id = m_pHKLSaleDoc->GetRecord()->SaleDocId;
    } else {
        // Without this, the id found under an earlier type would still tie the movement to that
        // sales document.
        header->Document_Id.Clear();
    }
    UpdateDataView();
}

void DMaterialePubblicitario::OnImpostaMaturato() {
    DoImpostaMaturato(GetDetail());
    UpdateDataView();
}

void DMaterialePubblicitario::OnOpenReferredDocument() {
    const TAdvMaterialHead* header = GetHeader();
    if (!header || header->Document_Id.IsEmpty()) return;
    const char* ns = SaleDocNamespace(header->DocType.GetItemValue());
    // A type with no host document listed opens nothing.
    if (!ns) return;
    auto* sale = dynamic_cast<erp::ADMSaleDocObj*>(AfxGetTbCmdManager()->RunADMDocument(
        erp::ADMSaleDocObj::admADMSaleDocObj, "Default", ns, this));
    if (!sale) return;
    // The id must be in place before BrowseRecord, which loads the record it names.
    sale->SetSaleDocId(header->Document_Id);
    sale->BrowseRecord(true, 0);
}

}  // namespace pactforms
