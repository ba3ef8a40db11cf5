/*
 * Gives tests of the master documents a prepared company and helpers that work those documents
 * through their controls and toolbar. SetUp stores the master rows straight through SqlTable; a
 * test then opens a document, types into controls or presses commands, saves, and reads the result
 * back with SQL. Type and Press pump the command bus before they return, so the test goes on after
 * that pump. TearDown closes the documents and fails the test if assertion reports have gathered
 * meanwhile.
 */
#pragma once
// A company with the excise documents loaded, two fiscal years, three units of measure and a
// tribute (host and purchase master data that nothing here writes), and the master documents
// opened with their windows and driven as a user drives them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCompanyFiscalYears.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TTributi.h"

namespace masterstest {

constexpr const char* kDocuments = "Calicore.QVTeleAccise.Documents.";

// The record comes in const, so the table is bound to a clone, declared first so that it outlives
// the table.
inline void StoreRow(const SqlRecord& record) {
    const auto copy = record.Clone();
    SqlTable table(copy.get());
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

class MasterFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared first, so that TearDown judges only the reports raised from here on.
        ApplicationContext::Get().ClearAssertionReports();
        // Day, month, year: the date falls in the second of the two fiscal years stored below.
        AfxSetApplicationDate(DataDate(13, 12, 2026));
        for (const int year : {2025, 2026}) {
            erp::TCompanyFiscalYears fiscalYear;
            fiscalYear.FiscalYear = year;
            fiscalYear.FromDate = DataDate(1, 1, year);
            fiscalYear.ToDate = DataDate(31, 12, year);
            StoreRow(fiscalYear);
        }
        const char* units[][2] = {
            {"LA", "Litri anidri"}, {"LI", "Litri idrati"}, {"HL", "Ettolitri"}};
        for (const auto& u : units) {
            erp::TUnitsOfMeasure unit;
            unit.UnitOfMeasure = u[0];
            unit.Description = u[1];
            StoreRow(unit);
        }
        cratestables::TTributi tribute;
        tribute.Tribute = "T1";
        tribute.Description = "Accisa birra";
        StoreRow(tribute);
    }
    void TearDown() override {
        // Closed before the check, so that a report raised while closing counts too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    template <class Document>
    Document* Open(const std::string& name) {
        // Null stands both for a document that did not run and for one of another class. The check
        // below is an EXPECT, which does not stop the test, so the caller still receives the null.
        auto* document = dynamic_cast<Document*>(
            AfxGetTbCmdManager()->RunDocument(std::string(kDocuments) + name, "Default"));
        EXPECT_NE(document, nullptr) << name;
        return document;
    }
    static CParsedCtrl* Control(CAbstractFormDoc* document, UINT id) {
        return dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
    }
    static bool Type(CAbstractFormDoc* document, UINT id, const std::string& text) {
        CParsedCtrl* control = Control(document, id);
        const bool typed = control && control->SetUserValue(text);
        CCommandBus::Get().Pump();
        return typed;
    }
    static bool Press(CAbstractFormDoc* document, UINT command) {
        CTBToolBar* bar = document->GetMasterFrame()->GetToolBar();
        const bool pressed = bar && bar->Press(command);
        CCommandBus::Get().Pump();
        return pressed;
    }
    // Save, or Escape after a refusal so the document is left clean.
    static bool Save(CAbstractFormDoc* document) {
        const bool saved = document->SaveRecord();
        if (!saved) document->Escape();
        return saved;
    }
    static std::string Messages(CAbstractFormDoc* document) {
        return document->GetMessages()->ToString();
    }

    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    long long Count(const std::string& table) {
        // COUNT(*) gives one row even for an empty table, so [0][0] exists.
        return std::get<long long>(Rows("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    // As a member it is built before SetUp stores rows and destroyed after TearDown has closed the
    // documents.
    ModulesCompany company{"ExciseForms"};
};

}  // namespace masterstest
