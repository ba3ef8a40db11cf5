#pragma once
// The company's fiscal years ("ERP.Company.Documents.FiscalYears"): a year's number and its
// first and last day. Documents are numbered, and stock is kept, within the fiscal year of
// their date, so a year is opened here before the first document dated in it. A year typed
// with its number alone takes its days from the company's calendar.
#include <optional>
#include <string>

#include "tbges/CAbstractFormDoc.h"
#include "tbges/FiscalCalendar.h"

namespace erp {

inline constexpr const char* kFiscalYearsNamespace = "Document.ERP.Company.Documents.FiscalYears";

class TCompanyFiscalYears;

class DCompanyFiscalYears : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DCompanyFiscalYears)
public:
    DCompanyFiscalYears();
    TCompanyFiscalYears* GetYear() const;

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
    bool OnOkDelete() override;

private:
    // The calendar the company's other stored years follow; none when it keeps no other.
    std::optional<FiscalCalendar> StoredCalendar(int exceptYear);
    // A year without its days takes them from the calendar its company follows.
    void FillDays();
    bool Refuse(const std::string& text);
    // What names the year: the stock moved and the documents numbered in it (the balances
    // carried into it at its opening go with it).
    std::string UseOf(int year);
};

}  // namespace erp
