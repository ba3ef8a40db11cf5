/*
 * Binds the shared empties grid to a sale order. The overrides hand the base class the order's
 * header, lines and add-on columns, and answer with empty values when the server document is no
 * order. The other half takes over a quotation loaded into the order, started by
 * ID_RICALCOLO_IMPORTAZIONE_OFFERTE: first the quoted packs flags, then the excise, the grid's
 * recalculation, the copy of the quotation's manual rows, and last the totals over the result. All
 * of it rests on m_pSalesOrder, which OnAttachData sets.
 */
#include "qvserver/saleordersaddons/CDOrdGrigliaVuoti.h"

#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "qvserver/components/CAccisaEventMng.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRCustQuotasDetailForSubId.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubsaleordershooks {

using hubtables::TGrigliaVuotiDetail;

namespace {
constexpr const char* kImported = "Aggiornata la situazione vuoti.";
// Doubles as the `kind` that RiportaVuotiManuali recognises, so both uses must keep the same
// value.
constexpr DWORD kQuotationSource = 4;
}  // namespace

IMPLEMENT_DYNCREATE(CDOrdGrigliaVuoti, hubparts::CDOrdQuotaGrigliaVuoti)

CDOrdGrigliaVuoti::CDOrdGrigliaVuoti() : CDOrdQuotaGrigliaVuoti(hubparts::SaleOrderGridKind()) {
    // The lists go in the order MapLineControls declares them: item, quantity, value and discount
    // controls. An id in the wrong list would run another field's calculation.
    MapLineControls({14949, 14948}, {14703, 14664, 14888, 14652, 14887, 14655, 14702, 14676},
                    {14704, 14679, 14883, 14671, 41213}, {14707, 14669});
    BeginMessageMap().Command(ID_RICALCOLO_IMPORTAZIONE_OFFERTE,
                              [this] { RicalcoloPerImportazioneOfferte(); });
}

bool CDOrdGrigliaVuoti::OnAttachData() {
    // Stays null when the server document is no sale order, which is why the getters below test it
    // or the header before reading.
    m_pSalesOrder = dynamic_cast<erp::DSalesOrder*>(m_pServerDocument);
    Attach(new hubparts::CAccisaEventMng(this));
    return CDGrigliaVuoti::OnAttachData();
}

erp::TSalesOrder* CDOrdGrigliaVuoti::GetHeader() const {
    return m_pSalesOrder ? m_pSalesOrder->GetHeader() : nullptr;
}

erp::CInvoiceDoc* CDOrdGrigliaVuoti::GetInvoiceDoc() const {
    return m_pSalesOrder;
}

DBTSlaveBuffered* CDOrdGrigliaVuoti::GetLinesDBT() const {
    return m_pSalesOrder ? m_pSalesOrder->GetLinesDBT() : nullptr;
}

bool CDOrdGrigliaVuoti::LineOf(SqlRecord* record, hubparts::GridLine& line) const {
    auto* typed = dynamic_cast<erp::TSaleOrdDetails*>(record);
    // A record of another type is refused before `line` is written, so the caller's copy stays as
    // it was.
    if (!typed) return false;
    line = hubparts::MakeGridLine(*typed, typed->SaleOrdId,
                                  AddOnFieldsOf<hubtables::TSaleOrdDetailsAddOn>(typed));
    return true;
}

DataStr CDOrdGrigliaVuoti::HeaderPriceList() const {
    const erp::TSalesOrder* header = GetHeader();
    return header ? header->PriceList : DataStr();
}

DataEnum CDOrdGrigliaVuoti::HeaderCustSuppType() const {
    const erp::TSalesOrder* header = GetHeader();
    return header ? header->CustSuppType : DataEnum();
}

DataStr CDOrdGrigliaVuoti::HeaderCustSupp() const {
    const erp::TSalesOrder* header = GetHeader();
    return header ? header->CustSupp : DataStr();
}

DataStr CDOrdGrigliaVuoti::ShippingBranch() const {
    const erp::TSalesOrder* header = GetHeader();
    return header ? header->ShipToBranch : DataStr();
}

DataStr CDOrdGrigliaVuoti::RitornaCustomer() {
    return HeaderCustSupp();
}

