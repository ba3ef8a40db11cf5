#include "qvserver/salesaddons/SalesLineCalculations.h"

#include <cmath>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TRInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/items/TUItemCustomers.h"
#include "erp/sales/CCurrencyDoc.h"
#include "erp/sales/CDSaleDocShipping.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
constexpr const char* kAskTypicalPrice = "Vuoi Sostituire il prezzo Tipico Cliente/Articolo?";
constexpr const char* kAskTypicalDiscount = "Vuoi Sostituire lo sconto Tipico Cliente/Articolo?";
constexpr const char* kLotRecalculation =
    "Elaborazione non consentita.\nPer gestire il ricalcolo lotti cancellare e reinserire la "
    "riga corrente come ultima riga del corpo documento";
}  // namespace

void SalesLineCalculations::RecalculateLine(erp::TSaleDocDetail* line) {
    if (erp::DSaleDoc* document = m_Grid.GetSaleDoc()) document->CalculateLine(line);
}

void SalesLineCalculations::RefreshTotals() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    if (!document) return;
    document->InvalidateCalculations(0);
    document->UpdateCalculations(0);
}

void SalesLineCalculations::CalcolaQtaVuoti(erp::TSaleDocDetail* line, int /*detailFlag*/) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (line && params && (params->PacksUoMMoviment || params->PalletManagement)) {
        const TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
        const DataInt packs(hubparts::WholePacks(line->Packs));
        m_Grid.DoBaseQuantity(line->Item, line->PacksUoM, packs, line->UoM, line->Qty,
                              addOn && addOn->IsPacksAuto ? 1 : 0);
        RecalculateLine(line);
        RefreshTotals();
    }
    m_Grid.m_bRigheGenerate = m_Grid.GeneraRigheVuoti();
}

void SalesLineCalculations::CalcolaQtaVuoti() {
    erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!line) return;
    if (params && (params->PacksUoMMoviment || params->PalletManagement) && IsLotManaged(*line))
        RicalcoloLotto(*line);
    CalcolaQtaVuoti(line, 1);
}

bool SalesLineCalculations::IsLotManaged(const erp::TSaleDocDetail& line) {
    if (line.LineType.GetValue() != erp::enums::SaleLineGoods) return false;
    erp::TRItemsGoodsData goods(m_Grid.m_pServerDocument);
    return goods.FindRecord(line.Item) == TableReader::FOUND && goods.GetRecord()->LotManaged;
}

// A quantity derived again changes what the line's lot must hold: the lot is chosen again,
// which only the last line may do; any other line keeps its lot and the user is told how.
void SalesLineCalculations::RicalcoloLotto(erp::TSaleDocDetail& line) {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    const bool last =
        lines && lines->GetSize() > 0 && lines->GetDetail(lines->GetSize() - 1) == &line;
    if (line.Lot.IsEmpty() || last) {
        line.Lot.Clear();
        return;
    }
    AfxTBMessageBox(kLotRecalculation);
}

void SalesLineCalculations::PreparaLinePerGestioneVuoti(erp::TSaleDocDetail* line) {
    if (!line) return;
    DataInt packs(hubparts::WholePacks(line->Packs));
    m_Grid.CDGrigliaVuoti::PreparaLinePerGestioneVuoti(line->LineType, line->Item, line->Qty, packs,
                                                       line->PacksUoM);
    line->Packs = static_cast<int>(packs);
    CalcolaQtaVuoti(line, 1);
    if (m_Grid.m_pServerDocument) m_Grid.m_pServerDocument->UpdateDataView();
}

void SalesLineCalculations::PreparaLinePerGestioneVuoti() {
    erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    if (!line) return;
    DataInt packs(hubparts::WholePacks(line->Packs));
    m_Grid.CDGrigliaVuoti::PreparaLinePerGestioneVuoti(line->LineType, line->Item, line->Qty, packs,
                                                       line->PacksUoM);
    line->Packs = static_cast<int>(packs);
    CalcolaQtaVuoti();
}

