/*
 * Fills the orders page: the grid of orders, the load figures of the one vehicle and the legends
 * for the row colours. The vehicle's description comes from the lookup's record, whereas its
 * capacities and the running totals are members of the wizard document. The legends pair a
 * document text with a library bitmap.
 */
#include "roviradavorov/batchdocuments/CWizardCargoPlanTabDlg.h"

#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/CLegendPicture.h"
#include "roviradavorov/batchdocuments/CWizardCargoPlanBodyEdit.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/dbl/TVehicles.h"
#include "tbgenlib/ParsedControls.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CWizardCargoPlanTabDlg, CWizardTabDialog)

CWizardCargoPlanTabDlg::CWizardCargoPlanTabDlg()
    : CWizardTabDialog("OrdiniClienti", IDD_CP_ORDERS_PAGE) {}

void CWizardCargoPlanTabDlg::BuildDataControlLinks() {
    auto* d = dynamic_cast<BDWizardCargoPlan*>(GetUiDocument());
    if (!d || !d->GetOrderList()) return;
    AddLink(IDC_CP_ORDERS_GRID, d->GetOrderList(), RUNTIME_CLASS(CWizardCargoPlanBodyEdit), nullptr,
            "WizardCargoPlanBody");
    haultables::TVehicles* vehicle = d->GetHKLAutomezzo()->GetRecord();
    AddLink(IDC_CP_LOAD_VEHICLE, "AutomezzoDescri", vehicle, &vehicle->Description,
            RUNTIME_CLASS(CStrStatic));
    // Capacities and totals are linked to document members without a record, so the document has
    // to keep them up to date as orders are ticked.
    AddLink(IDC_CP_LOAD_CAPACITY, "CapacitaMezzo", nullptr, &d->m_VehicleGrossWeight,
            RUNTIME_CLASS(CQuantityStatic));
    AddLink(IDC_CP_LOAD_VOLUME_CAPACITY, "CubaggioMezzo", nullptr, &d->m_VehicleGrossVolume,
            RUNTIME_CLASS(CQuantityStatic));
    AddLink(IDC_CP_LOAD_WEIGHT, "TotCarico", nullptr, &d->m_TotCarico,
            RUNTIME_CLASS(CQuantityStatic));
    AddLink(IDC_CP_LOAD_VOLUME, "TotGrossVolume", nullptr, &d->m_TotGrossVolume,
            RUNTIME_CLASS(CQuantityStatic));
    // One entry per row colour: the text is the control's value and the bitmap its swatch, so a
    // further colour needs an entry here as well as in the grid.
    const struct {
        UINT id;
        const char* name;
        DataStr* text;
        UINT bitmap;
    } legends[] = {{IDC_CP_LEGEND_DELIVERY_DAY, "LegendaGiornoConsegna",
                    &d->m_LegendaGiornoConsegna, IDB_CP_LEGEND_DELIVERY_DAY},
                   {IDC_CP_LEGEND_CLOSED, "LegendaGiornoChiusura", &d->m_LegendaGiornoChiusura,
                    IDB_CP_LEGEND_CLOSED}};
    // The bitmap id can be set only once AddLink has created the control; a null or differently
    // typed result is passed over.
    for (const auto& legend : legends)
        if (auto* picture = dynamic_cast<CLegendPicture*>(AddLink(
                legend.id, legend.name, nullptr, legend.text, RUNTIME_CLASS(CLegendPicture))))
            picture->SetBitmap(legend.bitmap);
}

}  // namespace haulbatches
