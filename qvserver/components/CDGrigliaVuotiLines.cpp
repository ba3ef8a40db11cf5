// The grid's commands on a document line: its quantities, packs and pallets, its excise and
// profitability, and what it brings to the rows.
#include <vector>

#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/EmptiesLookups.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/components/GridLine.h"
#include "qvserver/components/LineExcisePrice.h"
#include "qvserver/components/LineProfitability.h"
#include "qvserver/components/LineQuantities.h"
#include "qvserver/components/PalletsNotice.h"
#include "qvserver/dbl/HKLItemPallets.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
#include "qvserver/dbl/TRVuoti.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubparts {

using hubtables::TCalicoreDefault;

namespace {
constexpr const char* kPalletWithoutContainer =
    "Attenzione.. La Pedana selezionata non è legata ad un vuoto!!";
}  // namespace

// Quantities, packs and pallets of a document line.

double CDGrigliaVuoti::PacksToUoMFactor(const DataStr& item, const DataStr& fromUoM,
                                        const DataStr& toUoM) {
    // The helper is built for this one call, around the document and the address of the grid's
    // lookups, so nothing of the calculation is kept in the grid between two calls.
    return LineQuantities(m_pServerDocument, &FreshLookups())
        .PacksToUoMFactor(item, fromUoM, toUoM);
}

// Item, packs and their unit are only read; the line's unit and quantity are passed as writable
// references, so the result lands straight in the caller's columns.
void CDGrigliaVuoti::DoBaseQuantity(const DataStr& item, const DataStr& packsUoM,
                                    const DataInt& packs, DataStr& lineUoM, DataQty& quantity,
                                    int packsAuto) {
    LineQuantities(m_pServerDocument, &FreshLookups())
        .DoBaseQuantity(item, packsUoM, packs, lineUoM, quantity, packsAuto);
}

