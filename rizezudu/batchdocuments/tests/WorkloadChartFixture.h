/*
 * Brings the application's documents to a known state inside the test process and drives them
 * there. SetUp writes master rows straight to the tables, Enter adds interventions through a
 * document, and OpenChart and Run take a chart to the point a test checks. The master rows have to
 * come first, because Enter refers to the customer, the branch and the intervention type by code.
 * Type and Press pump the command bus, so the work they post has run when they return. Message
 * boxes pass through one shared service, which BoxRecorder takes over while it lives and TearDown
 * inspects.
 */
#pragma once
// A company with the loan batches loaded, two technicians and a customer, whose scheduled
// interventions are entered through the installed-plants document as a user enters them; and
// the workload chart opened with its window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "rizezudu/batchdocuments/BDWCChartManager.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CTbCommandManager.h"
#include "tbmultichart/CMultiChartCtrl.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace lendbatchtests {

class WorkloadChartFixture : public ::testing::Test {
protected:
    // Texts as they are typed into the grid cells: an ISO date such as 2026-03-02, and hours such
    // as 08:00.
    struct Intervention {
        const char* date;
        const char* technician;  // null: the type's technician; "": none
        const char* from;
        const char* to;
    };

    void SetUp() override {
        // The services are shared by the whole process, so leftovers of an earlier test are
        // dropped here; TearDown would otherwise count them against this one.
        ApplicationContext::Get().ClearAssertionReports();
        CMessageBoxService::Get().ClearUnanswered();
        // A fixed working date keeps whatever derives from it the same on any day the tests run;
        // TearDown puts the real date back.
        AfxSetApplicationDate(DataDate(15, 3, 2026));
        Store<erp::TCustSupp>([](auto& c) {
            c.CustSupp = "C001";
            c.CompanyName = "Bar Centrale";
        });
        Store<erp::TCustSuppBranches>([](auto& b) {
            b.CustSupp = "C001";
            b.Branch = "02";
        });
        for (const auto& [code, name] : {std::pair{"T1", "Luca Bianchi"}, {"T2", "Anna Rossi"}})
            Store<lendtables::TTechnicians>([&](auto& t) {
                t.Technician = code;
                t.Name = name;
            });
        // The type carries T1, so an intervention entered with a null technician ends up as T1's.
        Store<lendtables::TInterventions>([](auto& t) {
            t.Intervention = "SAN";
            t.Description = "Sanificazione";
            t.Technician = "T1";
        });
    }
    void TearDown() override {
        // Documents are closed before the checks, so that an assertion or a box raised while
        // closing still fails the test.
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
        EXPECT_TRUE(CMessageBoxService::Get().GetUnanswered().empty());
    }

    template <class Record, class Fill>
    static void Store(Fill fill) {
        // The record is filled before the table is bound to its address, so the values have to
        // survive AddNew(false) to reach the inserted row.
        Record record;
        fill(record);
        SqlTable table(&record);
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }

    static bool Type(CAbstractFormDoc* document, UINT id, const std::string& text) {
        // The cast gives null both for a missing control and for one of another kind, so false
        // means either no such control or a refused text.
        auto* control = dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
        const bool typed = control && control->SetUserValue(text);
        CCommandBus::Get().Pump();
        return typed;
    }
    static bool Press(CAbstractFormDoc* document, UINT id) {
        CBaseFrame* frame = document->GetMasterFrame();
        // The main toolbar is asked first; ids it does not have, such as the chart's zoom buttons,
        // go to the auxiliary one.
        const bool pressed = frame->GetToolBar()->HasButton(id) ? frame->GetToolBar()->Press(id)
                                                                : frame->GetAuxToolBar()->Press(id);
        CCommandBus::Get().Pump();
        return pressed;
    }

