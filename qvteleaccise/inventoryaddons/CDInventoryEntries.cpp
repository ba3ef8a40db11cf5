/*
 * Extends the inventory entry with a document type on its header and a stamp range and register
 * line on its lines. The view and grid hooks link controls to the add-on fields; change handlers
 * then propose the document type from the reason, and the last stamp from the first stamp and the
 * quantity. A save checks the lines against what was already sent to the register, then the fit of
 * their stamp ranges, while a delete makes just a check on sent lines. The methods share
 * m_pMasterDoc and m_pDocVerbale, so OnAttachData has to run before them.
 */
#include "qvteleaccise/inventoryaddons/CDInventoryEntries.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "erp/inventory/DBTInventoryEntriesDetail.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/InventoryEntriesIds.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "qvteleaccise/dbl/BaseUnits.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TInventoryEntriesAddOn.h"
#include "qvteleaccise/dbl/TRCausaliAccise.h"
#include "qvteleaccise/dbl/TTAInvEntriesDetailAddOn.h"
#include "qvteleaccise/inventoryaddons/StockHooksIds.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/AddLinkAndCreateControl.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CDiagnostic.h"
#include "tbges/DBTMaster.h"
#include "vodezazeduvaz/dbl/HKLDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"

namespace excisestockhooks {

IMPLEMENT_DYNCREATE(CDInventoryEntries, CClientDoc)

namespace {

// Compares the runtime class by its name, ignoring case, so the host's view and grid classes need
// not be known here. A class derived from them under a name of its own does not match, and a null
// object gives false.
bool IsClass(const CObject* object, const char* className) {
    return object && CompareNoCase(object->GetRuntimeClass()->m_lpszClassName, className) == 0;
}

// The last stamp of a range of whole stamps, one on each base unit the line moves (while 12.9
// bottles are typed, the range shows 12; the save refuses a quantity that is no whole number of
// stamps), or none when it lies beyond what a stamp number holds: a wrapped number would name
// stamps never moved.
std::optional<std::int32_t> LastStrip(const excisetables::TTAInvEntriesDetailAddOn& stamps,
                                      double units) {
    const double count = std::trunc(units);
    // The first stamp counts as one of the range, hence the minus one: from stamp 101, 12 units
    // end on 101 + 12 - 1 = 112. The sum is done in double, which holds whole numbers of this size
    // exactly, where a 32-bit sum could overflow.
    const double last =
        static_cast<double>(static_cast<std::int32_t>(stamps.QV_FromStrip)) + count - 1;
    // From stamp 2147483640, 8 units end on 2147483647, the greatest number that fits, while 10
    // units would end on 2147483649 and give none. The test must come before the cast, which is
    // undefined for a value out of range.
    if (last > std::numeric_limits<std::int32_t>::max() ||
        last < std::numeric_limits<std::int32_t>::min())
        return std::nullopt;
    return static_cast<std::int32_t>(last);
}

}  // namespace

// The handlers are bound to control ids, some of the host's own controls and some of those added
// here. Quantity and unit share one handler because either of them changes the number of base
// units, and so the end of the range.
CDInventoryEntries::CDInventoryEntries() : m_Label(_TB("Documento Verbale")) {
    SetMsgRoutingMode(true);
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_HOST_ENTRY_REASON, [this] { OnReasonChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_FROM_STRIP, [this] { OnFromStripChanged(); })
        .Control(EN_VALUE_CHANGED, erp::IDC_INVENTORY_LINE_QTY, [this] { OnQuantityChanged(); })
        .Control(EN_VALUE_CHANGED, erp::IDC_INVENTORY_LINE_UOM, [this] { OnQuantityChanged(); })
        .Control(EN_KILLFOCUS, IDC_HOST_ENTRY_DOCNO, [this] { OnDocNoKillFocus(); })
        .Control(CBN_KILLFOCUS, IDC_DOCUMENT_TYPE, [this] { OnTipoDocumentoKillFocus(); });
}

bool CDInventoryEntries::OnAttachData() {
    // The cast gives null when the server document is not an inventory entry. The hooks and
    // handlers test the pointer and then leave the document as it is.
    m_pMasterDoc = dynamic_cast<erp::DInventoryEntries*>(GetServerDoc());
    TB_ASSERT(m_pMasterDoc, "CDInventoryEntries::OnAttachData");
    m_pDocVerbale = static_cast<cratestables::HKLDocumentiVerbali*>(
        AttachHotLink(new cratestables::HKLDocumentiVerbali));
    // A typed document code must exist in the lookup's table, but the user may add a missing one
    // from the combo.
    m_pDocVerbale->EnableAddOnFly(true);
    m_pDocVerbale->MustExistData(true);
    return true;
}

bool CDInventoryEntries::OnPrepareAuxData() {
    erp::TInventoryEntries* header = m_pMasterDoc ? m_pMasterDoc->GetHeader() : nullptr;
    auto* extra = header ? AddOnFieldsOf<excisetables::TInventoryEntriesAddOn>(header) : nullptr;
    // Reads the document type stored in the entry into the lookup, so that the description linked
    // to the lookup's record belongs to the entry now shown.
    if (extra) m_pDocVerbale->FindRecord(&extra->QV_DocumentType);
    return true;
}

void CDInventoryEntries::OnBuildDataControlLinks(CAbstractFormView* view) {
    if (!m_pMasterDoc || !IsClass(view, "CInventoryEntriesView")) return;
    erp::TInventoryEntries* header = m_pMasterDoc->GetHeader();
    auto* extra = header ? AddOnFieldsOf<excisetables::TInventoryEntriesAddOn>(header) : nullptr;
    if (!extra) return;
    // The label has no record behind it: its text is m_Label, a member of this client document,
    // because the link needs a data object that outlives this call.
    AddLinkAndCreateControl(*view, "DescriTipoDocumento", WS_CHILD | WS_VISIBLE, {380, 45, 540, 63},
                            IDC_DOCUMENT_TYPE_LABEL, nullptr, &m_Label, RUNTIME_CLASS(CStrStatic));
    AddLinkAndCreateControl(
        *view, "TipoDocumento",
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | CBS_DROPDOWN | CBS_SORT,
        {380, 65, 490, 85}, IDC_DOCUMENT_TYPE, header, &extra->QV_DocumentType,
        RUNTIME_CLASS(CStrCombo), m_pDocVerbale);
    // The description is a field of the lookup's record, not of the entry, so it follows the
    // searches made in OnPrepareAuxData and OnReasonChanged.
    if (cratestables::TDocumentiVerbali* doc = m_pDocVerbale->GetRecord())
        AddLinkAndCreateControl(*view, "Descri",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL,
                                {380, 88, 550, 148}, IDC_DOCUMENT_TYPE_DESCRIPTION, doc,
                                &doc->Description, RUNTIME_CLASS(CStrEdit));
}

void CDInventoryEntries::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!m_pMasterDoc || !IsClass(bodyEdit, "CInventoryEntriesBodyEditRows")) return;
    erp::DBTInventoryEntriesDetail* lines = m_pMasterDoc->GetLinesDBT();
    // The columns are linked to the fields of the prototype row, not of a data row, so they can be
    // defined while the entry still has no lines.
    erp::TInventoryEntriesDetail* line = lines ? lines->GetPrototype() : nullptr;
    auto* stamps = line ? AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(line) : nullptr;
    if (!stamps) return;
    bodyEdit->AddColumn("serie contrassegno", _TB("serie contrassegno"), 0, IDC_STRIP_SERIES,
                        &stamps->QV_StripSeries, RUNTIME_CLASS(CStrEdit));
    bodyEdit->AddColumn("da contrassegno", _TB("da contrassegno"), 0, IDC_FROM_STRIP,
                        &stamps->QV_FromStrip, RUNTIME_CLASS(CLongEdit));
    bodyEdit->AddColumn("a contrassegno", _TB("a contrassegno"), 0, IDC_TO_STRIP,
                        &stamps->QV_ToStrip, RUNTIME_CLASS(CLongEdit));
    bodyEdit->AddColumn("Riga registro", _TB("Riga registro"), 0, IDC_REGISTER_LINE,
                        &stamps->QV_RegisterLine, RUNTIME_CLASS(CLongEdit));
}

