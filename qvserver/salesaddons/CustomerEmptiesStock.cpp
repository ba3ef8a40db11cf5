#include "qvserver/salesaddons/CustomerEmptiesStock.h"

#include <algorithm>

#include "erp/core/HostEnums.h"
#include "erp/inventory/StockYears.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TRInventoryEntries.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
constexpr const char* kReturnsAboveStock =
    "%s: quantità di resi dal Cliente = %s\nsuperiore alla giacenza = %s\n";
}  // namespace

TableReader::FindResult CustomerEmptiesStock::FindStock(erp::TUItemsStorageQty& stock,
                                                        const DataStr& container, bool lock) {
    const TGrigliaVuoti* testa = m_Grid.GetTestaVuoti();
    const CompanyInfo* company = AfxGetCompanyInfo();
    if (!testa || !company) return TableReader::EMPTY_QUERY;
    const DataInt year(company->GetFiscalYearNo());
    const DataInt period(company->GetFiscalPeriodNo());
    const DataStr customer = m_Grid.RitornaCustomer();
    const DataEnum type(erp::enums::SpecificatorCustomer);
    const TableReader::FindResult found =
        stock.FindRecord(year, period, container, testa->StoragePhase1, type, customer, lock);
    if (found != TableReader::NOT_FOUND) return found;
    erp::TItemsStorageQty* record = stock.GetRecord();
    record->FiscalYear = year;
    record->FiscalPeriod = period;
    record->Item = container;
    record->Storage = testa->StoragePhase1;
    record->SpecificatorType = type;
    record->Specificator = customer;
    return found;
}

void CustomerEmptiesStock::MoveStock(const DuePostings::StockMove& move) {
    if (DuePostings::ApplyToStock(move, m_Grid.m_pServerDocument) && m_bRecordStock)
        m_ProvisionalStock.push_back(move);
}

DuePostings CustomerEmptiesStock::Due() {
    return DuePostings(*m_Grid.m_pServerDocument->GetTBContext()->GetConnection(),
                       m_Grid.m_pServerDocument);
}

long CustomerEmptiesStock::DocumentId() {
    return static_cast<long>(m_Grid.RitornaDocument_Id());
}

void CustomerEmptiesStock::RiempiQtaVuoti(TGrigliaVuotiDetail* row, int subtract) {
    const TGrigliaVuoti* testa = m_Grid.GetTestaVuoti();
    const CompanyInfo* company = AfxGetCompanyInfo();
    if (!row || !testa || !company) return;
    const double sign = subtract ? -1.0 : 1.0;
    MoveStock({company->GetFiscalYearNo(), company->GetFiscalPeriodNo(), row->Empty.GetString(),
               testa->StoragePhase1.GetString(), m_Grid.RitornaCustomer().GetString(),
               sign * row->TotalDeliveredQty, sign * row->TotalReturnedQty});
}

void CustomerEmptiesStock::MoveProvisionally(bool edit) {
    DuePostings due = Due();
    due.TakeBack(DocumentId());
    m_ProvisionalStock.clear();
    m_bRecordStock = true;
    if (edit)
        AggiornaVuotiTmp(0);
    else
        RiempiVuotiTmp(0);
    m_bRecordStock = false;
    due.Mark(DocumentId(), m_ProvisionalStock);
    m_Grid.m_bAggiornamentoVuotiTmp = true;
}

void CustomerEmptiesStock::ForgetProvisional() {
    m_ProvisionalStock.clear();
    m_Grid.m_bAggiornamentoVuotiTmp = false;
}

void CustomerEmptiesStock::UndoProvisionalStock() {
    if (!m_Grid.m_bAggiornamentoVuotiTmp) return;
    m_ProvisionalStock.clear();
    m_Grid.m_bAggiornamentoVuotiTmp = false;
    // Exactly what was moved, whatever the rows, the date or the storage are by now; nothing
    // when another run completed the postings first.
    Due().TakeBack(DocumentId());
}

bool CustomerEmptiesStock::IsPostingDue() {
    return Due().IsMarked(DocumentId());
}

