/*
 * Sets up the order grid and colours its rows. Customize binds the columns to the prototype record
 * of a DBTSalesOrderList and takes the lookups for vehicle, customer and area from the wizard
 * document behind that list. OnGetCustomColor later reads two flags, Coloured and Closed, which
 * must already be set on the row when the grid asks for its colour.
 */
#include "roviradavorov/batchdocuments/CWizardCargoPlanBodyEdit.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/sales/HKLSaleAreas.h"
#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/batchdocuments/WizardCargoPlanIds.h"
#include "roviradavorov/dbl/HKLVehicles.h"
#include "roviradavorov/dbl/TSalesOrderList.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace haulbatches {

IMPLEMENT_DYNCREATE(CWizardCargoPlanBodyEdit, CBodyEdit)

CWizardCargoPlanBodyEdit::CWizardCargoPlanBodyEdit() : CBodyEdit("WizardCargoPlanBody") {}

void CWizardCargoPlanBodyEdit::Customize() {
    const auto* rows = dynamic_cast<DBTSalesOrderList*>(GetRows());
    haultables::TSalesOrderList* rec = rows ? rows->GetPrototype() : nullptr;
    if (!TB_ASSERT(rec, "CWizardCargoPlanBodyEdit::Customize")) return;
    // The document serves just to supply lookups; if it is of another type, the columns are still
    // added, without them.
    auto* d = dynamic_cast<BDWizardCargoPlan*>(rows->GetDocument());
    EnableAddRow(false);
    EnableInsertRow(false);
    EnableDeleteRow(true);
    // Each column goes through this helper, which wraps the title in _TB and applies the size, so
    // the calls below pass plain titles.
    const auto column = [this](const char* name, const char* title, UINT id, DataObj* data,
                               const CRuntimeClass* control, HotKeyLinkObj* lookup, int size) {
        ColumnInfo* c = AddColumn(name, _TB(title), 0, id, data, control, lookup);
        // A size of 0 leaves the column's control size as AddColumn set it; 21, for example,
        // becomes SetCtrlSize(21, 1, 0).
        if (c && size) c->SetCtrlSize(size, 1, 0);
    };
    column("Sel", "Sel", IDC_CP_SEL, &rec->Sel, RUNTIME_CLASS(CBoolButton), nullptr, 0);
    column("Line", "Riga", IDC_CP_ROW_LINE, &rec->Line, RUNTIME_CLASS(CIntStatic), nullptr, 0);
    // Vehicle and area use edit controls and the tick is a button; the other columns are static,
    // the customer too, although it has a lookup.
    column("Automezzo", "Automezzo", IDC_CP_ROW_VEHICLE, &rec->Vehicle, RUNTIME_CLASS(CStrEdit),
           d ? d->GetHKLBodyVehicle() : nullptr, 21);
    column("Customer", "Cliente", IDC_CP_ROW_CUSTOMER, &rec->Customer, RUNTIME_CLASS(CStrStatic),
           d ? d->GetHKLBodyCustomer() : nullptr, 12);
    column("RagSoc", "RagSoc", IDC_CP_ROW_COMPNAME, &rec->CompName, RUNTIME_CLASS(CStrStatic),
           nullptr, 32);
    column("Branch", "Sede", IDC_CP_ROW_BRANCH, &rec->Branch, RUNTIME_CLASS(CStrStatic), nullptr,
           8);
    column("DescriBranch", "Descrizione", IDC_CP_ROW_DESCRI_BRANCH, &rec->DescriBranch,
           RUNTIME_CLASS(CStrStatic), nullptr, 32);
    column("VehicleTurn", "Giro", IDC_CP_ROW_TURN, &rec->VehicleTurn, RUNTIME_CLASS(CStrStatic),
           nullptr, 21);
    column("OrarioBranch", "Orario sede", IDC_CP_ROW_TIMETABLE, &rec->TimeTableBranch,
           RUNTIME_CLASS(CStrStatic), nullptr, 16);
    column("City", "Città", IDC_CP_ROW_CITY, &rec->City, RUNTIME_CLASS(CStrStatic), nullptr, 32);
    column("NumOrdine", "Nr.Ordine", IDC_CP_ROW_ORDNO, &rec->SaleOrdNo, RUNTIME_CLASS(CStrStatic),
           nullptr, 10);
    column("DataOrdine", "Data Ordine", IDC_CP_ROW_ORDDATE, &rec->SaleOrdDate,
           RUNTIME_CLASS(CDateStatic), nullptr, 0);
    column("GrossWeight", "Peso Lordo", IDC_CP_ROW_WEIGHT, &rec->GrossWeight,
           RUNTIME_CLASS(CQuantityStatic), nullptr, 0);
    column("GrossVolume", "Cubaggio", IDC_CP_ROW_VOLUME, &rec->GrossVolume,
           RUNTIME_CLASS(CQuantityStatic), nullptr, 0);
    column("Area", "Area", IDC_CP_ROW_AREA, &rec->Area, RUNTIME_CLASS(CStrEdit),
           d ? d->GetHKLBodyArea() : nullptr, 8);
    column("Distance", "Distanza", IDC_CP_ROW_DISTANCE, &rec->Distance,
           RUNTIME_CLASS(CQuantityStatic), nullptr, 0);
    SetColumnOrdering(IDC_CP_ROW_DISTANCE);
}

bool CWizardCargoPlanBodyEdit::OnGetCustomColor(SqlRecord* record, UINT, COLORREF&,
                                                COLORREF& background) {
    const auto* row = dynamic_cast<const haultables::TSalesOrderList*>(record);
    // A row with neither flag, or a record of another type, gives false and leaves both colours
    // untouched.
    if (!row || (!row->Coloured && !row->Closed)) return false;
    // Closed is tested first, so a row with both flags gets the closed colour. A COLORREF is laid
    // out as 0x00bbggrr: 0xFFFF80 is red 0x80 with full green and blue, and 0x7871BB is red 0xBB,
    // green 0x71, blue 0x78.
    background = row->Closed ? kClosedColor : kDeliveryDayColor;
    return true;
}

}  // namespace haulbatches