void CDInventoryEntries::OnReasonChanged() {
    erp::TInventoryEntries* header = m_pMasterDoc ? m_pMasterDoc->GetHeader() : nullptr;
    auto* extra = header ? AddOnFieldsOf<excisetables::TInventoryEntriesAddOn>(header) : nullptr;
    if (!extra) return;
    excisetables::TRCausaliAccise reasons(m_pMasterDoc);
    // A reason with excise data replaces the document type already in the entry, even one the user
    // chose, and even when its own VerbalDoc is empty. A reason without excise data leaves the
    // type unchanged. The lookup is searched again because the type is set here by code, and its
    // description has to follow.
    if (reasons.FindRecord(header->Reason) == TableReader::FOUND) {
        extra->QV_DocumentType = reasons.GetRecord()->VerbalDoc;
        m_pDocVerbale->FindRecord(&extra->QV_DocumentType);
    }
    m_pMasterDoc->UpdateDataView();
}

void CDInventoryEntries::OnFromStripChanged() {
    erp::DBTInventoryEntriesDetail* lines = m_pMasterDoc ? m_pMasterDoc->GetLinesDBT() : nullptr;
    auto* line =
        lines ? dynamic_cast<erp::TInventoryEntriesDetail*>(lines->GetCurrentRow()) : nullptr;
    auto* stamps = line ? AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(line) : nullptr;
    if (!stamps) return;
    // A range that cannot end on a stamp number, or whose unit does not convert into stamps, is
    // refused by the save, which names it.
    const std::optional<double> units = excisetables::BaseUnits(m_pMasterDoc).Of(*line);
    // No last stamp is proposed in two cases: the unit does not convert into base units, or the
    // range would end beyond the numbers a stamp can have. The column is then cleared, so that no
    // end computed for an earlier quantity stays beside the new one.
    const std::optional<std::int32_t> last =
        units ? LastStrip(*stamps, *units) : std::optional<std::int32_t>();
    if (last)
        stamps->QV_ToStrip = *last;
    else
        stamps->QV_ToStrip.Clear();
    m_pMasterDoc->UpdateDataView();
}