void SalesLineCalculations::DoQuantity(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
    if (!addOn) return;
    const DataInt packs(hubparts::WholePacks(line->Packs));
    m_Grid.CDGrigliaVuoti::DoQuantity(line->Item, packs, addOn->Pallet, addOn->IsPalletAuto,
                                      addOn->PalletNo);
}

void SalesLineCalculations::DoNrPedane(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
    if (!addOn) return;
    // The host keeps packs as a quantity: the line takes them before its quantity follows.
    DataInt packs(hubparts::WholePacks(line->Packs));
    if (hubparts::LineQuantities(m_Grid.m_pServerDocument)
            .DoNrPedane(line->Item, addOn->Pallet, addOn->IsPalletAuto, addOn->PalletNo, packs) &&
        hubparts::WholePacks(line->Packs) != static_cast<int>(packs)) {
        line->Packs = static_cast<int>(packs);
        CalcolaQtaVuoti(line, 1);
    } else {
        m_Grid.m_bRigheGenerate = m_Grid.GeneraRigheVuoti();
    }
    if (m_Grid.m_pServerDocument) m_Grid.m_pServerDocument->UpdateDataView();
}

void SalesLineCalculations::DoCodicePedana(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
    if (!addOn) return;
    erp::TRItemsComparableUoM units(m_Grid.m_pServerDocument);
    if (units.FindRecord(line->Item, addOn->Pallet) != TableReader::FOUND) {
        addOn->PalletNo = 0.0;
        DoNrPedane(line);
        return;
    }
    const double packsPerPallet = units.GetRecord()->PacksQty;
    DataStr container;
    m_Grid.ContainerOfUoM(line->Item, addOn->Pallet, container);
    if (!m_Grid.IsContainerOrBill(container)) {
        CCmdTarget* target = m_Grid.m_pServerDocument->GetMasterFrame();
        AfxPostCommand(target ? target : m_Grid.m_pServerDocument, hubparts::ID_PEDANE_MESSAGE);
    } else {
        addOn->PalletNo = 1.0;
        // A pallet unit that holds no pack gives no count: the line keeps its one pallet.
        if (line->Packs > 1 && addOn->IsPalletAuto && std::fabs(packsPerPallet) >= DataQty::Epsilon)
            addOn->PalletNo = hubparts::LineQuantities::PalletsForPacks(
                hubparts::WholePacks(line->Packs), packsPerPallet);
    }
    DoNrPedane(line);
    RecalculateLine(line);
    AggiornaPesiVolumi(*line, true);
    RefreshTotals();
    m_Grid.m_pServerDocument->UpdateDataView();
}

// A goods line's packs counted from its pallets (with IsPalletWeight on), its weights and
// volume, and the document's goods totals, through the host's shipping client document.
// Without IsPalletWeight only the totals, and those only when `totalsAlways`.
void SalesLineCalculations::AggiornaPesiVolumi(erp::TSaleDocDetail& line, bool totalsAlways) {
    auto* shipping = dynamic_cast<erp::CDSaleDocShipping*>(
        m_Grid.m_pServerDocument->GetClientDoc(RUNTIME_CLASS(erp::CDSaleDocShipping)));
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(&line);
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!shipping || !addOn || !params || line.LineType.GetValue() != erp::enums::SaleLineGoods)
        return;
    if (params->IsPalletWeight) {
        DataInt packs(hubparts::WholePacks(line.Packs));
        m_Grid.CalculatePesiVolumi(line.Item, line.UoM, line.Qty, addOn->Pallet, packs);
        line.Packs = static_cast<int>(packs);
        shipping->CalculatePesiVolumi(line);
    } else if (!totalsAlways) {
        return;
    }
    shipping->CalculateTotalsGoods();
}

void SalesLineCalculations::DoItem(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
    if (!addOn) return;
    PreparaLinePerGestioneVuoti();
    m_Grid.CDGrigliaVuoti::DoItem(line->Item, addOn->InlandDuty, addOn->MarkState, addOn->Conai,
                                  addOn->Transport, addOn->Pallet, addOn->PalletNo,
                                  addOn->IsPalletAuto);
    DoUnitValue(line, 0);
}

