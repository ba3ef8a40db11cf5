/*
 * Sets up a test company on disk and in the database, then drives the e-AD document through
 * toolbar commands, dialogs, controls and grid cells. SetUp stores the parameters, the company row
 * and the code lists before a test opens anything; Open gives the document that the static helpers
 * then act on. Imported chains Open, Write and Import for tests that start from a stored e-AD. The
 * query helpers read the tables directly, so a test can compare what the window did with what was
 * stored. TearDown closes the documents while the company still exists.
 */
#pragma once
// A company with the excise documents loaded, its parameters and its own data, and the e-AD
// opened with its window, driven as a user drives it.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MessageCodeLists.h"
#include "erp/core/TCompany.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "qvteleaccise/documents/DDAAElettronico.h"
#include "qvteleaccise/documents/ExciseFormsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTBFileDialog.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace eadtest {

constexpr const char* kNamespace = "Calicore.QVTeleAccise.Documents.DAAElettronico";
constexpr const char* kDialogCaption = "Caricamento file DAA Elettronico (IE801)";
// SetUp stores this value and the two below, and an import takes the consignee's id from them by
// destination type: type 1 gives IT00DEP00001, type 6 gives 01234567890.
constexpr const char* kDutyRepository = "IT00DEP00001";
constexpr const char* kOfficeCode = "UF1234";
constexpr const char* kCompanyVat = "01234567890";

// The stored value of a column as text ("" for none); numbers as SQLite writes them.
inline std::string Text(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    // What is neither text nor an integer must be a double here; std::get throws
    // std::bad_variant_access otherwise. 12.5 comes out as "12.5".
    std::ostringstream out;
    out << std::get<double>(value);
    return out.str();
}