// A stamped line moves one stamp a base unit: its range follows a new quantity or unit from the
// same first stamp.
void CDInventoryEntries::OnQuantityChanged() {
    erp::DBTInventoryEntriesDetail* lines = m_pMasterDoc ? m_pMasterDoc->GetLinesDBT() : nullptr;
    auto* line =
        lines ? dynamic_cast<erp::TInventoryEntriesDetail*>(lines->GetCurrentRow()) : nullptr;
    auto* stamps = line ? AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(line) : nullptr;
    // Without the test for an empty first stamp, a plain line of 12 units would get 0 + 12 - 1 =
    // 11 as its last stamp. IsStamped would then count it as a stamped line, and the save would
    // refuse it for lacking a first stamp.
    if (!stamps || stamps->QV_FromStrip.IsEmpty()) return;
    OnFromStripChanged();
}

// Why the line's range of stamps cannot be stored (empty when it can): a range without its first
// stamp (the customs file would send it from stamp 0), a quantity that is not a whole number of
// stamps, a range that runs past the last stamp number or does not hold one stamp for each unit
// the line moves.
std::string CDInventoryEntries::StampRangeError(
    int row, const erp::TInventoryEntriesDetail& line,
    const excisetables::TTAInvEntriesDetailAddOn& stamps) {
    // The checks build on one another: first stamp, unit, whole quantity, end of the range, typed
    // last stamp. The first that fails gives the message, so a later one can rely on the values
    // before it. The row index starts at 0 and is shown to the user from 1.
    const int first = static_cast<int>(static_cast<std::int32_t>(stamps.QV_FromStrip));
    if (first < 1)
        return cwsprintf(_TB("Riga %d, colonna \"da contrassegno\": una riga con serie o ultimo "
                             "contrassegno indica il primo contrassegno, un numero da 1 (%d)")
                             .c_str(),
                         row + 1, first);
    const std::optional<double> units = excisetables::BaseUnits().Of(line);
    if (!units)
        return cwsprintf(_TB("Riga %d, colonna \"UoM\": l'unità %s dell'articolo %s non si "
                             "converte nella sua unità base, su cui si contano i contrassegni")
                             .c_str(),
                         row + 1, line.UoM.GetString().c_str(), line.Item.GetString().c_str());
    const double quantity = *units;
    // The lower bound refuses zero, negative quantities and fractions such as 0.5. The second test
    // measures the distance to the nearest whole number: 12.9 is 0.1 away from 13 and is refused,
    // while a difference within DataQty::Epsilon passes as rounding noise.
    if (quantity < 1 || std::abs(quantity - std::round(quantity)) > DataQty::Epsilon)
        return cwsprintf(_TB("Riga %d, colonna \"Qty\": una riga con contrassegni muove un numero "
                             "intero di unità base, da 1 (%s)")
                             .c_str(),
                         row + 1, DataQty(quantity).FormatData().c_str());
    const int count = static_cast<int>(std::llround(quantity));
    const std::optional<std::int32_t> last = LastStrip(stamps, quantity);
    if (!last)
        return cwsprintf(_TB("Riga %d, colonna \"da contrassegno\": %d contrassegni dal numero %d "
                             "vanno oltre l'ultimo numero di contrassegno (%d)")
                             .c_str(),
                         row + 1, count, first, std::numeric_limits<std::int32_t>::max());
    // The user can overwrite the proposed last stamp, so it is compared with the computed one.
    // With first stamp 101, quantity 12 and a typed end of 110, the computed end is 112 and the
    // message names all four numbers.
    const int typed = static_cast<int>(static_cast<std::int32_t>(stamps.QV_ToStrip));
    if (typed == *last) return {};
    return cwsprintf(_TB("Riga %d, colonna \"a contrassegno\": i contrassegni dal numero %d al "
                         "numero %d non sono i %d della quantità (l'ultimo è il %d)")
                         .c_str(),
                     row + 1, first, typed, count, static_cast<int>(*last));
}

