/*
 * Takes the user from a selection of sales orders to stored cargo plans. The selection handlers
 * keep radio buttons and range fields in step, then RiempiListaOrdini fills the order list and
 * remembers the database rows behind it. Ticking a row runs DoSelectChange, which lists the
 * order's goods lines and adds up the load, for one vehicle or for a vehicle per row.
 * EseguiRovirAdAvorov checks the ticked orders against the database and writes the plans from
 * these lists in one transaction. The lists are shared by all these steps, so they must be filled
 * and ticked before generation.
 */
#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/sales/HKLSaleAreas.h"
#include "erp/sales/HKLSalesOrder.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSaleOrdShipping.h"
#include "erp/sales/TSalesOrder.h"
#include "roviradavorov/batchdocuments/OrderListFill.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/components/ADMCargoPlanObj.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/dbl/PlanLineFromOrder.h"
#include "roviradavorov/dbl/TCargoPlan.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"
#include "roviradavorov/dbl/TSalesOrderList.h"
#include "roviradavorov/dbl/TUVehicles.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "roviradavorov/dbl/TVehiclesList.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CalendarFunctions.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/DBTObject.h"
#include "tbges/FrameCommand.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(BDWizardCargoPlan, CAbstractFormDoc)

using haultables::TCargoPlanDetail;
using haultables::TSalesOrderList;
using haultables::TVehiclesList;

namespace {

constexpr const char* kCargoPlanNamespace = "Calicore.RovirAdAvorov.Documents.CargoPlan";

// One choice of a group of radio buttons: the others go off; a choice taken back falls on
// the group's first.
void ChooseRadio(DataBool& chosen, std::initializer_list<DataBool*> group) {
    // `chosen` already holds its new value here and must be one of `group`, because the loop
    // recognises it by address. Ticking m_GiroSelezione while m_ClientiTutti is on therefore turns
    // only the latter off.
    if (chosen) {
        for (DataBool* other : group)
            if (other != &chosen) *other = false;
        return;
    }
    // The button was unticked. If no other is on, the first goes on, so a group is never left
    // empty: unticking m_ClientiTutti with the other two off simply turns it on again.
    for (DataBool* other : group)
        if (*other) return;
    **group.begin() = true;
}

}  // namespace