DataLng CDOrdGrigliaVuoti::RitornaDocument_Id() {
    const erp::TSalesOrder* header = GetHeader();
    return header ? header->SaleOrdId : DataLng();
}

DataDate CDOrdGrigliaVuoti::RitornaDocDate() {
    const erp::TSalesOrder* header = GetHeader();
    return header ? header->OrderDate : DataDate();
}

DataStr CDOrdGrigliaVuoti::RitornaDocNumber() {
    const erp::TSalesOrder* header = GetHeader();
    return header ? header->OrderNo : DataStr();
}

bool CDOrdGrigliaVuoti::IsBlocked() const {
    const erp::TSalesOrder* header = GetHeader();
    // Either flag is enough to freeze the grid; without a header the order counts as not blocked.
    return header && (header->Delivered || header->Invoiced);
}

void CDOrdGrigliaVuoti::CopyExciseFromSource(hubparts::GridLine& line) {
    const auto* orderLine = dynamic_cast<const erp::TSaleOrdDetails*>(line.record);
    // Both quotation keys are needed to find the source line. A line typed by hand has none and
    // keeps the excise it already has.
    if (!orderLine || !line.extras || orderLine->CustQuotaId.IsEmpty() ||
        orderLine->CustQuotaSubId.IsEmpty())
        return;
    hubtables::TRCustQuotasDetailForSubId reader(m_pServerDocument);
    if (reader.FindRecord(orderLine->CustQuotaId, orderLine->CustQuotaSubId) != TableReader::FOUND)
        return;
    const auto* from = AddOnFieldsOf<hubtables::TCustQuotasDetailAddOn>(reader.GetRecord());
    // The four values are written only after the quotation line and its add-on columns have both
    // been found, so the excise is taken over whole or not at all.
    if (!from) return;
    *line.extras->inlandDuty = from->InlandDuty;
    *line.extras->markState = from->MarkState;
    *line.extras->conai = from->Conai;
    *line.extras->transport = from->Transport;
}

DataLng CDOrdGrigliaVuoti::LoadedQuotation() const {
    const erp::DBTSaleOrdDetails* lines = m_pSalesOrder ? m_pSalesOrder->GetLinesDBT() : nullptr;
    // Searched from the bottom: with lines of quotation 40 followed by lines of quotation 41, the
    // answer is 41. Without a lines table the index starts at -1 and the result is an empty id.
    for (int i = lines ? lines->GetUpperBound() : -1; i >= 0; --i) {
        const erp::TSaleOrdDetails* line = lines->GetLine(i);
        if (line && !line->CustQuotaId.IsEmpty()) return line->CustQuotaId;
    }
    return {};
}

void CDOrdGrigliaVuoti::RicalcoloPerImportazioneOfferte() {
    if (!m_pSalesOrder) return;
    SeldocumentType = static_cast<int>(kQuotationSource);
    // Comes before the recalculations, since a line wrongly flagged as following its packs could
    // have its typed quantity remade from them.
    KeepQuotedQuantities();
    // The 1 asks for the quotation lines' excise first; with 0 the order lines keep the values
    // they carry.
    RicalcolaAccisa(1);
    BUTTONRicalcolo();
    // The manual rows go in after the recalculation and before the totals, so that the totals
    // count them.
    RiportaVuotiManuali(static_cast<int>(kQuotationSource));
    CalcolaTotaliVuoti();
    OnPrepareAuxData();
    RefreshDataView();
    const hubtables::TCalicoreDefault* params = GetParameters();
    // The notice needs at least one row in the grid and loaded parameters that do not disable it.
    if (m_pDBTRigheVuoti && m_pDBTRigheVuoti->GetSize() > 0 && params && !params->DisableImportMsg)
        AfxTBMessageBox(kImported, MB_ICONINFORMATION);
}