    // The branch's interventions, saved through the installed-plants document.
    void Enter(const std::vector<Intervention>& interventions) {
        // A failing ASSERT returns from this function alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        CAbstractFormDoc* plants =
            AfxGetTbCmdManager()->RunDocument("Calicore.Rizezudu.Documents.ImpiantiSede");
        ASSERT_NE(plants, nullptr);
        ASSERT_TRUE(plants->NewRecord());
        ASSERT_TRUE(Type(plants, lendforms::IDC_IMPIANTI_CUSTOMER, "C001"));
        ASSERT_TRUE(Type(plants, lendforms::IDC_IMPIANTI_BRANCH, "02"));
        ASSERT_TRUE(plants->TabDialogActivate(lendforms::IDC_IMPIANTI_TABBER,
                                              lendforms::IDD_INTERVENTI_SEDE));
        auto* grid = dynamic_cast<CBodyEdit*>(
            plants->GetFirstView()->FindControl(lendforms::IDC_INTERVENTI));
        ASSERT_NE(grid, nullptr);
        for (const Intervention& i : interventions) {
            const int row = grid->AddRow();
            // Set before the technician: choosing SAN brings in T1, which the optional write
            // further down replaces with T2 or blanks.
            ASSERT_TRUE(grid->SetCellValue(row, lendforms::IDC_INT_INTERVENTION, "SAN"));
            ASSERT_TRUE(grid->SetCellValue(row, lendforms::IDC_INT_DATE, i.date));
            if (i.technician) {
                ASSERT_TRUE(grid->SetCellValue(row, lendforms::IDC_INT_TECHNICIAN, i.technician));
            }
            ASSERT_TRUE(grid->SetCellValue(row, lendforms::IDC_INT_STARTING_HOUR, i.from));
            ASSERT_TRUE(grid->SetCellValue(row, lendforms::IDC_INT_ENDING_HOUR, i.to));
        }
        ASSERT_TRUE(Press(plants, ID_EXTDOC_SAVE));
        ASSERT_TRUE(plants->HasRecord()) << plants->GetMessages()->ToString();
        AfxGetTbCmdManager()->CloseDocument(plants);
    }

    lendbatches::BDWCChartManager* OpenChart() {
        auto* chart =
            dynamic_cast<lendbatches::BDWCChartManager*>(AfxGetTbCmdManager()->RunDocument(
                "Calicore.Rizezudu.BatchDocuments.WCChartManager", "Default"));
        EXPECT_NE(chart, nullptr);
        return chart;
    }
    // A run over the range, from the selection tab.
    static void Run(lendbatches::BDWCChartManager* chart, const char* from, const char* to) {
        // Typed in the order that never puts the start after the end.
        const bool later = DataDate::Parse(from) > chart->GetToDate();
        ASSERT_TRUE(Type(
            chart, later ? lendbatches::IDC_WCCHART_TO_DATE : lendbatches::IDC_WCCHART_FROM_DATE,
            later ? to : from));
        ASSERT_TRUE(Type(
            chart, later ? lendbatches::IDC_WCCHART_FROM_DATE : lendbatches::IDC_WCCHART_TO_DATE,
            later ? from : to));
        ASSERT_TRUE(Press(chart, ID_EXTDOC_BATCH_START));
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }

    // Built with the test object, so the company exists before SetUp stores rows and is still
    // there when TearDown closes the documents that use it.
    ModulesCompany company{"LendBatches"};
};

// Answers every box with OK and keeps its text and flags, while it lives.
class BoxRecorder {
public:
    struct Box {
        std::string text;
        UINT flags;
    };
    BoxRecorder() {
        m_Previous = CMessageBoxService::Get().SetResponder(
            [this](const MessageBoxRequest& request) -> std::optional<int> {
                boxes.push_back({request.text, request.flags});
                return IDOK;
            });
    }
    // Recorders must end in the reverse order of their creation, or an older responder would
    // replace one still in use.
    ~BoxRecorder() { CMessageBoxService::Get().SetResponder(m_Previous); }
    // The installed responder holds this object's address, and a copy would also restore the
    // previous responder a second time.
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;

    std::vector<Box> boxes;

private:
    CMessageBoxService::Responder m_Previous;
};

}  // namespace lendbatchtests
