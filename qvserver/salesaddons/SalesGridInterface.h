#pragma once
// What the sales grid adds to the host document's window: the empties tab, the customer
// buttons, the line columns and the summarised check box; the filters of the empties-only
// documents' browse; the module's reports and the PDF copy of a printed sale invoice; and the
// posted inventory entries opened from the grid.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CAbstractFormView;
class CBodyEdit;
class CWoormInfo;
class SqlTable;

namespace erp {
class DSaleDoc;
}

namespace hubsaleshooks {

class CDSalesGrigliaVuoti;

class TB_EXPORT SalesGridInterface {
public:
    explicit SalesGridInterface(CDSalesGrigliaVuoti& grid) : m_Grid(grid) {}
    SalesGridInterface(const SalesGridInterface&) = delete;
    SalesGridInterface& operator=(const SalesGridInterface&) = delete;

    void SwitchReports();
    void ReadLoanReasons();
    void Customize();
    void CustomizeBodyEdit(CBodyEdit* bodyEdit);
    void OnBuildDataControlLinks(CAbstractFormView* view);
    void OnDisableControlsForEdit();
    void CheckTabbedActive();
    // The filters of the empties-only documents on a query of the sales documents: declared
    // and bound once, their values set before each read; Apply does both.
    void DeclareBrowseFilters(SqlTable* table);
    void SetBrowseFilters(SqlTable* table);
    void ApplyBrowseFilters(SqlTable* table);
    bool OnRunReport(CWoormInfo* info);
    static std::filesystem::path PercorsoCopiaPDF(const DataStr& folder, const DataDate& date,
                                                  const std::string& docType,
                                                  const DataStr& docNumber);
    void DoPrintReportPDF(erp::DSaleDoc* document);
    void AnswerPrintRequest();
    void OnOpenMovMagConsegnaVuoti();
    void OnOpenMovMagResoClientiVuoti();
    void DoOpenMovMag(const DataLng& entryId);

    const DataStr& LoanDeliveryReason() const { return m_LoanDeliveryReason; }
    const DataStr& LoanReturnReason() const { return m_LoanReturnReason; }
    const DataStr& LoanSellReason() const { return m_LoanSellReason; }
    const DataStr& LoanInventoryReason() const { return m_LoanInventoryReason; }

    // The empties-only note or return the grid is on, or none.
    enum class EmptiesOnly { None, DeliveryNote, Return };
    EmptiesOnly EmptiesOnlyKind() const;

private:
    // The loan reasons a delivery note of empties must not have, with their parameters'
    // names: a reason left empty in the loan parameters excludes nothing (compared as it is,
    // it would hide every document made without a reason).
    std::vector<std::pair<const char*, const DataStr*>> ExcludedLoanReasons() const;
    void OpenMovMag(const DataLng& entryId, const char* missing);

    CDSalesGrigliaVuoti& m_Grid;
    DataStr m_LoanDeliveryReason;
    DataStr m_LoanReturnReason;
    DataStr m_LoanSellReason;
    DataStr m_LoanInventoryReason;
};

}  // namespace hubsaleshooks
