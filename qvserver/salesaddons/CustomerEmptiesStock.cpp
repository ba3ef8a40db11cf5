#include "qvserver/salesaddons/CustomerEmptiesStock.h"

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CompanyInfo.h"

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

void CustomerEmptiesStock::MarkEntriesToDelete(const std::vector<long>& entryIds) {
    Due().MarkEntries(DocumentId(), entryIds, m_Grid.RitornaCustomer().GetString());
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
        if (FindStock(stock, row->Empty, true) == TableReader::NOT_FOUND) stock.UpdateRecord();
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
        if (FindStock(stock, row->Empty, false) != TableReader::FOUND) continue;
        const erp::TItemsStorageQty& record = *stock.GetRecord();
        double available = record.InventoryQty + record.DeliveredQty - record.ReturnedQty;
        // What the stored document returned is already in the stock.
        for (int j = 0; m_Grid.IsEditMode() && j < rows->GetOldSize(); ++j) {
            const auto* old = dynamic_cast<const TGrigliaVuotiDetail*>(rows->GetOldRow(j));
            if (old && old->Empty == row->Empty) available += old->TotalReturnedQty;
        }
        if (row->TotalReturnedQty - available > DataQty::Epsilon)
            text += cwsprintf(kReturnsAboveStock, row->Empty.GetString().c_str(),
                              row->TotalReturnedQty.FormatData().c_str(),
                              DataQty(available).FormatData().c_str());
    }
    return DataStr(text);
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
