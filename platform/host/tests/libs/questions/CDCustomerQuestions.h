#pragma once
// A client document of the customer document that asks the user, as the system's client
// documents do: whether the company typed is a bar (the answer becomes the city), and whether
// to save (No refuses the save). It adds two fields of its own to the view, a visit date and a
// number of visits; typing the visits shows an information box.
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbges/CClientDoc.h"

namespace hosttest_questions {

constexpr UINT IDC_COMPANY_NAME = 10302;  // the customer document's company name
constexpr UINT IDC_VISIT_DATE = 20001, IDC_VISITS = 20002;

class CDCustomerQuestions : public CClientDoc {
    DECLARE_DYNCREATE(CDCustomerQuestions)
public:
    CDCustomerQuestions();
    void OnBuildDataControlLinks(CAbstractFormView* view) override;
    bool OnBeforeOkTransaction() override;

private:
    DataObj* CustomerColumn(const char* column) const;
    void OnCompanyNameChanged();

    DataDate m_VisitDate;
    DataLng m_Visits;
};

}  // namespace hosttest_questions