void SalesLineCalculations::ApplyExcise(erp::TSaleDocDetail& line) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(&line);
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!addOn || !document || !header) return;
    const DataInt packs(hubparts::WholePacks(line.Packs));
    const DataMon amount = m_Grid.DoCalcoloAccisa(
        line.Item, header->PriceList, line.LineType, packs, line.Qty, line.UnitValue,
        line.DiscountFormula, line.UoM, addOn->NetGoods, line.NetPrice, addOn->SalePrice,
        addOn->InlandDuty, addOn->MarkState, addOn->Transport, addOn->Conai);
    m_Grid.CalcolaRedditivita(line.Item, addOn->SalePrice, addOn->AbsProfit, addOn->PercProfit);
    // The host's two line amounts are one: both carry the amount with excise.
    line.TaxableAmount = erp::CCurrencyDoc::RoundOff(amount);
    line.TotalAmount = line.TaxableAmount;
    line.SetStorable(true);
    for (const int item : {0, 2, 4, 1}) document->InvalidateCalculations(item);
    document->UpdateCalculations(1);
    document->UpdateDataView();
}

void SalesLineCalculations::DoUnitValue(erp::TSaleDocDetail* line, int fromValueChange) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!addOn || !document || !params) return;
    document->CalculateValues(line);
    m_Grid.CalcolaRedditivita(line->Item, line->NetPrice, addOn->AbsProfit, addOn->PercProfit);
    // The question waits for the change to end; a document without a window asks nobody.
    if (fromValueChange && params->IsStandardPrice) {
        if (CAbstractFormView* view = document->GetFirstView())
            AfxPostCommand(view, ID_CONTROLLO_PREZZO);
    }
    AggiornaPesiVolumi(*line, false);
    document->UpdateDataView();
    if (params->IsInlandDuty && m_Grid.HasExcise(line->Item)) ApplyExcise(*line);
}

void SalesLineCalculations::CaricaDatiAccisa(erp::TSaleDocDetail* line) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
    if (!addOn || !hubparts::IsExciseLine(line->LineType)) return;
    cratestables::TRAccisaArticolo reader(m_Grid.m_pServerDocument);
    if (reader.FindRecord(line->Item) != TableReader::FOUND) {
        for (DataMon* column :
             {&addOn->InlandDuty, &addOn->MarkState, &addOn->Conai, &addOn->Transport})
            *column = 0.0;
        return;
    }
    const cratestables::TAccisaArticolo& excise = *reader.GetRecord();
    // What the user entered stays.
    const auto fill = [](DataMon& column, const DataMon& value) {
        if (column.IsEmpty()) column = value;
    };
    fill(addOn->InlandDuty, excise.InlandDutyAmount);
    fill(addOn->MarkState, excise.MarkState);
    fill(addOn->Conai, excise.Conai);
    fill(addOn->Transport, excise.Transport);
}

void SalesLineCalculations::CopyExciseFromReference(erp::TSaleDocDetail& line) {
    TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(&line);
    if (!addOn || line.ReferenceDocId.IsEmpty()) return;
    erp::TSaleDocDetail source;
    SqlTable table(&source, m_Grid.m_pServerDocument
                                ? m_Grid.m_pServerDocument->GetReadOnlySqlSession()
                                : nullptr);
    table.SelectAll();
    table.AddFilterColumn(source.SaleDocId, "");
    table.AddFilterColumn(source.Line, "");
    table.AddParam("P1", source.SaleDocId);
    table.AddParam("P2", source.Line);
    table.Open();
    table.SetParamValue("P1", line.ReferenceDocId);
    table.SetParamValue("P2", line.ReferenceLine);
    table.Query();
    const TSaleDocDetailAddOn* from = m_Grid.AddOnOf(&source);
    if (table.IsEOF() || !from) return;
    addOn->InlandDuty = from->InlandDuty;
    addOn->MarkState = from->MarkState;
    addOn->Conai = from->Conai;
    addOn->Transport = from->Transport;
}