// A line names stamps when it gives any of their series, first or last number.
bool CDInventoryEntries::IsStamped(const excisetables::TTAInvEntriesDetailAddOn& stamps) {
    // The series is trimmed first, so one made of blanks alone does not turn a plain line into a
    // stamped one.
    return !stamps.QV_FromStrip.IsEmpty() || !stamps.QV_ToStrip.IsEmpty() ||
           !Trim(stamps.QV_StripSeries.GetString()).empty();
}

namespace {

// What the stamp register holds of a line: the line itself, the stamps it moves (its quantity in
// its unit) and their range, its number in the register and the record the run sent of it.
bool HoldsSentStamps(const SqlRecord& now, const SqlRecord& read) {
    // The static casts rely on both records being rows of the entry's lines; SentLines hands this
    // function over together with those lines. Item and unit ignore case and the quantity allows a
    // tolerance, whereas the series and the sent record must match exactly. A row without the
    // add-on fields counts as changed.
    const auto& line = static_cast<const erp::TInventoryEntriesDetail&>(now);
    const auto& sent = static_cast<const erp::TInventoryEntriesDetail&>(read);
    const auto* stamps = AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(&line);
    const auto* sentStamps = AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(&sent);
    return stamps && sentStamps && line.Line == sent.Line &&
           CompareNoCase(line.Item.GetString(), sent.Item.GetString()) == 0 &&
           CompareNoCase(line.UoM.GetString(), sent.UoM.GetString()) == 0 &&
           std::fabs(line.Qty.GetValue() - sent.Qty.GetValue()) < DataQty::Epsilon &&
           stamps->QV_RegisterLine == sentStamps->QV_RegisterLine &&
           stamps->QV_StripSeries.GetString() == sentStamps->QV_StripSeries.GetString() &&
           stamps->QV_FromStrip == sentStamps->QV_FromStrip &&
           stamps->QV_ToStrip == sentStamps->QV_ToStrip &&
           stamps->QV_SentRecord.GetString() == sentStamps->QV_SentRecord.GetString();
}

}  // namespace

