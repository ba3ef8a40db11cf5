/*
 * Fills the rows of the technician load detail from the scheduled interventions. One query takes
 * the technician and the dates from the detail document, and each record read becomes a buffered
 * row, with the customer's company name looked up for it. Exceptions from the database go to the
 * document's messages, not to the caller.
 */
#include "rizezudu/batchdocuments/DBTLoadInfoTechnicians.h"

#include <exception>

#include "erp/core/TCustSupp.h"
#include "erp/core/TRCustSupp.h"
#include "rizezudu/batchdocuments/DLoadInfoTechnicians.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tboledb/SqlTable.h"

namespace lendbatches {

IMPLEMENT_DYNAMIC(DBTLoadInfoTechnicians, DBTSlaveBuffered)

namespace {
// A customer in the host's customers and suppliers (kind 49, item customer).
constexpr DWORD kCustomer = 3211264;
}  // namespace

DBTLoadInfoTechnicians::DBTLoadInfoTechnicians(DLoadInfoTechnicians* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TEnhLoadInfoTechnicians), document, "LoadInfoTechnicians",
                       true, false),
      m_pDocument(document) {}

bool DBTLoadInfoTechnicians::LoadDBTInfoTechnicians() {
    lendtables::TBranchInterventions intervention;
    SqlTable table(&intervention, m_pDocument->GetReadOnlySqlSession());
    erp::TRCustSupp customers(m_pDocument);
    // 3211264 is 49 * 65536: the kind sits in the high word and the item, 0, in the low word.
    const DataEnum customer(kCustomer);
    try {
        table.Open(false);
        table.SelectAll();
        table.AddFilterKey(intervention.Technician, "Technician", m_pDocument->GetTechnician());
        const DataDate& from = m_pDocument->GetFromDate();
        const DataDate& to = m_pDocument->GetToDate();
        // Equal dates, as for a single day, need one equality key; a week from the 3rd to the 9th
        // uses both bounds, with the 3rd and the 9th included.
        if (from == to) {
            table.AddFilterKey(intervention.InterventionDate, "FromDate", from);
        } else {
            table.AddFilterKey(intervention.InterventionDate, "FromDate", from, ">=");
            table.AddFilterKey(intervention.InterventionDate, "ToDate", to, "<=");
        }
        table.AddSortColumn(intervention.InterventionDate);
        table.AddSortColumn(intervention.StartingHour);
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) {
            auto* row = dynamic_cast<TEnhLoadInfoTechnicians*>(AddRecord());
            // A row that cannot be added ends the loading; the rows before it stay.
            if (!row) break;
            row->l_Intervention = intervention.Intervention;
            row->l_DescriIntervention = intervention.DescriIntervention;
            row->l_Date = intervention.InterventionDate;
            row->l_StartingHour = intervention.StartingHour;
            row->l_EndingHour = intervention.EndingHour;
            row->l_Customer = intervention.Customer;
            // The lookup's record is read only after a match; otherwise the row has the customer's
            // code without a name from the lookup.
            if (customers.FindRecord(customer, intervention.Customer) == TableReader::FOUND)
                row->l_CompName = customers.GetRecord()->CompanyName;
            row->l_Branch = intervention.Branch;
            row->l_Item = intervention.Item;
            row->l_Description = intervention.Description;
            row->SetStorable(true);
        }
    } catch (const std::exception& e) {
        // The error is reported but not passed on: the method still returns true, so the detail
        // opens with the rows it has.
        m_pDocument->GetMessages()->Add(e.what(), CMessages::MSG_ERROR);
        AfxTBMessageBox(_TB("aTblInterventiSede.Query()"), MB_OK);
    }
    // Reached after a full read and after a caught error alike, so the table is closed either way.
    table.Close();
    return true;
}

}  // namespace lendbatches
