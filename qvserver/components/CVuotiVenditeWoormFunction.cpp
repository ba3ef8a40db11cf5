/*
 * Computes stock at a date by replaying inventory entries over the opening quantity of the fiscal
 * period. OnHandToDateForStorage keeps the storage and specificator in members, turns the date
 * into a year, a period and an opening date, and hands over to ReadEntriesStorage. That method
 * runs the header query once and the detail query for each header, while ApplyAction moves
 * m_OnHandQty line by line. Selection, line quantity, running total and error state are all
 * members, so calls on one object must not overlap, and a direct call of ReadEntriesStorage works
 * on the selection left in them.
 */
#include "CVuotiVenditeWoormFunction.h"

#include "erp/core/HostEnums.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"

namespace hubparts {

IMPLEMENT_DYNAMIC(CVuotiVenditeWoormFunction, CObject)

namespace {
// The stock rows keep an absent specificator as "-"; the entries keep it empty.
constexpr const char* kNoSpecificator = "-";
}  // namespace

CVuotiVenditeWoormFunction::CVuotiVenditeWoormFunction() {
    OpenTables();
    m_Storage.SetUpperCase();
    m_Specificator.SetUpperCase();
}

CVuotiVenditeWoormFunction::~CVuotiVenditeWoormFunction() {
    CloseTables();
}

// Can be called again at no harm: readers and tables that exist are kept, and after CloseTables
// they are built anew. The fiscal years are read afresh on each call.
bool CVuotiVenditeWoormFunction::OpenTables() {
    if (!m_pTRInventoryReasons) m_pTRInventoryReasons = std::make_unique<erp::TRInventoryReasons>();
    if (!m_pTRItems) m_pTRItems = std::make_unique<erp::TRItems>();
    if (!m_pTRItemsStorageQty) m_pTRItemsStorageQty = std::make_unique<erp::TRItemsStorageQty>();
    if (!m_pConversions) m_pConversions = std::make_unique<erp::ConversionsUoM>();
    const bool header = OpenTableHeaderForStorage();
    const bool detail = OpenTableDetail();
    LoadFiscalYears();
    return header && detail;
}

// Takes a copy of the years, so a year entered later is not seen until OpenTables runs again.
void CVuotiVenditeWoormFunction::LoadFiscalYears() {
    m_FiscalYears.clear();
    erp::TCompanyFiscalYears rec;
    SqlTable table(&rec, AfxGetDefaultSqlSession());
    try {
        table.Open(false);
        table.SelectAll();
        table.Query();
        for (; !table.IsEOF(); table.MoveNext())
            m_FiscalYears.emplace_back(rec.FromDate, rec.ToDate);
    } catch (const SqlException&) {
        // A list cut short by the error would refuse dates in the years not yet reached, so it is
        // dropped whole.
        m_FiscalYears.clear();
    }
}

// The stock rows of a fiscal year start from what its opening carried: a date past every
// fiscal year has none, and its figure would be a plain 0.
bool CVuotiVenditeWoormFunction::InFiscalYears(const DataDate& date) const {
    if (date.IsEmpty()) return false;
    // With no list there is nothing to test against, and any date that is not empty passes.
    if (m_FiscalYears.empty()) return true;
    // Both ends belong to the year: for 1 January to 31 December, 31 December passes and the
    // following 1 January needs another entry in the list.
    for (const auto& [from, to] : m_FiscalYears)
        if (!(date < from) && !(to < date)) return true;
    return false;
}

// The record stands for the open state: once it exists, the query is not defined a second time.
bool CVuotiVenditeWoormFunction::OpenTableHeaderForStorage() {
    if (m_pRecHeader) return true;
    m_pRecHeader = std::make_unique<erp::TInventoryEntries>();
    m_pTblHeader = std::make_unique<SqlTable>(m_pRecHeader.get(), AfxGetDefaultSqlSession());
    m_pTblHeader->Open(false);
    DefineQueryHeadForStorage();
    return true;
}

bool CVuotiVenditeWoormFunction::OpenTableDetail() {
    if (m_pRecDetail) return true;
    m_pRecDetail = std::make_unique<erp::TInventoryEntriesDetail>();
    m_pTblDetail = std::make_unique<SqlTable>(m_pRecDetail.get(), AfxGetDefaultSqlSession());
    m_pTblDetail->Open(false);
    DefineQueryDetail();
    return true;
}

bool CVuotiVenditeWoormFunction::CloseTables() {
    m_pTRInventoryReasons.reset();
    m_pTRItems.reset();
    m_pTRItemsStorageQty.reset();
    m_pConversions.reset();
    CloseTableDetail();
    CloseTableHeader();
    return true;
}

// The table was built on a raw pointer to the record, so it is closed and destroyed first. The
// detail pair follows the same order.
void CVuotiVenditeWoormFunction::CloseTableHeader() {
    if (m_pTblHeader && m_pTblHeader->IsOpen()) m_pTblHeader->Close();
    m_pTblHeader.reset();
    m_pRecHeader.reset();
}

void CVuotiVenditeWoormFunction::CloseTableDetail() {
    if (m_pTblDetail && m_pTblDetail->IsOpen()) m_pTblDetail->Close();
    m_pTblDetail.reset();
    m_pRecDetail.reset();
}

// Selects entry headers by date range and by storage, specificator type and specificator, each
// accepted from either phase. The item is not part of this query; the detail query narrows to it.
void CVuotiVenditeWoormFunction::DefineQueryHeadForStorage() {
    erp::TInventoryEntries& rec = *m_pRecHeader;
    SqlTable& table = *m_pTblHeader;
    table.SelectAll();
    table.AddFilterParam(rec.DocumentDate, "PM3", ">=");
    table.AddFilterParam(rec.DocumentDate, "PM4", "<=");
    // Adds one bracketed OR over the columns of the two phases. The parameters are added in the
    // order of the question marks, because the marks carry no name.
    const auto either = [&](DataObj& phase1, DataObj& phase2, const char* p1, const char* p2) {
        table.SetFilter(cwsprintf("(%s = ? OR %s = ?)", table.GetColumnName(phase1).c_str(),
                                  table.GetColumnName(phase2).c_str()));
        table.AddParam(p1, phase1);
        table.AddParam(p2, phase2);
    };
    either(rec.StoragePhase1, rec.StoragePhase2, "PM6", "PM7");
    either(rec.SpecificatorTypePhase1, rec.SpecificatorTypePhase2, "PM8", "PM9");
    either(rec.SpecificatorPhase1, rec.SpecificatorPhase2, "PM10", "PM11");
    // A reset makes the result depend on the order of the entries: fix it.
    table.AddSortColumn(rec.DocumentDate);
    table.AddSortColumn(rec.EntryId);
}

void CVuotiVenditeWoormFunction::DefineQueryDetail() {
    erp::TInventoryEntriesDetail& rec = *m_pRecDetail;
    SqlTable& table = *m_pTblDetail;
    table.SelectAll();
    table.AddFilterParam(rec.Item, "PM1");
    table.AddFilterParam(rec.EntryId, "PM2");
    table.AddSortColumn(rec.Item);
    table.AddSortColumn(rec.EntryId);
    // Lines of one entry in their order, so that a reset inside an entry is stable too.
    table.AddSortColumn(rec.Line);
}

// Each selection value is set twice, once for the column of each phase. The specificator must
// still be in the form the entries use, empty when absent, so this runs before Initialize changes
// it.
void CVuotiVenditeWoormFunction::PrepareQueryTestaForStorage(DataDate dateFrom, DataDate dateTo) {
    SqlTable& table = *m_pTblHeader;
    table.SetParamValue("PM3", dateFrom);
    table.SetParamValue("PM4", dateTo);
    table.SetParamValue("PM6", m_Storage);
    table.SetParamValue("PM7", m_Storage);
    table.SetParamValue("PM8", m_SpecificatorType);
    table.SetParamValue("PM9", m_SpecificatorType);
    table.SetParamValue("PM10", m_Specificator);
    table.SetParamValue("PM11", m_Specificator);
}

void CVuotiVenditeWoormFunction::PrepareQueryDetail(DataStr* item, DataLng* entryId) {
    m_pTblDetail->SetParamValue("PM1", *item);
    m_pTblDetail->SetParamValue("PM2", *entryId);
}

// Sets the starting point of the sum: the opening quantity of the stock row for this year, period,
// item and selection, or 0 when there is no such row. An empty specificator becomes "-" for the
// lookup and stays so in the member; ReadEntriesStorage turns it back.
void CVuotiVenditeWoormFunction::Initialize(DataInt* fiscalYear, DataInt* fiscalPeriod,
                                            DataStr* item) {
    m_LineQty = 0.0;
    if (m_Specificator.IsEmpty()) m_Specificator = kNoSpecificator;
    m_OnHandQty = 0.0;
    if (m_pTRItemsStorageQty->FindRecord(*fiscalYear, *fiscalPeriod, *item, m_Storage,
                                         m_SpecificatorType, m_Specificator) == TableReader::FOUND)
        m_OnHandQty = m_pTRItemsStorageQty->GetRecord()->OpeningQty.GetValue();
}

// Leaves the line's quantity, in the item's base unit, in m_LineQty for the ApplyAction calls that
// follow. If one crate holds 12 pieces and the base unit is the piece, a line of 3 crates gives
// 36.
void CVuotiVenditeWoormFunction::ConvertInBaseUnitOfMeas(erp::TItem* item,
                                                         erp::TInventoryEntriesDetail* line,
                                                         erp::ConversionsUoM* conversions) {
    // The conversion works on a copy, so the fetched line keeps its own quantity.
    DataQty qty = line->Qty;
    // A unit without a factor leaves the quantity as it is, as the stock posting does.
    if (item && !line->UoM.IsEmpty() && conversions->LoadProporzioni(line->Item))
        conversions->ConvertQuantity(line->UoM, item->BaseUoM, qty);
    m_LineQty = qty;
}

// Moves the running total by what the reason does to one counter. The adds flag is true for a
// received counter and false for an issued one, where an increase means less stock. From 10 on
// hand and a line of 4, an increase of received gives 14, an increase of issued gives 6 and a
// decrease of issued gives 14. A reset sets 0 whatever the flag, and an action of another value
// changes nothing.
void CVuotiVenditeWoormFunction::ApplyAction(const erp::TInventoryReasons& reason, int selector,
                                             bool adds) {
    const DWORD action = reason.GetAction(selector);
    const double qty = m_LineQty.GetValue();
    if (action == erp::enums::InventoryActionIncrease)
        m_OnHandQty = m_OnHandQty.GetValue() + (adds ? qty : -qty);
    else if (action == erp::enums::InventoryActionDecrease)
        m_OnHandQty = m_OnHandQty.GetValue() + (adds ? -qty : qty);
    else if (action == erp::enums::InventoryActionReset)
        m_OnHandQty = 0.0;
}

// The header query tests each column pair on its own, so it also returns an entry whose storage
// matches in phase 1 and whose specificator matches only in phase 2. Here all three values must
// match within one phase.
bool CVuotiVenditeWoormFunction::MatchesPhase(const DataStr& storage,
                                              const DataEnum& specificatorType,
                                              const DataStr& specificator) const {
    return EqualNoCase(storage.GetString(), m_Storage.GetString()) &&
           static_cast<DWORD>(specificatorType) == static_cast<DWORD>(m_SpecificatorType) &&
           EqualNoCase(specificator.GetString(), m_Specificator.GetString());
}

// A failure returns 0, which is also a valid stock, so the caller tells them apart with
// LastCallFailed.
DataQty CVuotiVenditeWoormFunction::OnHandToDateForStorage(DataDate& date, DataInt&, DataStr& item,
                                                           DataStr& storage,
                                                           DataEnum& specificatorType,
                                                           DataStr& specificator) {
    m_Storage = storage;
    m_SpecificatorType = specificatorType;
    m_Specificator = specificator;
    DataInt year;
    DataInt period;
    if (!AfxGetCompanyInfo()->SetFiscalDataFromDate(date, year, period) || !InFiscalYears(date)) {
        m_OnHandQty = 0.0;
        m_bLastFailed = true;
        m_LastError = date.IsEmpty() ? std::string("No date to value the stock at")
                                     : cwsprintf(
                                           "The date %s lies outside every fiscal year of "
                                           "the company: its stock cannot be valued",
                                           date.FormatData().c_str());
        return m_OnHandQty;
    }
    // Counting starts at the opening of the period holding the date. If periods are months, 20
    // March takes the opening quantity of March and the entries from 1 to 20 March, both days
    // included.
    const DataDate opening = AfxGetCompanyInfo()->GetFiscalPeriodOpeningDate(year, period);
    // The result needs no check here: on failure the quantity is already 0 and the error is
    // recorded.
    ReadEntriesStorage(&item, opening, date, &year, &period);
    return m_OnHandQty;
}

bool CVuotiVenditeWoormFunction::ReadEntriesStorage(DataStr* item, DataDate dateFrom,
                                                    DataDate dateTo, DataInt* fiscalYear,
                                                    DataInt* fiscalPeriod, DataBool) {
    // Clears what an earlier call left, so one failed item does not mark the next one as failed.
    m_bLastFailed = false;
    m_LastError.clear();
    TB_ASSERT(m_pTblHeader, "QVServerFunctions");
    TB_ASSERT(m_pTblDetail, "QVServerFunctions");
    TB_ASSERT(m_pTRInventoryReasons, "QVServerFunctions");
    TB_ASSERT(m_pTRItems, "QVServerFunctions");
    // Without its queries the object cannot answer: say so rather than repeat a former result.
    if (!m_pTblHeader || !m_pTblDetail || !m_pTRInventoryReasons || !m_pTRItems ||
        !m_pTRItemsStorageQty || !m_pConversions) {
        m_OnHandQty = 0.0;
        m_bLastFailed = true;
        m_LastError = "tables not open";
        return false;
    }
    try {
        PrepareQueryTestaForStorage(dateFrom, dateTo);
        m_pTblHeader->Query();
        Initialize(fiscalYear, fiscalPeriod, item);
        // The entries keep an absent specificator empty, so the "-" used for the stock row must go
        // before MatchesPhase compares, or no entry without a specificator would count.
        if (m_Specificator == kNoSpecificator) m_Specificator.Clear();
        for (m_pTblHeader->MoveFirst(); !m_pTblHeader->IsEOF(); m_pTblHeader->MoveNext()) {
            const erp::TInventoryEntries& header = *m_pRecHeader;
            DataLng entryId = header.EntryId;
            PrepareQueryDetail(item, &entryId);
            m_pTblDetail->Query();
            // Most of the work is spared for an entry that has no line for this item: neither its
            // reason nor its phases are looked at.
            if (m_pTblDetail->IsEmpty()) continue;
            // Reason and phases belong to the header, so they are worked out once and hold for all
            // its lines.
            m_pTRInventoryReasons->FindRecord(header.Reason);
            const erp::TInventoryReasons& reason = *m_pTRInventoryReasons->GetRecord();
            const bool phase1 = MatchesPhase(header.StoragePhase1, header.SpecificatorTypePhase1,
                                             header.SpecificatorPhase1);
            const bool phase2 = MatchesPhase(header.StoragePhase2, header.SpecificatorTypePhase2,
                                             header.SpecificatorPhase2);
            for (m_pTblDetail->MoveFirst(); !m_pTblDetail->IsEOF(); m_pTblDetail->MoveNext()) {
                m_pTRItems->FindRecord(m_pRecDetail->Item);
                ConvertInBaseUnitOfMeas(m_pTRItems->GetRecord(), m_pRecDetail.get(),
                                        m_pConversions.get());
                // The phases are tested apart, not as alternatives, since both may match. A move
                // of 4 within the same storage and specificator, issued in phase 1 and received in
                // phase 2, takes 4 off and puts 4 back.
                if (phase1) {
                    ApplyAction(reason, erp::TInventoryReasons::PHASE1_RECEIVED, true);
                    ApplyAction(reason, erp::TInventoryReasons::PHASE1_ISSUED, false);
                }
                if (phase2) {
                    ApplyAction(reason, erp::TInventoryReasons::PHASE2_RECEIVED, true);
                    ApplyAction(reason, erp::TInventoryReasons::PHASE2_ISSUED, false);
                }
            }
        }
    } catch (const SqlException& e) {
        // A report prints what it gets: a partial sum must not pass for the quantity.
        m_OnHandQty = 0.0;
        m_bLastFailed = true;
        m_LastError = cwsprintf("Error reading table %s for item %s",
                                m_pRecDetail->GetTableName().c_str(), item->GetString().c_str());
        if (!e.m_strError.empty()) m_LastError += "\n" + e.m_strError;
        return false;
    }
    return true;
}

}  // namespace hubparts