void CustomerEmptiesStock::SettleDue() {
    DuePostings due = Due();
    due.TakeBack(DocumentId());
    due.Clear(DocumentId());
}

void CustomerEmptiesStock::MarkEntriesToDelete(const std::vector<long>& entryIds,
                                               const std::string& customer) {
    Due().MarkEntries(DocumentId(), entryIds, customer);
}

bool CustomerEmptiesStock::DeleteEntriesWrittenDown() {
    const std::string failure = Due().DeleteEntries(DocumentId());
    if (!failure.empty())
        m_Grid.m_pServerDocument->GetMessages()->Add(failure, CDiagnostic::TYPE_WARNING);
    return failure.empty();
}

void CustomerEmptiesStock::RiempiVuotiTmp(int subtract) {
    const hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    if (!rows) return;
    for (int i = rows->GetUpperBound(); i >= 0; --i)
        RiempiQtaVuoti(m_Grid.GetVuotiDetail(i), subtract);
}

bool CustomerEmptiesStock::ControlloMagazzinoVuoti() {
    if (!TB_ASSERT(m_Grid.GetTestaVuoti(), "pTestaVuoti")) return false;
    const hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const TGrigliaVuotiDetail* row = m_Grid.GetVuotiDetail(i);
        if (!row) continue;
        erp::TUItemsStorageQty stock(m_Grid.m_pServerDocument);
        if (FindStock(stock, row->Empty, true) != TableReader::NOT_FOUND) continue;
        // Made with what the periods before it carry, as the postings would make it: an empty
        // row in a year not yet opened would hide the balance the year before closes with. One
        // that would hold nothing is not made (the check reads the same balance without it).
        erp::TItemsStorageQty* record = stock.GetRecord();
        const erp::TItemsStorageQty key = *record;
        erp::StockYears(m_Grid.m_pServerDocument)
            .StartCarried(*record, key, key.FiscalYear, key.FiscalPeriod);
        if (!stock.Store()) return false;
    }
    return true;
}

// Only the returns this save posts count: none when it moves nothing into the customer's stock
// (the notes an invoice collects, the return a credit note is made from, posted theirs), and
// never a one-way container's, which no return entry carries.
DataStr CustomerEmptiesStock::ControllaGiacenze() {
    std::string text;
    if (!m_Grid.MovesCustomerStock()) return DataStr(text);
    const hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    for (int i = 0; rows && i < rows->GetSize(); ++i) {
        const TGrigliaVuotiDetail* row = m_Grid.GetVuotiDetail(i);
        if (!row || row->IsOneWay || row->TotalReturnedQty.IsEmpty()) continue;
        erp::TUItemsStorageQty stock(m_Grid.m_pServerDocument);
        const TableReader::FindResult found = FindStock(stock, row->Empty, false);
        if (found == TableReader::EMPTY_QUERY) continue;
        const erp::TItemsStorageQty& record = *stock.GetRecord();
        // Without a row of its own, the period holds what the periods before carry.
        const double balance = found == TableReader::FOUND
                                   ? erp::StockYears::BalanceOf(record)
                                   : erp::StockYears(m_Grid.m_pServerDocument)
                                         .OpeningOf(record, record.FiscalYear, record.FiscalPeriod);
        // The stock as it was before the document: what its stored version moved in this
        // balance is taken out, whatever its rows say.
        const double available = balance - StoredMove(row->Empty);
        if (row->TotalReturnedQty - available > DataQty::Epsilon)
            text += cwsprintf(kReturnsAboveStock, row->Empty.GetString().c_str(),
                              row->TotalReturnedQty.FormatData().c_str(),
                              DataQty(available).FormatData().c_str());
    }
    return DataStr(text);
}