void SalesLineCalculations::RicalcolaAccisa(int copyFromReference) {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines || !params) return;
    lines->Reload(false);
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(line);
        if (!addOn || !hubparts::IsExciseLine(line->LineType)) continue;
        document->CalculateValues(line);
        m_Grid.CalcolaRedditivita(line->Item, line->NetPrice, addOn->AbsProfit, addOn->PercProfit);
        if (!params->IsInlandDuty || !m_Grid.HasExcise(line->Item)) continue;
        if (copyFromReference) CopyExciseFromReference(*line);
        ApplyExcise(*line);
    }
}

void SalesLineCalculations::ReCalculateLine() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    for (int i = 0; lines && i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (!line || !hubparts::IsExciseLine(line->LineType)) continue;
        RecalculateLine(line);
        RefreshTotals();
        document->UpdateDataView();
    }
}

void SalesLineCalculations::OnItemChanged() {
    erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!line || !params) return;
    m_Grid.DefaultPallet(line->Item, m_Grid.AddOnOf(line));
    if (IsDepositItem(line->Item)) RestoreFromItem(*line);
    if (params->IsInlandDuty) CaricaDatiAccisa(line);
    CalcolaQtaVuoti();
    DoItem(line);
    m_Grid.m_pServerDocument->UpdateDataView();
}

void SalesLineCalculations::DoEntryReasonHeadData(const erp::TInventoryReasons* reason) {
    erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!header || m_Grid.m_pServerDocument->GetFormMode() != CUiDocument::NEW ||
        header->DocumentType.GetValue() != erp::enums::SaleDocReturnFromCustomer)
        return;
    header->ToBeInvoiced = reason && reason->Invoiceable;
}

// The reason as the header names it now; none when it names none or one not stored.
void SalesLineCalculations::ApplyHeaderReason() {
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!header) return;
    erp::TRInventoryReasons reasons(m_Grid.m_pServerDocument);
    const bool found = !header->InventoryReason.IsEmpty() &&
                       reasons.FindRecord(header->InventoryReason) == TableReader::FOUND;
    DoEntryReasonHeadData(found ? reasons.GetRecord() : nullptr);
}

void SalesLineCalculations::OnInvRsnChanged() {
    if (!m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DReturnsFromCustomer))) return;
    ApplyHeaderReason();
    m_Grid.m_pServerDocument->UpdateDataView();
}

bool SalesLineCalculations::IsDepositItem(const DataStr& item) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    return params && !params->DepositItem.IsEmpty() && item == params->DepositItem;
}

// The deposit line shows its item's own description, whatever the host derived for the line
// from the customer or the price list.
void SalesLineCalculations::RestoreFromItem(erp::TSaleDocDetail& line) {
    erp::TRItems items(m_Grid.m_pServerDocument);
    if (items.FindRecord(line.Item) == TableReader::FOUND)
        line.Description = items.GetRecord()->Description;
}

void SalesLineCalculations::RefreshRows() {
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!lines) return;
    for (int i = 0; i < lines->GetSize(); ++i) {
        erp::TSaleDocDetail* line = lines->GetDetail(i);
        if (line && IsDepositItem(line->Item)) RestoreFromItem(*line);
    }
    document->UpdateDataView();
}

void SalesLineCalculations::OnQuantityChanged() {
    erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (!line || !params) return;
    if (params->PalletManagement) DoQuantity(line);
    CalcolaQtaVuoti();
    DoUnitValue(line, 0);
}

void SalesLineCalculations::OnUnitValueChanged() {
    DoUnitValue(m_Grid.GetCurrentLine(), 1);
}

void SalesLineCalculations::OnDiscountChanged() {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    if (params && params->IsStandardPrice && m_Grid.m_pServerDocument) {
        if (CAbstractFormView* view = m_Grid.m_pServerDocument->GetFirstView())
            AfxPostCommand(view, ID_CONTROLLO_DISCOUNT);
    }
    DoUnitValue(m_Grid.GetCurrentLine(), 0);
}