BDWizardCargoPlan::BDWizardCargoPlan() {
    SetBatch();
    // The two order number fields are not in this list, so upper case is set here for the codes
    // alone.
    for (DataStr* code : {&m_CliInizio, &m_CliFine, &m_GiroInizio, &m_CityInizio, &m_CityFine,
                          &m_AreaInizio, &m_AreaFine, &m_Automezzo})
        code->SetUpperCase();
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_CP_CUST_ALL,
                 [this] {
                     // The group is settled before the handler runs, since OnCustSellChanged reads
                     // all three flags to decide what to empty and what to lock. The other radio
                     // pairs below keep the same order.
                     ChooseRadio(m_ClientiTutti,
                                 {&m_ClientiTutti, &m_ClientiSelezione, &m_GiroSelezione});
                     OnCustSellChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_CUST_SEL,
                 [this] {
                     ChooseRadio(m_ClientiSelezione,
                                 {&m_ClientiTutti, &m_ClientiSelezione, &m_GiroSelezione});
                     OnCustSellChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_TURN_SEL,
                 [this] {
                     ChooseRadio(m_GiroSelezione,
                                 {&m_ClientiTutti, &m_ClientiSelezione, &m_GiroSelezione});
                     OnCustSellChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_CUST_FROM, [this] { OnFromCustomerChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CP_ORDNO_ALL,
                 [this] {
                     ChooseRadio(m_OrdCliTutti, {&m_OrdCliTutti, &m_OrdCliSelezione});
                     OnSelectionSaleOrdNoChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_ORDNO_SEL,
                 [this] {
                     ChooseRadio(m_OrdCliSelezione, {&m_OrdCliTutti, &m_OrdCliSelezione});
                     OnSelectionSaleOrdNoChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_ORDNO_FROM, [this] { OnDaNrOrdCliChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CP_CITY_ALL,
                 [this] {
                     ChooseRadio(m_CityTutte, {&m_CityTutte, &m_CitySelezione});
                     OnSelezioneCityChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_CITY_SEL,
                 [this] {
                     ChooseRadio(m_CitySelezione, {&m_CityTutte, &m_CitySelezione});
                     OnSelezioneCityChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_CITY_FROM, [this] { OnDaCityChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CP_AREA_ALL,
                 [this] {
                     ChooseRadio(m_AreaTutte, {&m_AreaTutte, &m_AreaSelezione});
                     OnSelezioneAreaChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_AREA_SEL,
                 [this] {
                     ChooseRadio(m_AreaSelezione, {&m_AreaTutte, &m_AreaSelezione});
                     OnSelezioneAreaChanged();
                 })
        .Control(EN_VALUE_CHANGED, IDC_CP_AREA_FROM, [this] { OnDaAreaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CP_TURN, [this] { OnGiroInizioChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CP_VEHICLE, [this] { OnAutomezzoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CP_SEL, [this] { OnSelChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_CP_ROW_VEHICLE, [this] { OnRowVehicleChanged(); })
        .Command(ID_CP_CAPACITY_MESSAGE, [this] { OnCapacitaMessage(); })
        .Command(ID_CP_NO_VEHICLE_MESSAGE, [this] { OnNOAutomezzoMessage(); });
}

// Defined here, where the headers above make the record and list types complete, as a unique_ptr
// needs in order to delete what it holds.
BDWizardCargoPlan::~BDWizardCargoPlan() = default;

bool BDWizardCargoPlan::OnInitDocument() {
    for (const UINT button : {33143u, 33144u, 0u}) DeleteButton(button);
    return true;
}

bool BDWizardCargoPlan::OnAttachData() {
    // The window's own title, which the page shown completes.
    SetFormTitle(_TB("Genera Piano di Carico"));
    m_pOrderList = std::make_unique<DBTSalesOrderList>(this);
    m_pItemsList = std::make_unique<DBTItemsList>(this);
    m_pVehiclesList = std::make_unique<DBTVehiclesList>(this);

    // Each record is made before the table that is given its raw pointer, and must stay alive as
    // long as that table is used.
    m_pOrder = std::make_unique<erp::TSalesOrder>();
    m_pTblOrder = std::make_unique<SqlTable>(m_pOrder.get(), GetUpdatableSqlSession());
    // Two tables, m_pTblOrderLine and m_pTblOrdersLines, read into this one record. Their queries
    // must not be interleaved: a fetch by either replaces the line that a callback of the other is
    // looking at.
    m_pOrderLine = std::make_unique<erp::TSaleOrdDetails>();
    m_pTblOrderLine = std::make_unique<SqlTable>(m_pOrderLine.get(), GetUpdatableSqlSession());
    m_pTblOrdersLines = std::make_unique<SqlTable>(m_pOrderLine.get(), GetUpdatableSqlSession());
    m_pShipping = std::make_unique<erp::TSaleOrdShipping>();
    m_pTblShipping = std::make_unique<SqlTable>(m_pShipping.get(), GetUpdatableSqlSession());

    // Lookups made here accept existing codes only and do not offer to add a new one. The
    // static_casts below rely on AttachHotLink handing back the very object it was given.
    const auto attach = [this](HotKeyLink* lookup) {
        lookup->MustExistData(true);
        lookup->EnableAddOnFly(false);
        return AttachHotLink(lookup);
    };
    for (erp::HKLCustSupp** customers : {&m_pHKLCliInizio, &m_pHKLCliFine, &m_pHKLBodyCustomer}) {
        *customers = static_cast<erp::HKLCustSupp*>(attach(new erp::HKLCustSupp));
        (*customers)->SetSelCustSupp(0);
    }
    m_pHKLOrdInizio = static_cast<erp::HKLSalesOrder*>(attach(new erp::HKLSalesOrder));
    m_pHKLOrdFine = static_cast<erp::HKLSalesOrder*>(attach(new erp::HKLSalesOrder));
    m_pHKLAreaInizio = static_cast<erp::HKLSaleAreas*>(attach(new erp::HKLSaleAreas));
    m_pHKLAreaFine = static_cast<erp::HKLSaleAreas*>(attach(new erp::HKLSaleAreas));
    m_pHKLBodyArea = static_cast<erp::HKLSaleAreas*>(attach(new erp::HKLSaleAreas));
    m_pHKLAutomezzo = static_cast<haultables::HKLVehicles*>(attach(new haultables::HKLVehicles));
    m_pHKLBodyVehicle = static_cast<haultables::HKLVehicles*>(attach(new haultables::HKLVehicles));
    m_pHKLGiro = static_cast<haultables::HKLTurns*>(attach(new haultables::HKLTurns));
    InizializeSelections();
    return true;
}

void BDWizardCargoPlan::InizializeSelections() {
    const DataDate today = AfxGetApplicationDate();
    // The proposed period is the whole current month: on 14 February 2025 it runs from 1 to 28
    // February 2025, the last day coming from MonthDays.
    m_StartDate = DataDate(1, today.Month(), today.Year());
    m_EndingDate = DataDate(MonthDays(today.Month(), today.Year()), today.Month(), today.Year());
    m_ClientiTutti = true;
    m_ClientiSelezione = false;
    m_GiroSelezione = false;
    m_OrdCliTutti = true;
    m_OrdCliSelezione = false;
    m_CityTutte = true;
    m_CitySelezione = false;
    m_AreaTutte = true;
    m_AreaSelezione = false;
    for (DataStr* text :
         {&m_CliInizio, &m_CliFine, &m_GiroInizio, &m_NrOrdCliInizio, &m_NrOrdCliFine,
          &m_CityInizio, &m_CityFine, &m_AreaInizio, &m_AreaFine, &m_Automezzo})
        text->Clear();
    for (DataQty* qty : {&m_VehicleGrossWeight, &m_VehicleGrossVolume, &m_TotCarico,
                         &m_TotGrossVolume, &m_ReportedWeight, &m_ReportedVolume})
        qty->Clear();
    m_DataConsegna = today;
    m_MattinaPomeriggio = DataEnum(7010, 0);
    m_LegendaGiornoConsegna = _TB("Giorno di consegna corrispondente");
    m_LegendaGiornoChiusura = _TB("Verificare il giorno di chiusura");
    // The locks are derived from the flags, so this has to come after the flags have been set
    // above.
    DisableControlsForBatch();
    UpdateDataView();
}

// When InizializeSelections calls this, each group stands on its "all" choice, so the range fields
// and the turn all become read-only. From then on the change handlers lock and unlock the fields
// of their own group.
void BDWizardCargoPlan::DisableControlsForBatch() {
    m_CliInizio.SetReadOnly(m_ClientiTutti);
    m_CliFine.SetReadOnly(m_ClientiTutti);
    m_NrOrdCliInizio.SetReadOnly(m_OrdCliTutti);
    m_NrOrdCliFine.SetReadOnly(m_OrdCliTutti);
    m_CityInizio.SetReadOnly(m_CityTutte);
    m_CityFine.SetReadOnly(m_CityTutte);
    m_AreaInizio.SetReadOnly(m_AreaTutte);
    m_AreaFine.SetReadOnly(m_AreaTutte);
    m_GiroInizio.SetReadOnly(m_ClientiTutti || m_ClientiSelezione);
}

// Selections.

void BDWizardCargoPlan::OnCustSellChanged() {
    // Fields that belong to a mode not chosen are emptied as well as locked; otherwise a range
    // typed under the earlier mode would stay behind in a field the user can no longer edit.
    if (m_ClientiTutti) {
        m_CliInizio.Clear();
        m_CliFine.Clear();
        m_GiroInizio.Clear();
    }
    if (m_ClientiSelezione) m_GiroInizio.Clear();
    if (m_GiroSelezione) {
        m_CliInizio.Clear();
        m_CliFine.Clear();
    }
    m_CliInizio.SetReadOnly(!m_ClientiSelezione);
    m_CliFine.SetReadOnly(!m_ClientiSelezione);
    m_GiroInizio.SetReadOnly(!m_GiroSelezione);
    // The codes may just have been emptied, so the lookups are asked again; without this they
    // would still stand on the record of the earlier code.
    m_pHKLCliInizio->FindRecord(&m_CliInizio);
    m_pHKLCliFine->FindRecord(&m_CliFine);
    m_pHKLGiro->FindRecord(&m_GiroInizio);
    RestrictVehiclesToTurn();
    UpdateDataView();
}

void BDWizardCargoPlan::RestrictVehiclesToTurn() {
    // The lookup for the run's single vehicle and the one used in the order rows must be given the
    // same turn, or the two would offer different vehicles.
    m_pHKLAutomezzo->SetFromTurn(m_GiroInizio);
    m_pHKLBodyVehicle->SetFromTurn(m_GiroInizio);
}

void BDWizardCargoPlan::OnFromCustomerChanged() {
    // An empty end takes the start value: entering C010 gives the range C010 to C010. An end
    // already filled in is left as it is, whatever the new start. The lookup of the end follows,
    // as its code was set by the program and not typed.
    if (m_CliFine.IsEmpty()) {
        m_CliFine = m_CliInizio;
        m_pHKLCliFine->FindRecord(&m_CliFine);
    }
    UpdateDataView();
}

void BDWizardCargoPlan::OnSelectionSaleOrdNoChanged() {
    if (m_OrdCliTutti) {
        m_NrOrdCliInizio.Clear();
        m_NrOrdCliFine.Clear();
    }
    m_NrOrdCliInizio.SetReadOnly(!m_OrdCliSelezione);
    m_NrOrdCliFine.SetReadOnly(!m_OrdCliSelezione);
    UpdateDataView();
}

void BDWizardCargoPlan::OnDaNrOrdCliChanged() {
    if (m_NrOrdCliFine.IsEmpty()) {
        m_NrOrdCliFine = m_NrOrdCliInizio;
        m_pHKLOrdFine->FindRecord(&m_NrOrdCliFine);
    }
    UpdateDataView();
}

void BDWizardCargoPlan::OnSelezioneCityChanged() {
    if (m_CityTutte) {
        m_CityInizio.Clear();
        m_CityFine.Clear();
    }
    m_CityInizio.SetReadOnly(!m_CitySelezione);
    m_CityFine.SetReadOnly(!m_CitySelezione);
    UpdateDataView();
}

void BDWizardCargoPlan::OnDaCityChanged() {
    // Same rule as for customers, but the city has no lookup in this wizard, so copying the text
    // is enough.
    if (m_CityFine.IsEmpty()) m_CityFine = m_CityInizio;
    UpdateDataView();
}

void BDWizardCargoPlan::OnSelezioneAreaChanged() {
    if (m_AreaTutte) {
        m_AreaInizio.Clear();
        m_AreaFine.Clear();
    }
    m_AreaInizio.SetReadOnly(!m_AreaSelezione);
    m_AreaFine.SetReadOnly(!m_AreaSelezione);
    UpdateDataView();
}

void BDWizardCargoPlan::OnDaAreaChanged() {
    if (m_AreaFine.IsEmpty()) {
        m_AreaFine = m_AreaInizio;
        m_pHKLAreaFine->FindRecord(&m_AreaFine);
    }
    UpdateDataView();
}

void BDWizardCargoPlan::OnGiroInizioChanged() {
    RestrictVehiclesToTurn();
    UpdateDataView();
}

void BDWizardCargoPlan::OnAutomezzoChanged() {
    // An empty code is not looked up at all, and it ends like an unknown one, with no vehicle
    // record to read.
    const bool found =
        !m_Automezzo.IsEmpty() && m_pHKLAutomezzo->FindRecord(&m_Automezzo) == TableReader::FOUND;
    const haultables::TVehicles* vehicle = found ? m_pHKLAutomezzo->GetRecord() : nullptr;
    // Without a vehicle both capacities become 0. That does not mean "no limit": IsOverCapacity
    // would report a load of 1 against a capacity of 0.
    m_VehicleGrossVolume = vehicle ? vehicle->GrossVolume.GetValue() : 0.0;
    m_VehicleGrossWeight = vehicle ? vehicle->GrossWeight.GetValue() : 0.0;
    // Ticks and totals made so far were counted against the earlier vehicle, or per row if there
    // was none, so the orders have to be listed again.
    ClearLists();
    UpdateDataView();
}

// The load of the one vehicle starts again with the lists.
void BDWizardCargoPlan::ClearLists() {
    // The digests of the listed lines go with the list they describe. m_OrdersRead is not emptied
    // here, because ReadListedOrders assigns it afresh after each fill.
    m_ListedLines.clear();
    m_pOrderList->RemoveAll();
    m_pItemsList->RemoveAll();
    m_pVehiclesList->RemoveAll();
    m_TotCarico.Clear();
    m_TotGrossVolume.Clear();
}

// The order list.

bool BDWizardCargoPlan::RiempiListaOrdini() {
    // Returns true only when orders were listed and the transaction was committed, so an empty
    // result and a failure both give false. Clearing comes after the transaction has opened: if it
    // cannot open, the earlier lists stay on screen.
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Message(_TB("Impossibile aprire una nuova transazione."), 2);
        return false;
    }
    ClearLists();
    int added = 0;
    try {
        // ReadListedOrders takes its ids from the list that Run has just filled, so the order of
        // the two matters. Both run in the same transaction, which ties the remembered rows to the
        // list shown.
        added = OrderListFill(*this).Run();
        ReadListedOrders();
    } catch (...) {
        // The transaction is closed here and the exception passed on, so the caller still learns
        // of the failure.
        transaction.Rollback();
        throw;
    }
    // A list whose transaction did not commit is no list to plan from: the wizard stays here.
    if (!transaction.Commit()) {
        ClearLists();
        GetMessages()->Add(_TB("Elenco degli ordini non caricato: la transazione non è stata "
                               "registrata."),
                           CDiagnostic::TYPE_ERROR);
        UpdateDataView();
        return false;
    }
    // The box waits for the user, so it is shown only after the commit and holds no transaction
    // open.
    if (added == 0) AfxTBMessageBox(_TB("NON esistono Ordini da Elaborare!!.."));
    UpdateDataView();
    return added > 0;
}

// Keeps the rows of the listed orders as they are now, table by table, for TickedOrdersAsListed to
// compare just before generation.
void BDWizardCargoPlan::ReadListedOrders() {
    std::vector<DbValue> ids;
    for (int i = 0; i < m_pOrderList->GetSize(); ++i)
        ids.push_back(m_pOrderList->GetDetail(i)->SaleOrd_Id.GetDbValue());
    const erp::TSalesOrder& order = *m_pOrder;
    const erp::TSaleOrdShipping& shipping = *m_pShipping;
    // Plan lines are watched next to the order and its shipping data: an order that someone else
    // has planned in the meantime gains a row here even if its own record did not change.
    const TCargoPlanDetail planned;
    const std::pair<std::string, std::string> tables[] = {
        {order.GetTableName(), order.GetColumnName(&order.SaleOrdId)},
        {shipping.GetTableName(), shipping.GetColumnName(&shipping.SaleOrdId)},
        {planned.GetTableName(), planned.GetColumnName(&planned.SaleOrd_Id)},
    };
    // One entry per table, in the order of `tables`. Assigning new objects drops what was read for
    // an earlier list.
    m_OrdersRead.assign(std::size(tables), RowsAsRead());
    SqlConnection& connection = *GetTBContext()->GetConnection();
    for (size_t i = 0; i < std::size(tables); ++i)
        m_OrdersRead[i].Read(connection, tables[i].first, {}, tables[i].second, ids);
}

bool BDWizardCargoPlan::TickedOrdersAsListed() {
    // `ticked` and `ids` grow together, so an index into one fits the other; that is how a changed
    // position leads back to the order number shown in the message.
    std::vector<const TSalesOrderList*> ticked;
    std::vector<DbValue> ids;
    for (int i = 0; i < m_pOrderList->GetSize(); ++i) {
        const TSalesOrderList* order = m_pOrderList->GetDetail(i);
        if (!order->Sel) continue;
        ticked.push_back(order);
        ids.push_back(order->SaleOrd_Id.GetDbValue());
    }
    // Each table is asked once for them all; the first changed order in the list is named.
    std::optional<size_t> changed =
        RowsAsRead::FirstChanged(*GetTBContext()->GetConnection(), m_OrdersRead, ids);
    const size_t linesUpTo = changed.value_or(ticked.size());
    std::vector<long> linesOf;
    for (size_t i = 0; i < linesUpTo; ++i) linesOf.push_back(ticked[i]->SaleOrd_Id);
    const std::map<long, RowsDigest> now = PlannedLines(linesOf);
    // An order without goods lines has no entry in the map and counts as an empty digest. One that
    // had no lines when listed and still has none is therefore equal, not changed.
    const auto digestOf = [](const std::map<long, RowsDigest>& digests, long id) {
        const auto found = digests.find(id);
        return found == digests.end() ? RowsDigest() : found->second;
    };
    for (size_t i = 0; i < linesUpTo && !changed; ++i)
        if (!(digestOf(now, linesOf[i]) == digestOf(m_ListedLines, linesOf[i]))) changed = i;
    if (!changed) return true;
    GetMessages()->Add(cwsprintf(_TB("Ordine %s cambiato dopo l'elenco: %s.").c_str(),
                                 ticked[*changed]->SaleOrdNo.GetString().c_str(),
                                 DBTObject::kChangedByAnotherUser),
                       CDiagnostic::TYPE_ERROR);
    return false;
}

// This one list drives three things: the columns selected by both line queries, the values in a
// digest, and so which changes are noticed. A column left out is not fetched, and a callback must
// not rely on it. The digests compared must be built from the same columns in the same order.
std::vector<DataObj*> BDWizardCargoPlan::PlannedLineColumns() const {
    erp::TSaleOrdDetails& line = *m_pOrderLine;
    return {&line.SaleOrdId, &line.Line,        &line.SubId,       &line.LineType,
            &line.Item,      &line.Description, &line.UoM,         &line.Qty,
            &line.PacksUoM,  &line.Packs,       &line.GrossWeight, &line.GrossVolume};
}

// Reads the shared record m_pOrderLine and not a parameter, so it must be called while the wanted
// line is the current one, as it is inside a query callback.
void BDWizardCargoPlan::AddPlannedLine(RowsDigest& digest) const {
    std::vector<DbValue> values;
    for (const DataObj* column : PlannedLineColumns()) values.push_back(column->GetDbValue());
    digest.AddRow(values);
}

std::map<long, RowsDigest> BDWizardCargoPlan::PlannedLines(const std::vector<long>& orderIds) {
    std::map<long, RowsDigest> digests;
    // The callback's line is the shared record that AddPlannedLine reads. The map entry is created
    // at an order's first line, so orders without goods lines do not appear in the result.
    EseguiQueryRighe(orderIds, [&](const erp::TSaleOrdDetails& line) {
        AddPlannedLine(digests[line.SaleOrdId]);
    });
    return digests;
}

// Calls `each` for every goods line of one order, sorted by line number. The line passed is the
// shared record, overwritten by the next fetch, so a callback must copy what it wants to keep. It
// must not start this query again from inside the callback, since the loop is still moving through
// the same table.
void BDWizardCargoPlan::EseguiQueryRighe(
    long orderId, const std::function<void(const erp::TSaleOrdDetails&)>& each) {
    erp::TSaleOrdDetails& line = *m_pOrderLine;
    SqlTable& table = *m_pTblOrderLine;
    // Columns, filters and sorting are set up at the first call only. Later calls just change the
    // two parameter values and query again; adding the filters each time would pile them up.
    if (!table.IsOpen()) {
        table.Open();
        // Only what a load takes of a line: an order list reads many.
        for (DataObj* column : PlannedLineColumns()) table.Select(*column);
        table.AddFilterParam(line.SaleOrdId, "P9");
        table.AddFilterParam(line.LineType, "P12");
        table.AddSortColumn(line.SaleOrdId);
        table.AddSortColumn(line.LineType);
        table.AddSortColumn(line.Line);
    }
    table.SetParamValue("P9", DataLng(orderId));
    table.SetParamValue("P12", DataEnum(erp::enums::SaleLineGoods));
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) each(line);
}

// Does the same for many orders with far fewer queries. Lines are sorted by order within a lot,
// while the lots follow the sequence of `orderIds`. An id given twice yields its lines once if
// both fall in one lot, but twice if they fall in different lots, so callers should pass each id
// once.
void BDWizardCargoPlan::EseguiQueryRighe(
    const std::vector<long>& orderIds,
    const std::function<void(const erp::TSaleOrdDetails&)>& each) {
    // One statement serves every lot: a short last lot repeats its last order. Parameters are
    // found by name, so a lot is kept small.
    constexpr size_t kLot = 100;
    const auto param = [](size_t i) { return "L" + std::to_string(i); };
    erp::TSaleOrdDetails& line = *m_pOrderLine;
    SqlTable& table = *m_pTblOrdersLines;
    if (!table.IsOpen()) {
        table.Open();
        for (DataObj* column : PlannedLineColumns()) table.Select(*column);
        std::string marks;
        for (size_t i = 0; i < kLot; ++i) marks += i ? ", ?" : "?";
        // Question marks carry no names, so the parameters are added in the order in which the
        // marks stand: L0 to L99 for the orders, then P12 for the line type.
        table.SetFilter(table.GetColumnName(line.SaleOrdId) + " IN (" + marks + ")");
        for (size_t i = 0; i < kLot; ++i) table.AddParam(param(i), line.SaleOrdId);
        table.AddFilterParam(line.LineType, "P12");
        table.AddSortColumn(line.SaleOrdId);
        table.AddSortColumn(line.LineType);
        table.AddSortColumn(line.Line);
    }
    table.SetParamValue("P12", DataEnum(erp::enums::SaleLineGoods));
    for (size_t start = 0; start < orderIds.size(); start += kLot) {
        // With 250 orders the third lot starts at 200 and `last` is 249, so L0 to L49 take orders
        // 200 to 249 and L50 to L99 repeat order 249. Repeats inside IN do not return a line
        // twice. With no orders the loop does not run, and nothing is queried.
        const size_t last = std::min(orderIds.size(), start + kLot) - 1;
        for (size_t i = 0; i < kLot; ++i)
            table.SetParamValue(param(i), DataLng(orderIds[std::min(start + i, last)]));
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) each(line);
    }
}

void BDWizardCargoPlan::EseguiQueryCodaMerce(const TSalesOrderList& row) {
    erp::TSaleOrdShipping& shipping = *m_pShipping;
    SqlTable& table = *m_pTblShipping;
    // The filter is added again on each call, so the earlier query is cleared first. The row found
    // is left in m_pShipping; nothing is returned, not even whether there was one.
    table.ClearQuery();
    table.Open();
    table.SelectAll();
    table.AddFilterKey(shipping.SaleOrdId, "P13", row.SaleOrd_Id);
    table.Query();
}

// Ticking and loading.

bool BDWizardCargoPlan::IsOverCapacity(double load, double capacity) {
    // Loads are sums of floating-point numbers, so an excess smaller than DataQty::Epsilon counts
    // as rounding. A load of 1000 on a capacity of 1000 is not over.
    return load > capacity && load - capacity >= DataQty::Epsilon;
}

std::string BDWizardCargoPlan::CapacityText(double weight, double weightCapacity, double volume,
                                            double volumeCapacity) {
    // Weight and volume are judged separately and joined in one sentence when both are over. An
    // empty result means that neither is, and OnCapacitaMessage then shows nothing.
    std::string text;
    if (IsOverCapacity(weight, weightCapacity)) text = _TB("Capacità di carico");
    if (IsOverCapacity(volume, volumeCapacity))
        text += text.empty() ? _TB("Volume di carico") : _TB(" e Volume di carico");
    if (!text.empty()) text += _TB(" oltre i limiti dell' Automezzo!!");
    return text;
}

TSalesOrderList* BDWizardCargoPlan::CurrentOrderRow() const {
    // Null when the grid has no current row or the row is of another type, so callers have to test
    // the result.
    return dynamic_cast<TSalesOrderList*>(m_pOrderList->GetCurrentRow());
}

void BDWizardCargoPlan::OnSelChanged() {
    if (TSalesOrderList* row = CurrentOrderRow()) DoSelectChange(row);
}

void BDWizardCargoPlan::OnRowVehicleChanged() {
    TSalesOrderList* row = CurrentOrderRow();
    if (!row) return;
    // Giving a row a vehicle ticks it and taking the vehicle away unticks it; DoSelectChange then
    // works from the new tick, just as if the user had set it.
    row->Sel = !row->Vehicle.IsEmpty();
    DoSelectChange(row);
}

// Brings the load and the item list in line with a tick that has already changed. For one vehicle
// the totals are adjusted by the row's weight and volume, so this must run once per change: a
// second call for the same tick would count the order twice. With a vehicle per row the loads are
// rebuilt from all ticked rows, and repeating that does no harm.
void BDWizardCargoPlan::DoSelectChange(TSalesOrderList* row) {
    if (!row) return;
    if (row->Sel) {
        if (!IsOneVehicle()) {
            if (row->Vehicle.IsEmpty()) {
                // An order cannot be loaded on no vehicle, so the tick is taken back before
                // anything is counted or listed. The message is posted as a command and opens its
                // box in OnNOAutomezzoMessage, not inside this change handler.
                row->Sel = false;
                AfxPostFrameCommand(this, ID_CP_NO_VEHICLE_MESSAGE);
                UpdateDataView();
                return;
            }
            ScaricaAutomezzo();
            CaricaAutomezzo(row->Vehicle);
        } else {
            // Passing the limit warns but does not refuse: with a capacity of 1000 and 800 loaded,
            // a row of 300 brings the total to 1100, the message is posted, and the row stays
            // ticked.
            m_TotCarico = m_TotCarico + row->GrossWeight;
            m_TotGrossVolume = m_TotGrossVolume + row->GrossVolume;
            if (IsOverCapacity(m_TotCarico, m_VehicleGrossWeight) ||
                IsOverCapacity(m_TotGrossVolume, m_VehicleGrossVolume)) {
                // The command is handled later, so the figures to report are copied into members
                // of their own; the running totals may have moved on by then.
                AfxPostFrameCommand(this, ID_CP_CAPACITY_MESSAGE);
                m_ReportedWeight = m_TotCarico;
                m_ReportedVolume = m_TotGrossVolume;
                UpdateDataView();
            }
        }
        // A row given another vehicle is ticked again: its lines are listed once.
        RemoveItemsOf(*row);
        AddItemsOf(*row);
    } else {
        // Taking an order off posts no message here, as a load that shrinks cannot newly pass the
        // limit.
        if (IsOneVehicle()) {
            m_TotCarico = m_TotCarico - row->GrossWeight;
            m_TotGrossVolume = m_TotGrossVolume - row->GrossVolume;
        } else {
            // The row's vehicle may already be cleared: the load is rebuilt all the same.
            ScaricaAutomezzo();
            CaricaAutomezzo();
        }
        RemoveItemsOf(*row);
    }
    UpdateDataView();
}

void BDWizardCargoPlan::RemoveItemsOf(const TSalesOrderList& row) {
    // Runs from the end because deleting a row moves the later ones down; those have been looked
    // at already, so none is skipped.
    for (int i = m_pItemsList->GetUpperBound(); i >= 0; --i)
        if (m_pItemsList->GetDetail(i)->SaleOrd_Id == row.SaleOrd_Id) m_pItemsList->DeleteRecord(i);
}

void BDWizardCargoPlan::AddItemsOf(const TSalesOrderList& row) {
    haultables::PlanLineFromOrder fill(this);
    // Remembered before the first AddRecord and put back after the last, so the user stays on the
    // order just ticked.
    const int current = m_pOrderList->GetCurrentRowIdx();
    EseguiQueryRighe(row.SaleOrd_Id, [&](const erp::TSaleOrdDetails& line) {
        auto* item = dynamic_cast<TCargoPlanDetail*>(m_pItemsList->AddRecord());
        if (!item) return;
        // The id ties an item to its order: RemoveItemsOf and GeneratePlan find the lines of an
        // order by it.
        item->SaleOrd_Id = row.SaleOrd_Id;
        item->SaleOrdNo = row.SaleOrdNo;
        fill.Fill(*item, line);
        item->SetStorable(true);
    });
    // Adding rows moves the current row of the items; the order grid keeps its own.
    m_pOrderList->SetCurrentRow(current);
}

// Empties the loads of all vehicles, not of one, so DoSelectChange follows it with CaricaAutomezzo
// to build them again.
void BDWizardCargoPlan::ScaricaAutomezzo() {
    m_pVehiclesList->RemoveAll();
}

// Only the load just changed is reported: the others were reported when they changed.
void BDWizardCargoPlan::CaricaAutomezzo(const DataStr& warnFor) {
    // Expects an empty vehicle list and makes one row per vehicle from the ticked orders. Ticked
    // rows of 300 and 200 for V1 and 400 for V2 give V1 a load of 500 and V2 one of 400. Called on
    // a list already filled, it would add the same orders on top.
    for (int i = 0; i < m_pOrderList->GetSize(); ++i) {
        const TSalesOrderList& order = *m_pOrderList->GetDetail(i);
        if (!order.Sel || order.Vehicle.IsEmpty()) continue;
        TVehiclesList* load = nullptr;
        for (int j = 0; j < m_pVehiclesList->GetSize() && !load; ++j)
            if (m_pVehiclesList->GetDetail(j)->Vehicle == order.Vehicle)
                load = m_pVehiclesList->GetDetail(j);
        if (load) {
            load->CargoGrossWeight = load->CargoGrossWeight + order.GrossWeight;
            load->CargoGrossVolume = load->CargoGrossVolume + order.GrossVolume;
        } else {
            load = dynamic_cast<TVehiclesList*>(m_pVehiclesList->AddRecord());
            if (!load) continue;
            load->Vehicle = order.Vehicle;
            haultables::TUVehicles vehicles(this);
            // Capacities are read once, when the vehicle first turns up. If it is not found, they
            // stay as the new row came, and the load is still counted.
            if (vehicles.FindRecord(order.Vehicle, false) == TableReader::FOUND) {
                load->VehicleGrossWeight = vehicles.GetRecord()->GrossWeight;
                load->VehicleGrossVolume = vehicles.GetRecord()->GrossVolume;
            }
            load->CargoGrossWeight = order.GrossWeight;
            load->CargoGrossVolume = order.GrossVolume;
            load->SetStorable(true);
        }
    }
    // One message for the whole load of the vehicle.
    for (int j = 0; j < m_pVehiclesList->GetSize() && !warnFor.IsEmpty(); ++j) {
        const TVehiclesList* load = m_pVehiclesList->GetDetail(j);
        if (!(load->Vehicle == warnFor) ||
            (!IsOverCapacity(load->CargoGrossWeight, load->VehicleGrossWeight) &&
             !IsOverCapacity(load->CargoGrossVolume, load->VehicleGrossVolume)))
            continue;
        AfxPostFrameCommand(this, ID_CP_CAPACITY_MESSAGE);
        // OnCapacitaMessage reads the capacities from these members, which in this mode belong to
        // no single vehicle, so those of the vehicle being reported are copied in together with
        // its load.
        m_VehicleGrossVolume = load->VehicleGrossVolume;
        m_VehicleGrossWeight = load->VehicleGrossWeight;
        m_ReportedWeight = load->CargoGrossWeight;
        m_ReportedVolume = load->CargoGrossVolume;
        UpdateDataView();
    }
}

void BDWizardCargoPlan::OnCapacitaMessage() {
    // The text is worked out when the command arrives, from the figures stored when it was posted.
    // If they no longer show an excess, no box opens.
    const std::string text = CapacityText(m_ReportedWeight, m_VehicleGrossWeight, m_ReportedVolume,
                                          m_VehicleGrossVolume);
    if (!text.empty()) AfxTBMessageBox(text);
}

void BDWizardCargoPlan::OnNOAutomezzoMessage() {
    AfxTBMessageBox(_TB("Selezionare un Automezzo!!"));
}

// Generation.

void BDWizardCargoPlan::OnBatchExecute() {
    EseguiRovirAdAvorov();
}

bool BDWizardCargoPlan::HasTickedOrder() const {
    for (int i = 0; i < m_pOrderList->GetSize(); ++i)
        if (m_pOrderList->GetDetail(i)->Sel) return true;
    return false;
}

// Returns true only when all the plans have been saved and committed. On failure the lists and
// ticks are kept, so the user can change the selection and try again without listing the orders
// anew.
bool BDWizardCargoPlan::EseguiRovirAdAvorov() {
    // A plan without orders would only have to be deleted by hand.
    if (!HasTickedOrder()) {
        const std::string text = _TB("Nessun Ordine selezionato: nessun Piano di Carico generato.");
        AfxTBMessageBox(text);
        GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
        return false;
    }
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add(_TB("Impossibile aprire una nuova transazione."),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Under the write lock: an order is planned as the user saw it listed, or not at all.
    if (!TickedOrdersAsListed()) {
        transaction.Rollback();
        GetMessages()->Add(_TB("Piani di Carico non registrati."), CDiagnostic::TYPE_ERROR);
        UpdateDataView();
        return false;
    }
    // One background document serves the whole run; GeneratePlan starts a new plan in it for each
    // vehicle. It is opened after the check on the ticked orders, so a refused run has no document
    // to close.
    auto* plan = dynamic_cast<haulparts::ADMCargoPlanObj*>(AfxGetTbCmdManager()->RunADMDocument(
        haulparts::ADMCargoPlanObj::admADMCargoPlanObj, "BackGround", kCargoPlanNamespace));
    if (!plan) {
        transaction.Rollback();
        GetMessages()->Add(_TB("Impossibile aprire il documento Piano di Carico."),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    CDiagnostic* planMessages = plan->GetDocument()->GetMessages();
    planMessages->StartSession();
    // Every plan of the run is stored, or none.
    const bool stored = GeneratePlans(*plan) && transaction.Commit();
    // The commit is tried only if every plan was saved. The rollback covers a failed plan and a
    // failed commit alike, and undoes the plans this run had already saved.
    if (!stored) transaction.Rollback();
    planMessages->EndSession();
    // The messages belong to the plan document, so they are copied to the wizard before that
    // document is closed.
    GetMessages()->Copy(*planMessages);
    AfxGetTbCmdManager()->CloseDocument(plan->GetDocument());
    if (!stored) {
        GetMessages()->Add(_TB("Piani di Carico non registrati."), CDiagnostic::TYPE_ERROR);
        UpdateDataView();
        return false;
    }
    // The orders have now been planned; with the lists emptied, they cannot be generated a second
    // time from the same ticks.
    ClearLists();
    AfxTBMessageBox(_TB("Piani di Carico registrati correttamente!!.."));
    UpdateDataView();
    return true;
}

bool BDWizardCargoPlan::GeneratePlans(haulparts::ADMCargoPlanObj& plan) {
    // With one vehicle a single plan takes all the listed items. Otherwise each row of the vehicle
    // list becomes a plan; CaricaAutomezzo built those rows from ticked orders, so each has at
    // least one order behind it. The first failure ends the loop, and the caller rolls back.
    if (IsOneVehicle()) return GeneratePlan(plan, m_Automezzo, true);
    for (int i = 0; i < m_pVehiclesList->GetSize(); ++i)
        if (!GeneratePlan(plan, m_pVehiclesList->GetDetail(i)->Vehicle, false)) return false;
    return true;
}

// Fills and saves one plan inside the caller's transaction, so a saved plan is final only after
// the caller commits. With `allTicked` the vehicle on the order rows is ignored; without it, only
// ticked orders bearing `vehicle` are taken.
bool BDWizardCargoPlan::GeneratePlan(haulparts::ADMCargoPlanObj& plan, const DataStr& vehicle,
                                     bool allTicked) {
    // The vehicle is named: the user knows which plan failed.
    const auto fail = [this, &vehicle](const std::string& what) {
        GetMessages()->Add(what + " " + vehicle.GetString() + ".", CDiagnostic::TYPE_ERROR);
        return false;
    };
    if (!plan.ADMNewDocument())
        return fail(_TB("Impossibile creare il Piano di Carico dell'Automezzo"));
    haultables::TCargoPlan* header = plan.GetHeader();
    if (!header) return fail(_TB("Impossibile creare il Piano di Carico dell'Automezzo"));
    header->Vehicle = vehicle;
    haultables::TUVehicles vehicles(this);
    // A vehicle that is not found leaves the driver as the new document set it, and the plan is
    // still made.
    if (vehicles.FindRecord(vehicle, false) == TableReader::FOUND)
        header->Driver = vehicles.GetRecord()->DriverVendor;
    header->DeliveryDate = m_DataConsegna;
    header->PartOfDay = m_MattinaPomeriggio;
    double weight = 0;
    double volume = 0;
    // Copies item `i` into a new plan line and adds to the two totals. A line that cannot be added
    // returns false before the totals are touched.
    const auto addLine = [&](int i) {
        const TCargoPlanDetail& item = *m_pItemsList->GetDetail(i);
        TCargoPlanDetail* line = plan.AddaLine();
        if (!line) return false;
        line->CargoPlan_Id = header->CargoPlan_Id;
        line->Line = i + 1;
        line->SaleOrd_Id = item.SaleOrd_Id;
        line->SaleOrdNo = item.SaleOrdNo;
        line->Position = item.Position;
        line->SaleOrdSubId = item.SaleOrdSubId;
        line->Item = item.Item;
        line->Description = item.Description;
        line->UoM = item.UoM;
        line->Qty = item.Qty;
        line->PacksUoM = item.PacksUoM;
        line->NoOfPacks = item.NoOfPacks;
        line->GrossWeight = item.GrossWeight;
        line->GrossVolume = item.GrossVolume;
        line->Location = item.Location;
        line->RowNo = item.RowNo;
        line->Bench = item.Bench;
        line->PlanNo = item.PlanNo;
        weight += item.GrossWeight;
        volume += item.GrossVolume;
        return true;
    };
    const std::string kNoLine =
        _TB("Impossibile aggiungere le righe al Piano di Carico dell'Automezzo");
    // No filter is needed in this case, because DoSelectChange adds an order's items when it is
    // ticked and removes them when it is unticked, so the item list holds ticked orders only.
    if (allTicked) {
        for (int i = 0; i < m_pItemsList->GetSize(); ++i)
            if (!addLine(i)) return fail(kNoLine);
    } else {
        for (int o = 0; o < m_pOrderList->GetSize(); ++o) {
            const TSalesOrderList& order = *m_pOrderList->GetDetail(o);
            if (!order.Sel || !(order.Vehicle == vehicle)) continue;
            for (int i = 0; i < m_pItemsList->GetSize(); ++i)
                if (m_pItemsList->GetDetail(i)->SaleOrd_Id == order.SaleOrd_Id && !addLine(i))
                    return fail(kNoLine);
        }
    }
    // The plan's totals are those of the lines it carries.
    header->TotGrossWeight = weight;
    header->TotGrossVolume = volume;
    // Saved last, once the header has its totals; a refusal here is reported with the vehicle's
    // code and ends the whole run.
    if (!plan.ADMSaveDocument())
        return fail(_TB("Non è stato registrato il Piano di Carico dell'Automezzo"));
    return true;
}

}  // namespace haulbatches