// The register holds each sent line with the entry's date and reason.
cratestables::SentRegisterLines::Rows CDInventoryEntries::SentLines() const {
    cratestables::SentRegisterLines::Rows rows;
    const erp::DBTInventoryEntriesDetail* lines =
        m_pMasterDoc ? m_pMasterDoc->GetLinesDBT() : nullptr;
    if (!lines) return rows;
    // SentRegisterLines knows nothing of inventory entries. It gets the lines and three functions
    // that read a row's register number, read its item and compare two states of a row, so its
    // rules for saving and deleting work on generic records.
    rows.rows = lines;
    rows.number = [](const SqlRecord& row) {
        const auto* stamps = AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(&row);
        // A row without the add-on fields gives a default number, not an error.
        return stamps ? stamps->QV_RegisterLine : DataLng();
    };
    rows.item = [](const SqlRecord& row) {
        return static_cast<const erp::TInventoryEntriesDetail&>(row).Item.GetString();
    };
    rows.holds = HoldsSentStamps;
    const erp::TInventoryEntries* header = m_pMasterDoc->GetHeader();
    const DBTMaster* master = m_pMasterDoc->GetMaster();
    const auto* read =
        master ? dynamic_cast<const erp::TInventoryEntries*>(master->GetOldRecord()) : nullptr;
    // Compares the header with its old record. Where either is missing there is nothing to
    // compare, and the header counts as kept. The reason ignores case, as the item and unit do in
    // HoldsSentStamps.
    rows.headerKept = !header || !read ||
                      (header->PostingDate == read->PostingDate &&
                       CompareNoCase(header->Reason.GetString(), read->Reason.GetString()) == 0);
    return rows;
}

// Despite the name, true means that the operation may go on: an empty reason is no refusal.
// Otherwise the reason is shown as an error and false is returned, which OnOkDelete and
// OnBeforeOkTransaction pass on to stop the operation.
bool CDInventoryEntries::RefusedFor(const std::string& reason) {
    if (reason.empty()) return true;
    m_pMasterDoc->Message(reason, CDiagnostic::TYPE_ERROR);
    return false;
}

bool CDInventoryEntries::OnOkDelete() {
    return RefusedFor(cratestables::SentRegisterLines::DeleteRefusal(SentLines()));
}

bool CDInventoryEntries::OnBeforeOkTransaction() {
    erp::DBTInventoryEntriesDetail* lines = m_pMasterDoc ? m_pMasterDoc->GetLinesDBT() : nullptr;
    if (!lines) return true;
    // Sent lines are checked before the ranges, so a user who altered one is told that first and
    // is not asked to correct a range that may not change anyway.
    if (!RefusedFor(cratestables::SentRegisterLines::SaveRefusal(SentLines()))) return false;
    for (int row = 0; row < lines->GetSize(); ++row) {
        auto* line = dynamic_cast<erp::TInventoryEntriesDetail*>(lines->GetRow(row));
        auto* stamps = line ? AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(line) : nullptr;
        // Lines that name no stamps are free of the range rules, so their quantity may be
        // fractional. The loop stops at the first faulty line, and the user sees one error at a
        // time.
        if (!stamps || !IsStamped(*stamps)) continue;
        const std::string error = StampRangeError(row, *line, *stamps);
        if (error.empty()) continue;
        m_pMasterDoc->Message(error, CDiagnostic::TYPE_ERROR);
        return false;
    }
    return true;
}

void CDInventoryEntries::OnDocNoKillFocus() {
    CAbstractFormView* view = m_pMasterDoc ? m_pMasterDoc->GetFirstView() : nullptr;
    // Leads the user from the document number straight to the document type, a control that
    // OnBuildDataControlLinks created. Where it was not created the combo is null and the focus
    // stays where it went.
    if (CWnd* combo = view ? view->GetDlgItem(IDC_DOCUMENT_TYPE) : nullptr) combo->SetFocus();
    if (m_pMasterDoc) m_pMasterDoc->UpdateDataView();
}

void CDInventoryEntries::OnTipoDocumentoKillFocus() {
    // Moves the focus on to the host's next control, which closes the detour begun in
    // OnDocNoKillFocus. When the document reports no focus, nothing is moved.
    if (!m_pMasterDoc || !m_pMasterDoc->GetFocus()) return;
    CAbstractFormView* view = m_pMasterDoc->GetFirstView();
    if (CWnd* next = view ? view->FindControl(IDC_HOST_ENTRY_NEXT) : nullptr) next->SetFocus();
    m_pMasterDoc->UpdateDataView();
}

}  // namespace excisestockhooks
