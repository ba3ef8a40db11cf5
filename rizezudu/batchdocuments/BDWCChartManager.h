#pragma once
// The technicians' workload chart: the hours of the scheduled interventions of each
// technician in a date range, as bars per day, week or month. A run rebuilds the work table
// "QV_SimHoursTechnicians" from the interventions and loads from it the three series of each
// technician, in one transaction, so that a second run (another user) waits for the first and
// the table keeps the rows of the last run; the chart tab then draws the series of the level
// shown, and a bar opens the interventions behind it.
#include <memory>
#include <string>

#include "rizezudu/batchdocuments/CPositionTechniciansArray.h"
#include "rizezudu/batchdocuments/CTechniciansArray.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class CBatchFrame;
class CMultiChartCtrl;
class CTabDialog;
class CTabManager;
class SqlTable;

namespace lendtables {
class HKLTecniciRizezudu;
class TSimHoursTechnicians;
}  // namespace lendtables

namespace lendbatches {

class ADMLoadInfoTechniciansObj;

// Which tab is being shown: the selections or the chart.
enum STATUS_CHART { STATUS_SELECTION = 0, STATUS_CHART_TAB = 2 };

class TB_EXPORT BDWCChartManager : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDWCChartManager)
public:
    BDWCChartManager();
    ~BDWCChartManager() override;

    // Stage 1: the work table emptied and filled again; false stops the run.
    virtual bool FillArraySelectTechnician();
    // False, with the error in the messages, when the work table could not be emptied.
    virtual bool DeleteTableContents();
    // Stage 2: the series of every technician of the work table; false when none has data.
    bool LoadArrayData();
    // The daily series of one technician from its work-table rows; true when it has any.
    bool ReadDataTechnician(const DataStr& technician, double& dailyMax,
                            CTechniciansArrayElem& element, SqlTable& query,
                            lendtables::TSimHoursTechnicians& row, bool append);
    // The date and the hours (a negative total counts as none) of one day of a work-table row.
    void DataOfTheDay(lendtables::TSimHoursTechnicians& row, int day, DataDate& date,
                      long& seconds);
    // Stage 3: the series of the level shown, handed to the chart.
    void FillBarChart();
    // The chart's size at the level shown.
    void CalculateColumnHorizon(short& cols, short& rows);
    bool IsChartActive(CTabDialog** chartTab = nullptr) const;
    // 0: the selection tab shown; 2: the chart tab enabled and shown.
    void SetTabStatus(int status);
    void UpdateProcessStatus(const std::string& text, const std::string& argument, bool clear);
    void OnZoomPlus();
    void OnZoomMinus();
    bool OnEnableZoomPlus() const { return IsChartActive(); }
    void OnRefreshStepGrid();
    void OnShowDetailIssueTechnician();
    CBatchFrame* GetFrame() const;
    void DisableControlsForBatch();

    // What the tabs and the detail reach.
    DataDate& GetFromDate() { return m_FromDate; }
    DataDate& GetToDate() { return m_ToDate; }
    DataBool& GetAllTechnician() { return m_AllTechnician; }
    DataBool& GetSelectionTechnician() { return m_SelectionTechnician; }
    DataStr& GetFromTechnician() { return m_FromTechnician; }
    DataStr& GetToTechnician() { return m_ToTechnician; }
    DataStr& GetProcessing() { return m_Processing; }
    DataBool& GetRefreshGridStep() { return m_RefreshGridStep; }
    DataDbl& GetGridStep() { return m_GridStep; }
    lendtables::HKLTecniciRizezudu* GetHKLFromTechnician() const { return m_pHKLFromTechnician; }
    lendtables::HKLTecniciRizezudu* GetHKLToTechnician() const { return m_pHKLToTechnician; }
    CMultiChartCtrl* GetChart() const;
    CTabManager* GetTabManager() const;
    const CTechniciansArray& GetTechnicians() const { return m_Technicians; }
    const CPositionTechniciansArray& GetPositions() const { return m_Positions; }
    int GetDisplayLevel() const { return m_nDisplayLevel; }
    double GetMaximum(int level) const;
    int GetStatusChart() const { return m_nStatusChart; }
    void SetStatusChart(int status) { m_nStatusChart = status; }
    short GetSelectedRow() const { return m_nSelRow; }
    short GetSelectedCol() const { return m_nSelCol; }
    short GetSelectedBar() const { return m_nSelBar; }
    void SetSelection(short row, short col, short bar);
    void SetSelectedRow(short row) { m_nSelRow = row; }
    void SetSelectedCol(short col) { m_nSelCol = col; }
    // The chart tab disabled: after a change of what a run would select.
    void DisableChart();

    // The period handed to the detail.
    const DataStr& GetDetailTechnician() const { return m_DetailTechnician; }
    const DataStr& GetDetailTechnicianName() const { return m_DetailTechnicianName; }
    const DataDate& GetDetailFromDate() const { return m_DetailFromDate; }
    const DataDate& GetDetailToDate() const { return m_DetailToDate; }
    const DataQty& GetDetailHours() const { return m_DetailHours; }
    CTechniciansArrayElem* GetDetailTechnicianElem() const { return m_pDetailElem; }
    ADMLoadInfoTechniciansObj* GetDetail() const { return m_pDetail; }
    // The detail tells the chart it goes.
    void OnDetailClosed(const ADMLoadInfoTechniciansObj* detail);

protected:
    bool OnAttachData() override;
    bool OnInitDocument() override;
    void OnBatchExecute() override;
    void OnCloseDocument() override;

private:
    bool Run();
    void ClearSeries();
    void DrawLevel(CMultiChartCtrl& chart, short cols, short rows);
    // The label of a period at the level shown, line 0 or 1.
    std::string ColumnLabel(const CIssueTechniciansElem& period, int line) const;

    DataDate m_FromDate;
    DataDate m_ToDate;
    DataBool m_AllTechnician;
    DataBool m_SelectionTechnician;
    DataStr m_FromTechnician;
    DataStr m_ToTechnician;
    DataStr m_Processing;
    DataBool m_RefreshGridStep;
    DataDbl m_GridStep;
    lendtables::HKLTecniciRizezudu* m_pHKLFromTechnician = nullptr;
    lendtables::HKLTecniciRizezudu* m_pHKLToTechnician = nullptr;

    int m_nDisplayLevel = CTechniciansArrayElem::DAILY;
    double m_DailyMax = 0;
    double m_WeeklyMax = 0;
    double m_MonthlyMax = 0;
    int m_nStatusChart = STATUS_SELECTION;
    short m_nSelRow = -1;
    short m_nSelCol = -1;
    short m_nSelBar = -1;

    DataStr m_DetailTechnician;
    DataStr m_DetailTechnicianName;
    DataDate m_DetailFromDate;
    DataDate m_DetailToDate;
    DataQty m_DetailHours;
    CTechniciansArrayElem* m_pDetailElem = nullptr;
    ADMLoadInfoTechniciansObj* m_pDetail = nullptr;

    CTechniciansArray m_Technicians;
    CPositionTechniciansArray m_Positions;
};

}  // namespace lendbatches