// What the stored document moved in the balance the check reads (the container's, of the
// customer and the storage now named, at the current period): what each line of its inventory
// entries recorded as posted there, an entry of an earlier period, or of an earlier year,
// carrying into this one (a December note saved again in January), and the provisional moves of a
// save whose postings are still due. A document moved to another customer or storage, or that
// posted nothing, moved nothing in it.
double CustomerEmptiesStock::StoredMove(const DataStr& container) {
    const CompanyInfo* company = AfxGetCompanyInfo();
    const TGrigliaVuoti* testa = m_Grid.GetTestaVuoti();
    const hubparts::DBTTestaVuoti* headers = m_Grid.GetDBTTestaVuoti();
    const auto* stored =
        headers ? dynamic_cast<const TGrigliaVuoti*>(headers->GetOldRecord()) : nullptr;
    if (!m_Grid.IsEditMode() || !company || !testa) return 0.0;
    const int year = company->GetFiscalYearNo();
    const int period = company->GetFiscalPeriodNo();
    const DataStr customer = m_Grid.RitornaCustomer();
    double moved = Due().MovedBalance(
        DocumentId(), {year, period, container.GetString(), testa->StoragePhase1.GetString(),
                       customer.GetString(), 0.0, 0.0});
    if (!stored) return moved;
    std::vector<long> entries;
    for (const DataLng* id : {&stored->Delivery_Id, &stored->Return_Id, &stored->OneWay_Id})
        if (!id->IsEmpty() && std::find(entries.begin(), entries.end(), long(*id)) == entries.end())
            entries.push_back(long(*id));
    erp::TRInventoryEntries reader(m_Grid.m_pServerDocument);
    for (const long id : entries) {
        if (reader.FindRecord(DataLng(id)) != TableReader::FOUND) continue;
        const erp::TInventoryEntries& entry = *reader.GetRecord();
        DataInt entryYear;
        DataInt entryPeriod;
        if (!company->SetFiscalDataFromDate(entry.PostingDate, entryYear, entryPeriod) ||
            int(entryYear) > year || (int(entryYear) == year && int(entryPeriod) > period))
            continue;
        for (const int phase : {1, 2}) {
            const bool here =
                (phase == 1 ? entry.StoragePhase1 : entry.StoragePhase2) == testa->StoragePhase1 &&
                (phase == 1 ? entry.SpecificatorTypePhase1 : entry.SpecificatorTypePhase2)
                        .GetValue() == erp::enums::SpecificatorCustomer &&
                (phase == 1 ? entry.SpecificatorPhase1 : entry.SpecificatorPhase2) == customer;
            if (here) moved += EntryMove(DataLng(id), container, phase);
        }
    }
    return moved;
}

// The balance change the entry's lines of the container recorded as posted in the phase.
double CustomerEmptiesStock::EntryMove(const DataLng& entryId, const DataStr& container,
                                       int phase) {
    erp::TInventoryEntriesDetail line;
    SqlTable table(&line, m_Grid.m_pServerDocument->GetReadOnlySqlSession());
    table.Open(false);
    table.SelectAll();
    table.AddFilterParam(line.EntryId, "P1");
    table.AddFilterParam(line.Item, "P2");
    table.SetParamValue("P1", entryId);
    table.SetParamValue("P2", container);
    table.Query();
    double moved = 0.0;
    for (; !table.IsEOF(); table.MoveNext())
        moved += phase == 1 ? line.PostedDeliveredPhase1 - line.PostedReturnedPhase1
                            : line.PostedDeliveredPhase2 - line.PostedReturnedPhase2;
    return moved;
}

void CustomerEmptiesStock::AggiornaVuotiTmp(int subtract) {
    const hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    if (!rows) return;
    for (int i = rows->GetUpperBound(); i >= 0; --i)
        RiempiQtaVuoti(m_Grid.GetVuotiDetail(i), subtract);
    // The stored rows are in the stock only when the stored document moved goods.
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::TSaleDoc* stored = document ? document->GetOldHeader() : nullptr;
    if (stored && !stored->SaleDocId.IsEmpty() && stored->InventoryReason.IsEmpty()) return;
    for (int i = rows->GetOldSize() - 1; i >= 0; --i) {
        auto* pOldLine = dynamic_cast<TGrigliaVuotiDetail*>(rows->GetOldRow(i));
        if (!TB_ASSERT(pOldLine, "pOldLine")) continue;
        RiempiQtaVuoti(pOldLine, !subtract);
    }
}

}  // namespace hubsaleshooks