inline void Store(const SqlRecord& record) {
    // The table works on a clone, which leaves the caller's const record alone. The clone is
    // declared first so that it outlives the table pointing to it.
    const auto copy = record.Clone();
    SqlTable table(copy.get());
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

// The e-AD's tables, every one.
inline const std::vector<std::string>& DaaTables() {
    // Snapshot compares only the tables named here, so a table added to the e-AD must be added to
    // this list too.
    static const std::vector<std::string> tables = {"DAA_Testa",
                                                    "DAA_DAUImportazione",
                                                    "DAA_Spedizione",
                                                    "DAA_Destinazione",
                                                    "DAA_Garanzie",
                                                    "DAA_Trasporto",
                                                    "DAA_TrasportoDettaglio",
                                                    "DAA_Dettaglio",
                                                    "DAA_NotaRicevimento",
                                                    "DAA_Imballaggi",
                                                    "DAA_Vino",
                                                    "DAA_Trattamenti",
                                                    "DAA_Certificati",
                                                    "DAA_MotiviInsoddisfazione"};
    return tables;
}

class EadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The reports live in a process-wide object and TearDown expects none, so those left by an
        // earlier test would fail this one.
        ApplicationContext::Get().ClearAssertionReports();
        AfxSetApplicationDate(DataDate(13, 12, 2026));
        char pattern[] = "/tmp/ead-XXXXXX";
        // mkdtemp replaces the X's in place, which is why the pattern is a writable array and not
        // a pointer to a literal.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        excisetables::TTeleAcciseDefault parameters;
        parameters.Default_Id = "CHIAVE";
        parameters.DutyRepository = kDutyRepository;
        parameters.OfficeCode = kOfficeCode;
        parameters.CodeUA = "UA01";
        Store(parameters);
        erp::TCompany own;
        own.CompanyName = "Bevande Srl";
        own.VATNumber = kCompanyVat;
        Store(own);
        CodeLists();
        company.GetConnection().ExecuteScript(MessageCodeLists());
    }
    // The code lists the company loads (nothing in the system writes them).
    static void CodeLists() {
        // The row arrives as a reference to the shared base, so one lambda fills each of the
        // lists; Store then clones it through SqlRecord.
        const auto add = [](excisetables::TDAACodeList&& row, const char* code,
                            const char* description) {
            row.Codice = code;
            row.Descrizione = description;
            Store(row);
        };
        for (const char* code : {"it", "en", "de", "fr", "es"})
            add(excisetables::TDAA001(), code, code);
        // The temporary string lives until the call ends, so its c_str() stays valid inside add;
        // code "21" is described as "Esito 21".
        for (const char* code : {"1", "2", "3", "4", "5", "21", "23"})
            add(excisetables::TDAA023(), code, (std::string("Esito ") + code).c_str());
        add(excisetables::TDAA024(), "S", "Calo");
        add(excisetables::TDAA024(), "E", "Eccedenza");
        for (const char* code : {"0", "1", "2", "3", "6"})
            add(excisetables::TDAA025(), code, (std::string("Motivo ") + code).c_str());
        add(excisetables::TDAA020(), "1", "Acidificazione");
        // This list is keyed by CPA instead of Codice, so it cannot go through add.
        excisetables::TDAA012 product;
        product.CPA = "B000";
        product.Descrizione = "Birra";
        Store(product);
    }
    void TearDown() override {
        // Documents close before the folder goes and before the reports are checked, so an
        // assertion raised while closing also fails the test.
        AfxGetTbCmdManager()->CloseAllDocuments();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    exciseforms::DDAAElettronico* Open() {
        auto* document = dynamic_cast<exciseforms::DDAAElettronico*>(
            AfxGetTbCmdManager()->RunDocument(kNamespace, "Default"));
        // EXPECT, because ASSERT needs a function returning void; a caller can therefore receive
        // null and has to check it.
        EXPECT_NE(document, nullptr);
        return document;
    }
    static bool Press(exciseforms::DDAAElettronico* document, UINT command) {
        CBaseFrame* frame = document->GetMasterFrame();
        // A command absent from the main bar is looked for on the auxiliary one; with no such bar
        // the result is false.
        CTBToolBar* bar =
            frame->GetToolBar()->HasButton(command) ? frame->GetToolBar() : frame->GetAuxToolBar();
        const bool pressed = bar && bar->Press(command);
        // Pumped before returning, so that the caller sees the document after queued commands have
        // run.
        CCommandBus::Get().Pump();
        return pressed;
    }
    // New, then Importa with `path` as the file dialog's answer.
    // `box`: the text of the box the import is expected to show, if any.
    void Import(exciseforms::DDAAElettronico* document, const std::string& path,
                MessageBoxScript& script, const std::string& box = "") {
        ASSERT_TRUE(Press(document, ID_EXTDOC_NEW));
        // The answers are scripted before Importa is pressed, since the dialog comes up during
        // that press. The lambda holds its own copy of the path.
        script.ExpectDialog(kDialogCaption, IDOK, [path](CParsedDialog& dialog) {
            ASSERT_TRUE(dynamic_cast<CTBFileDialog&>(dialog).ChooseFile(path));
        });
        if (!box.empty()) script.Expect(box);
        EXPECT_TRUE(Press(document, exciseforms::ID_DAA_IMPORTA));
    }

    // New, Importa with a message written to the folder, the import saved.
    exciseforms::DDAAElettronico* Imported(const std::string& text) {
        exciseforms::DDAAElettronico* document = Open();
        if (!document) return nullptr;
        MessageBoxScript script;
        // A fatal assertion inside Import leaves only Import, so the form mode is checked here as
        // well.
        Import(document, Write("imported.xml", text), script);
        EXPECT_EQ(document->GetFormMode(), CUiDocument::BROWSE);
        return document;
    }
    // A control of the view or of one of its pages (the page is shown first).
    static CParsedCtrl* Control(exciseforms::DDAAElettronico* document, UINT page, UINT id) {
        // Page 0 stands for a control on the view itself, with no page to activate.
        if (page) document->TabDialogActivate(exciseforms::IDC_DAA_TABMANAGER, page);
        // Null when the id is not found or belongs to something other than a CParsedCtrl, such as
        // a grid, which Grid fetches.
        return dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
    }
    static bool Type(exciseforms::DDAAElettronico* document, UINT page, UINT id,
                     const std::string& text) {
        CParsedCtrl* control = Control(document, page, id);
        const bool typed = control && control->SetUserValue(text);
        CCommandBus::Get().Pump();
        return typed;
    }
    static CBodyEdit* Grid(exciseforms::DDAAElettronico* document, UINT page, UINT id) {
        document->TabDialogActivate(exciseforms::IDC_DAA_TABMANAGER, page);
        return dynamic_cast<CBodyEdit*>(document->GetFirstView()->FindControl(id));
    }
    static bool TypeCell(CBodyEdit* grid, int row, UINT column, const std::string& text) {
        const bool typed = grid && grid->SetCellValue(row, column, text);
        CCommandBus::Get().Pump();
        return typed;
    }
    // Every row of every e-AD table, to compare before and after a refused change.
    std::vector<std::vector<DbValue>> Snapshot() {
        // Rows follow the order of DaaTables() and then rowid, so two snapshots of unchanged
        // tables compare equal.
        std::vector<std::vector<DbValue>> all;
        for (const std::string& table : DaaTables())
            for (auto& row : Rows("SELECT * FROM " + table + " ORDER BY rowid")) all.push_back(row);
        return all;
    }

    std::string Write(const std::string& name, const std::string& text) const {
        const auto path = folder / name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    long long Count(const std::string& table) {
        return std::get<long long>(Rows("SELECT COUNT(*) FROM " + table)[0][0]);
    }
    std::string Value(const std::string& table, const std::string& column,
                      const std::string& where = "") {
        // The condition is pasted in as SQL: "DAA_Testa", "ARC", "DocId = 1" becomes SELECT ARC
        // FROM DAA_Testa WHERE DocId = 1 ORDER BY rowid. When several rows match, the lowest rowid
        // wins.
        const auto rows = Rows("SELECT " + column + " FROM " + table +
                               (where.empty() ? "" : " WHERE " + where) + " ORDER BY rowid");
        // The marker keeps a missing row distinct from a stored empty text.
        return rows.empty() ? "<no row>" : Text(rows[0][0]);
    }

    // Built with the fixture, before SetUp stores its first record, and destroyed only after
    // TearDown has closed the documents.
    ModulesCompany company{"ExciseForms"};
    std::filesystem::path folder;
};

}  // namespace eadtest
