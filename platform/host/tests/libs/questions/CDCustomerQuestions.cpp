/*
 * Attaches to a customer document and puts questions to the user in message boxes. A changed
 * company name leads to a yes/no question whose answer is written to the City column, and a
 * changed visits field only shows a notice. Before the save transaction a last question decides
 * the result returned to the caller. Customer data is reached through the server document's master
 * record, while the visit fields are members of this class.
 */
#include "CDCustomerQuestions.h"

#include <string>

#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlRecord.h"

namespace hosttest_questions {

IMPLEMENT_DYNCREATE(CDCustomerQuestions, CClientDoc)

CDCustomerQuestions::CDCustomerQuestions() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_COMPANY_NAME, [this] { OnCompanyNameChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_VISITS,
                 [] { AfxTBMessageBox("The visits are noted", MB_OK | MB_ICONINFORMATION); });
}

// Looks the column up afresh on each call and returns null when there is no server document or no
// master, so callers test the result before use.
DataObj* CDCustomerQuestions::CustomerColumn(const char* column) const {
    const DBTMaster* master = GetServerDoc() ? GetServerDoc()->GetMaster() : nullptr;
    return master ? master->GetRecord()->GetDataObjFromColumnName(column) : nullptr;
}

void CDCustomerQuestions::OnBuildDataControlLinks(CAbstractFormView* view) {
    // The control is linked to this object's own member by address, not to a column of the
    // customer record.
    view->AddLink(IDC_VISIT_DATE, "Test_VisitDate", nullptr, &m_VisitDate,
                  RUNTIME_CLASS(CDateEdit));
    view->AddLink(IDC_VISITS, "Test_Visits", nullptr, &m_Visits, RUNTIME_CLASS(CLongEdit));
}

void CDCustomerQuestions::OnCompanyNameChanged() {
    DataObj* name = CustomerColumn("CompanyName");
    DataObj* city = CustomerColumn("City");
    // Both columns are needed: the name for the question and the city for the answer. Without
    // either one, no question is asked.
    if (!name || !city) return;
    const bool bar = AfxTBMessageBox("Is " + name->FormatData() + " a bar?",
                                     MB_YESNO | MB_ICONQUESTION) == IDYES;
    // Any answer other than Yes stores "shop", replacing whatever the city held.
    city->SetDbValue(std::string(bar ? "bar" : "shop"));
}

bool CDCustomerQuestions::OnBeforeOkTransaction() {
    const DataObj* code = CustomerColumn("CustSupp");
    // A missing column doesn't block the question; the code is left empty and the text reads "Save
    // the customer ?". Only Yes returns true.
    return AfxTBMessageBox("Save the customer " + (code ? code->FormatData() : std::string()) + "?",
                           MB_YESNO | MB_ICONQUESTION) == IDYES;
}

}  // namespace hosttest_questions