void CDOrdGrigliaVuoti::KeepQuotedQuantities() {
    // m_pSalesOrder is used without a test because the caller has already returned when it is
    // null.
    erp::DBTSaleOrdDetails* lines = m_pSalesOrder->GetLinesDBT();
    hubtables::TRCustQuotasDetailForSubId reader(m_pServerDocument);
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleOrdDetails* line = lines->GetLine(i);
        auto* extras = line ? AddOnFieldsOf<hubtables::TSaleOrdDetailsAddOn>(line) : nullptr;
        // A null line gives null extras, so the first test also guards the later reads of `line`.
        // The lookup runs last, only for lines with both keys.
        if (!extras || line->CustQuotaId.IsEmpty() || line->CustQuotaSubId.IsEmpty() ||
            reader.FindRecord(line->CustQuotaId, line->CustQuotaSubId) != TableReader::FOUND)
            continue;
        if (const auto* quoted =
                AddOnFieldsOf<hubtables::TCustQuotasDetailAddOn>(reader.GetRecord()))
            extras->IsPacksAuto = quoted->IsPacksAuto;
    }
}

// For kind 4 the quotation's manual rows are appended to the grid under the order's own keys. For
// another kind sourceId stays empty, and the method ends once the rows are reloaded and a lone
// blank row is removed.
void CDOrdGrigliaVuoti::RiportaVuotiManuali(int kind) {
    const erp::TSalesOrder* header = GetHeader();
    if (!header || !m_pDBTRigheVuoti) return;
    DataLng sourceId;
    DataEnum sourceType;
    if (kind == static_cast<int>(kQuotationSource)) {
        sourceId = LoadedQuotation();
        sourceType = DataEnum(hubparts::VUOTI_DOCTYPE_CUST_QUOTA);
    }
    m_pDBTRigheVuoti->Reload(false);
    if (m_pDBTRigheVuoti->GetSize() == 1) {
        const TGrigliaVuotiDetail* only = m_pDBTRigheVuoti->GetDetailVuoti(0);
        if (only && only->Empty.IsEmpty()) m_pDBTRigheVuoti->DeleteRecord(0);
    }
    if (sourceId.IsEmpty()) return;

    TGrigliaVuotiDetail source;
    SqlTable table(&source, m_pServerDocument->GetReadOnlySqlSession());
    table.SelectAll();
    table.AddFilterParam(source.Document_Id, "P1");
    table.AddFilterParam(source.DocType, "P2");
    table.AddFilterParam(source.IsAutomatic, "P3");
    table.AddSortColumn(source.Line);
    table.Open();
    table.SetParamValue("P1", sourceId);
    table.SetParamValue("P2", sourceType);
    // Automatic rows stay behind: the order derives its own from its lines, and copying them too
    // would count those empties twice.
    table.SetParamValue("P3", DataBool(false));
    for (table.Query(); !table.IsEOF(); table.MoveNext()) {
        const int rows = m_pDBTRigheVuoti->GetSize();
        auto* row = dynamic_cast<TGrigliaVuotiDetail*>(m_pDBTRigheVuoti->AddRecord());
        if (!row) continue;
        row->IsAutomatic = false;
        // Id, number, type and date come from the order, not from `source`; with the quotation's
        // keys the row would belong to the wrong document.
        row->Document_Id = header->SaleOrdId;
        row->Line = rows + 1;
        row->DocNo = header->OrderNo;
        row->DocType = DataEnum(hubparts::VUOTI_DOCTYPE_SALE_ORDER);
        row->DocDate = header->OrderDate;
        row->Empty = source.Empty;
        row->Description = source.Description;
        row->DeliveredQty = source.DeliveredQty;
        row->ReturnedQty = source.ReturnedQty;
        row->ManualDeliveredQty = source.ManualDeliveredQty;
        row->ManualReturnedQty = source.ManualReturnedQty;
        row->ReturnDate = source.ReturnDate;
        row->TotalDeliveredQty = source.TotalDeliveredQty;
        row->TotalReturnedQty = source.TotalReturnedQty;
        row->MarketListValue = source.MarketListValue;
        row->DepositValue = source.DepositValue;
        row->IsDepositTyped = source.IsDepositTyped;
        row->IsMarketListTyped = source.IsMarketListTyped;
        row->MarketListTaxAmount = source.MarketListTaxAmount;
        row->DepositTaxAmount = source.DepositTaxAmount;
        row->IsOneWay = source.IsOneWay;
        row->IsDeposit = source.IsDeposit;
        row->SetStorable(true);
    }
}

}  // namespace hubsaleordershooks