void CDGrigliaVuoti::DoQuantity(const DataStr& item, const DataInt& packs, const DataStr& palletUoM,
                                const DataBool& palletAuto, DataQty& pallets) {
    // The calculation stands first in the condition, so it runs with or without a document. The
    // view is refreshed only when it returns true, which spares a redraw for a change that had no
    // effect here.
    if (LineQuantities(m_pServerDocument).DoQuantity(item, packs, palletUoM, palletAuto, pallets) &&
        m_pServerDocument)
        m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::DoNrPedane(const DataStr& item, const DataStr& palletUoM,
                                const DataBool& palletAuto, const DataQty& pallets,
                                DataInt& packs) {
    // The empties quantities are worked out again only when the pallet calculation returns true,
    // and before the rebuild below, which reads packs and quantities from the lines.
    if (LineQuantities(m_pServerDocument).DoNrPedane(item, palletUoM, palletAuto, pallets, packs))
        CalcolaQtaVuoti();
    // The rebuild runs whatever the calculation answered, since the pallet count itself feeds the
    // rows. Its result is kept in the member: for orders and quotations it is 0 when the rows were
    // left alone and 1 otherwise.
    m_bRigheGenerate = GeneraRigheVuoti();
    if (m_pServerDocument) m_pServerDocument->UpdateDataView();
}

void CDGrigliaVuoti::PreparaLinePerGestioneVuoti(const DataEnum& lineType, const DataStr& item,
                                                 DataQty& quantity, DataInt& packs,
                                                 DataStr& packsUoM) {
    LineQuantities(m_pServerDocument, &FreshLookups())
        .PreparaLinePerGestioneVuoti(lineType, item, quantity, packs, packsUoM);
}

// Each argument is a writable reference to the line's own data, so a caller that must keep the old
// values has to copy them first.
void CDGrigliaVuoti::CalculatePesiVolumi(DataStr& item, DataStr& lineUoM, DataQty& quantity,
                                         DataStr& packingUoM, DataInt& packs) {
    LineQuantities(m_pServerDocument)
        .CalculatePesiVolumi(item, lineUoM, quantity, packingUoM, packs);
}

void CDGrigliaVuoti::DoItem(const DataStr& item, DataMon& inlandDuty, DataMon& markState,
                            DataMon& conai, DataMon& transport, DataStr& palletUoM,
                            DataQty& pallets, DataBool& palletAuto) {
    const TCalicoreDefault* params = GetParameters();
    // Without parameters nothing is done at all: the excise at the end is not loaded and the
    // read-only states stay as they were.
    if (!params) return;
    // The empty test matters: with no return item set up, a line still without an item would
    // compare equal to it and have its pallet columns locked.
    const bool returnItem = !params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty;
    // The pallet columns are editable again on a line whose item is no longer the return item.
    palletUoM.SetReadOnly(returnItem);
    // The state is assigned both ways, so changing the item away from the return item unlocks the
    // columns that an earlier call, or LockReturnPallets, had locked.
    pallets.SetReadOnly(returnItem);
    palletAuto.SetReadOnly(returnItem);
    // For the return item the pallet columns are only locked; the values they hold are not
    // cleared.
    if (!returnItem) {
        // No unit has an empty code: the lookup is left as one that found nothing, without
        // asking the database on every line of a document that carries no pallets.
        if (palletUoM.IsEmpty()) {
            if (m_pHKLItemPallets) m_pHKLItemPallets->GetAttachedRecord()->Init();
            // A line without a pallet unit can have no pallets, so a count left from the previous
            // item is reset.
            pallets = 0.0;
        } else if (m_pHKLItemPallets) {
            m_pHKLItemPallets->FindRecord(&palletUoM, false, false, false);
        }
        // A change of item turns the automatic count on again, even where the user had switched it
        // off for the previous item.
        palletAuto = true;
    }
    // Reached by the return item too, since only the pallet part depends on that test.
    LineQuantities(m_pServerDocument, &FreshLookups())
        .LoadExcise(item, inlandDuty, markState, conai, transport);
}

void CDGrigliaVuoti::NotifyPalletsChanged(int tabManagerId, int controlId, int targetId) {
    // The namespace is needed: inside the class the plain name finds this method, which takes
    // three arguments, and the call with four would not compile.
    hubparts::NotifyPalletsChanged(m_pServerDocument, static_cast<UINT>(tabManagerId),
                                   static_cast<UINT>(controlId), static_cast<UINT>(targetId));
}

void CDGrigliaVuoti::OnPedaneMessage() {
    // With a document the warning goes through its messages; the message box serves only a grid
    // that has none.
    if (m_pServerDocument)
        m_pServerDocument->Message(kPalletWithoutContainer, CDiagnostic::TYPE_WARNING);
    else
        AfxTBMessageBox(kPalletWithoutContainer, MB_ICONEXCLAMATION);
}

// Profitability and excise price of a document line.

void CDGrigliaVuoti::CalcolaRedditivita(DataStr& item, DataMon& price, DataMon& absProfit,
                                        DataPerc& percProfit) {
    LineProfitability(m_pServerDocument, GetParameters())
        .Calculate(item, price, absProfit, percProfit);
}

DataMon CDGrigliaVuoti::DoCalcoloAccisa(const DataStr& item, const DataStr& priceList,
                                        const DataEnum& lineType, const DataInt& packs,
                                        const DataQty& quantity, const DataMon& unitValue,
                                        const DataStr& discountFormula, const DataStr& lineUoM,
                                        DataMon& netGoods, DataMon& netPrice, DataMon& salePrice,
                                        DataMon& inlandDuty, const DataMon& markState,
                                        const DataMon& transport, const DataMon& conai) {
    // The results come back two ways: the returned amount, and the net goods, net price, sale
    // price and inland duty, which are writable. The remaining arguments are constant and stay as
    // the line has them.
    return LineExcisePrice(m_pServerDocument)
        .Calculate(item, priceList, lineType, packs, quantity, unitValue, discountFormula, lineUoM,
                   netGoods, netPrice, salePrice, inlandDuty, markState, transport, conai);
}

// Document lines.

bool CDGrigliaVuoti::IsReturnEmptyItem(const DataStr& item) const {
    // The same test as in DoItem. It answers false without parameters or without a configured
    // return item, so an empty item code never matches an empty setting.
    const hubtables::TCalicoreDefault* params = GetParameters();
    return params && !params->ReturnEmpty.IsEmpty() && item == params->ReturnEmpty;
}

bool CDGrigliaVuoti::ContainerOfUoM(const DataStr& item, const DataStr& uom, DataStr& container) {
    MasterData();
    return Lookups().UnitContainer(item, uom, container);
}

bool CDGrigliaVuoti::IsContainerOrBill(const DataStr& code) {
    // An empty code is answered without a query. Otherwise the containers are read first and the
    // bills only when no container was found; a read that ends in anything but FOUND counts as no
    // match.
    if (code.IsEmpty()) return false;
    if (hubtables::TRVuoti(m_pServerDocument).FindRecord(code) == TableReader::FOUND) return true;
    return hubtables::TRDistinteVuoti(m_pServerDocument).FindRecord(code) == TableReader::FOUND;
}

void CDGrigliaVuoti::DefaultPallet(const DataStr& item, DataStr* pallet) {
    const hubtables::TCalicoreDefault* params = GetParameters();
    // With pallet management off neither the proposed pallet nor the lookup's item is touched.
    if (!params || !params->PalletManagement) return;
    const EmptiesLookups::Goods& goods = FreshLookups().FindGoods(item);
    // A null pointer is accepted and means that only the lookup is to follow the item. The return
    // item gets no proposal, in keeping with its locked pallet columns.
    if (goods.hasPallet && pallet && !IsReturnEmptyItem(item)) *pallet = goods.palletIssueUoM;
    if (m_pHKLItemPallets) m_pHKLItemPallets->SetItem(item);
}

bool CDGrigliaVuoti::HasExcise(const DataStr& item) {
    return FreshLookups().FindExcise(item).found;
}

void CDGrigliaVuoti::LockReturnPallets(const GridLine& line) {
    // This only locks. Unlocking is left to DoItem, when the item changes, so a line with another
    // item passes through here unchanged.
    if (!line.extras || !IsReturnEmptyItem(*line.item)) return;
    line.extras->pallet->SetReadOnly(true);
    line.extras->palletNo->SetReadOnly(true);
    line.extras->palletAuto->SetReadOnly(true);
}

void CDGrigliaVuoti::IncludiRiga(GridLine& line, bool palletsWithoutContainer) {
    LockReturnPallets(line);
    // The entries are collected in full before the first one is applied, and the rows are reloaded
    // once at the end. A line that brings nothing costs no reload.
    std::vector<GridInclude> includes;
    IncludesOf(line, palletsWithoutContainer, includes);
    for (const GridInclude& include : includes) ApplyInclude(include);
    if (!includes.empty()) ReloadRows();
}

void CDGrigliaVuoti::IncludesOf(const GridLine& line, bool palletsWithoutContainer,
                                std::vector<GridInclude>& includes) {
    // The parameters are dereferenced without a test, so callers must have checked them, as the
    // order and quotation rebuild does before its loop.
    const hubtables::TCalicoreDefault& params = *GetParameters();
    const GridLineExtras* extras = line.extras ? &*line.extras : nullptr;
    DataLng refDocId = *line.docId;
    DataInt refLine = *line.line;
    if (params.IsEmptyDivision) {
        if (!line.refDocId->IsEmpty()) refDocId = *line.refDocId;
        if (!line.refLine->IsEmpty()) refLine = *line.refLine;
    }

    // The base unit's container, when the base unit moves empties, wins over the packs'. Where
    // pallets are managed, the goods' pallets are the line's pallet count, which follows its
    // packs in whatever unit the quantity is typed: a pallet unit then moves no container of
    // its own, which would count the same pallets again when the goods are typed in pallets
    // (and take the place of the packs' crates), and not when they are not.
    const auto unitContainer = [&](const DataStr& uom, DataStr& found) {
        return Lookups().UnitContainer(*line.item, uom, found) &&
               !(params.PalletManagement && Lookups().IsPalletUnit(*line.item, uom));
    };
    DataStr container;
    DataQty quantity;
    DataStr found;
    // For 10 crates holding 120 bottles, with a container on both units, the packs alone give the
    // crate and 10. When the base unit moves empties too, the next test replaces both values with
    // the bottle and 120, never only one of them.
    if (params.PacksUoMMoviment && unitContainer(*line.packsUoM, found)) {
        container = found;
        quantity = *line.packs;
    }
    if (params.BaseUoMMoviment && unitContainer(*line.uom, found)) {
        container = found;
        quantity = *line.qty;
    }
    // No goods container normally ends the line here. With palletsWithoutContainer set, the
    // pallets below are still counted.
    if (container.IsEmpty()) {
        if (!palletsWithoutContainer) return;
    } else {
        ContainerIncludes(*line.item, container, quantity, refDocId, refLine, includes);
    }

    // Pallets need the setting on, a line that has the extra columns, and both a pallet code and a
    // count.
    if (!params.PalletManagement || !extras || extras->pallet->IsEmpty() ||
        extras->palletNo->IsEmpty())
        return;
    DataStr palletContainer;
    // The pallet's container is added after the goods' and under the same reference: 96 crates on
    // 2 pallets bring the crate with 96 and the pallet's container with 2.
    if (Lookups().UnitContainer(*line.item, *extras->pallet, palletContainer) &&
        !palletContainer.IsEmpty())
        ContainerIncludes(*line.item, palletContainer, *extras->palletNo, refDocId, refLine,
                          includes);
}

}  // namespace hubparts