void SalesLineCalculations::OnCodicePedanaChanged() {
    DoCodicePedana(m_Grid.GetCurrentLine());
    m_Grid.NotifyPalletsChanged(IDC_SALE_DOC_TAB_MANAGER, hubparts::IDC_SALES_LINES_GRID,
                                erp::ids::SaleLineQty);
}

void SalesLineCalculations::OnNrPedaneChanged() {
    erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    if (!line) return;
    DoNrPedane(line);
    DoUnitValue(line, 0);
    m_Grid.NotifyPalletsChanged(IDC_SALE_DOC_TAB_MANAGER, hubparts::IDC_SALES_LINES_GRID,
                                erp::ids::SaleLineQty);
    m_Grid.m_pServerDocument->UpdateDataView();
}

void SalesLineCalculations::OnPedaneAutoChanged() {
    const TSaleDocDetailAddOn* addOn = m_Grid.AddOnOf(m_Grid.GetCurrentLine());
    if (!addOn || !addOn->IsPalletAuto) return;
    m_Grid.NotifyPalletsChanged(IDC_SALE_DOC_TAB_MANAGER, hubparts::IDC_SALES_LINES_GRID,
                                IDC_LINE_PALLET_NO);
    m_Grid.m_pServerDocument->UpdateDataView();
}

void SalesLineCalculations::ControlloTipico(bool price) {
    erp::TSaleDocDetail* line = m_Grid.GetCurrentLine();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!line || !header || line->Item.IsEmpty() || header->CustSupp.IsEmpty()) return;
    DataMon typicalPrice = line->UnitValue;
    if (price) {
        erp::TRItemsComparableUoM units(m_Grid.m_pServerDocument);
        if (units.FindRecord(line->Item, line->UoM) == TableReader::FOUND) {
            const erp::TItemsComparableUoM& unit = *units.GetRecord();
            const double per = unit.ComparableQty.IsEmpty() ? 1.0 : unit.ComparableQty.GetValue();
            const double factor = unit.BaseUoMQty / per;
            if (factor > 0) typicalPrice = line->UnitValue / factor;
        }
    }
    // Asked before anything is locked: the answer may take its time.
    {
        erp::TUItemCustomers reader(m_Grid.m_pServerDocument);
        if (reader.FindRecord(header->CustSupp, line->Item, false) == TableReader::FOUND) {
            const erp::TItemCustomers& stored = *reader.GetRecord();
            const bool same = price ? std::fabs(stored.Price - typicalPrice) < DataMon::Epsilon
                                    : stored.DiscountFormula == line->DiscountFormula;
            if (same) return;
        }
    }
    if (AfxTBMessageBox(price ? kAskTypicalPrice : kAskTypicalDiscount, MB_YESNO) != IDYES) return;

    {
        CTransactionScope transaction(*m_Grid.m_pServerDocument->GetTBContext());
        if (!transaction.IsOpen()) {
            m_Grid.m_pServerDocument->Message(SalesGridSave::kNoTransaction);
            return;
        }
        erp::TUItemCustomers updater(m_Grid.m_pServerDocument);
        if (updater.FindRecord(header->CustSupp, line->Item, true) != TableReader::FOUND) {
            updater.GetRecord()->Item = line->Item;
            updater.GetRecord()->Customer = header->CustSupp;
        }
        if (price)
            updater.GetRecord()->Price = typicalPrice;
        else
            updater.GetRecord()->DiscountFormula = line->DiscountFormula;
        if (updater.UpdateRecord()) transaction.Commit();
    }
    m_Grid.m_pServerDocument->UpdateDataView();
}

void SalesLineCalculations::OnControlloPrezzo() {
    ControlloTipico(true);
}

void SalesLineCalculations::OnControlloDiscount() {
    ControlloTipico(false);
}

}  // namespace hubsaleshooks
