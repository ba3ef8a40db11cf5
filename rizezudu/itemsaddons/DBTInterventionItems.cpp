/*
 * Keeps the plan rows of an item: reads them by item code, numbers them by position and checks
 * them. The key of each row is copied from the master item rather than typed. OnCheckPrimaryKey
 * returns the field at fault, or null when the row is accepted, and looks codes up in the database
 * only once the required values are present.
 */
#include "rizezudu/itemsaddons/DBTInterventionItems.h"

#include "erp/items/TItem.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TRInterventions.h"
#include "rizezudu/dbl/TRTechnicians.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tboledb/SqlTable.h"

namespace lenditemshooks {

using lendtables::TInterventionItems;

IMPLEMENT_DYNAMIC(DBTInterventionItems, DBTSlaveBuffered)

DBTInterventionItems::DBTInterventionItems(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TInterventionItems), document, "InterventionItems", true,
                       true) {}

erp::TItem* DBTInterventionItems::GetItem() const {
    return dynamic_cast<erp::TItem*>(GetMasterRecord());
}

TInterventionItems* DBTInterventionItems::GetInterventionItems() const {
    return dynamic_cast<TInterventionItems*>(GetRecord());
}

// Null when there is no such row or it is of another type; OnPrepareAuxData relies on this to end
// its loop.
TInterventionItems* DBTInterventionItems::GetInterventionItems(int row) const {
    return dynamic_cast<TInterventionItems*>(GetRow(row));
}

void DBTInterventionItems::OnDefineQuery() {
    TInterventionItems* row = GetInterventionItems();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(row->Item, "P1");
    m_pTable->AddSortColumn(row->Item);
    m_pTable->AddSortColumn(row->Intervention);
    m_pTable->AddSortColumn(row->Line);
}

void DBTInterventionItems::OnPrepareQuery() {
    const erp::TItem* item = GetItem();
    m_pTable->SetParamValue("P1", item ? item->Item : DataStr());
}

void DBTInterventionItems::OnDisableControlsForEdit() {
    // The item code comes from the master through OnPreparePrimaryKey, so it must not be edited in
    // a row.
    GetInterventionItems()->Item.SetReadOnly(true);
}

// The type first, then the interval, which must be a whole number of days ahead: a negative
// one would schedule the interventions backwards.
DataObj* DBTInterventionItems::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* row = dynamic_cast<TInterventionItems*>(record);
    if (!TB_ASSERT(row, "DBTInterventionItems::OnCheckPrimaryKey")) return nullptr;
    const char* error = nullptr;
    // Only the first failure is reported: a row with no type and interval 0 gets the message about
    // the type.
    if (row->Intervention.IsEmpty())
        error = "L' intervento è obbligatorio";
    else if (row->Interval <= 0)
        error = "L' intervallo dell'intervento è obbligatorio";
    if (!error) {
        // The type must be one of the intervention types: its interventions are scheduled by it.
        lendtables::TRInterventions types(GetDocument());
        // Repeated here although the grid's lookups already demand an existing code, because rows
        // filled directly by a caller never pass through the grid.
        if (types.FindRecord(row->Intervention) != TableReader::FOUND) {
            SetError(_TB("Intervento inesistente: ") + row->Intervention.GetString(),
                     &row->Intervention);
            return &row->Intervention;
        }
        // The technician its interventions are given to, when the row names one, must exist.
        lendtables::TRTechnicians technicians(GetDocument());
        // An empty technician is accepted; the lookup runs only for a code that is given.
        if (row->Technician.IsEmpty() ||
            technicians.FindRecord(row->Technician) == TableReader::FOUND)
            return nullptr;
        SetError(_TB("Tecnico inesistente: ") + row->Technician.GetString(), &row->Technician);
        return &row->Technician;
    }
    // Missing values are reported on the item field, unknown codes on the field that holds them.
    SetError(_TB(error), &row->Item);
    return &row->Item;
}

void DBTInterventionItems::OnPreparePrimaryKey(int row, SqlRecord* record) {
    auto* plan = dynamic_cast<TInterventionItems*>(record);
    const erp::TItem* item = GetItem();
    if (!plan || !item) return;
    plan->Item = item->Item;
    plan->Description = item->Description;
    plan->Line = row + 1;
}

void DBTInterventionItems::OnPrepareRow(int row, SqlRecord* record) {
    OnPreparePrimaryKey(row, record);
}

// Rows are told apart by their line; the error is shown on the item.
DataObj* DBTInterventionItems::GetDuplicateKeyPos(SqlRecord* record) {
    auto* row = dynamic_cast<TInterventionItems*>(record);
    return row ? &row->Line : nullptr;
}

std::string DBTInterventionItems::GetDuplicateKeyMsg(SqlRecord*) {
    std::string text = _TB("chiave duplicata nel record %s ! ");
    const auto at = text.find("%s");
    // Puts the table's name in place of the two characters of the marker; a translated text
    // without the marker is returned unchanged.
    if (at != std::string::npos) text.replace(at, 2, TInterventionItems::GetStaticName());
    return text;
}

}  // namespace lenditemshooks
