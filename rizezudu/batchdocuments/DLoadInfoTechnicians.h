#pragma once
// The technician load detail: the interventions behind one bar of the workload chart (one
// technician, one day, week or month), read-only. Only the chart opens it; when it closes the
// chart draws again, at the level it showed.
#include <memory>

#include "rizezudu/batchdocuments/ADMLoadInfoTechniciansObj.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class CBaseFrame;
class CBodyEdit;
class SqlRecord;

namespace lendbatches {

class BDWCChartManager;
class DBTLoadInfoTechnicians;

class TB_EXPORT DLoadInfoTechnicians : public CAbstractFormDoc, public ADMLoadInfoTechniciansObj {
    DECLARE_DYNCREATE(DLoadInfoTechnicians)
public:
    DLoadInfoTechnicians();
    ~DLoadInfoTechnicians() override;

    CAbstractFormDoc* GetDocument() const override {
        return const_cast<DLoadInfoTechnicians*>(this);
    }
    ADMObj* GetADM() override { return this; }

    DataStr& GetTechnician() { return m_Technician; }
    DataStr& GetTechnicianName() { return m_TechnicianName; }
    DataDate& GetFromDate() { return m_FromDate; }
    DataDate& GetToDate() { return m_ToDate; }
    DataStr& GetDisplayType() { return m_DisplayType; }
    DataQty& GetTotalHours() { return m_TotalHours; }
    // Null when the detail was opened without the chart.
    DBTLoadInfoTechnicians* GetDBT() const { return m_pDBT.get(); }
    SqlRecord* GetDBTRecord() const;
    SqlRecord* GetCurrentRow() const;
    BDWCChartManager* GetCaller() const { return m_pCaller; }
    void SetBodyEdit(CBodyEdit* body) { m_pBodyEdit = body; }
    CBaseFrame* GetFrame() const;

    void OnCloseDocument() override;

protected:
    bool OnAttachData() override;

private:
    DataStr m_Technician;
    DataStr m_TechnicianName;
    DataDate m_FromDate;
    DataDate m_ToDate;
    DataStr m_DisplayType;
    DataQty m_TotalHours;
    BDWCChartManager* m_pCaller = nullptr;
    CBodyEdit* m_pBodyEdit = nullptr;
    std::unique_ptr<DBTLoadInfoTechnicians> m_pDBT;
};

}  // namespace lendbatches
