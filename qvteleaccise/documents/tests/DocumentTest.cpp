// The e-AD document: numbering, the receipt rules on the body lines, the save checks and the
// line numbers of its grids.
#include "EadFixture.h"
#include "Ie801Messages.h"
#include "tbwoormviewer/CWoormInfo.h"

namespace eadtest {

using exciseforms::DDAAElettronico;

class DocumentTest : public EadFixture {
protected:
    // Gives the header record held by the document itself, so a number read through it is the one
    // the document currently shows, saved or not.
    static excisetables::TDAAElettronico* Head(DDAAElettronico* document) {
        return document->GetDAA();
    }
};

// The number given by New is only a proposal taken from what is stored at that moment; the save
// works it out again. The test follows one number through two open documents and then through a
// gap in the stored numbers.
TEST_F(DocumentTest, ANewEadTakesTheHighestNumberPlusOneAgainWhenSaved) {
    DDAAElettronico* first = Open();
    ASSERT_TRUE(Press(first, ID_EXTDOC_NEW));
    EXPECT_EQ(static_cast<int>(Head(first)->DocId), 1);
    EXPECT_EQ(Head(first)->NomeFile.GetString(), "UA011213.C01");

    // A second user prepared the same number meanwhile: the first save keeps 1, the second
    // takes 2.
    DDAAElettronico* second = Open();
    ASSERT_TRUE(Press(second, ID_EXTDOC_NEW));
    // The first document has not been saved yet, so nothing stored holds 1 and the second is
    // offered the same number.
    EXPECT_EQ(static_cast<int>(Head(second)->DocId), 1);
    ASSERT_TRUE(Type(first, 0, 41490, "F-1"));
    ASSERT_TRUE(Press(first, ID_EXTDOC_SAVE));
    ASSERT_TRUE(Type(second, 0, 41490, "F-2"));
    ASSERT_TRUE(Press(second, ID_EXTDOC_SAVE));
    // The invoice numbers tell the two records apart: F-1 must sit under 1 and F-2 under 2, so
    // neither save has overwritten the other.
    EXPECT_EQ(Value("DAA_Testa", "NrFattura", "DocId = 1"), "F-1");
    EXPECT_EQ(Value("DAA_Testa", "NrFattura", "DocId = 2"), "F-2");

    // The record is stored directly, without a document, to leave a gap. With 1, 2 and 7 stored
    // the next number is 8: the highest plus one, neither the count plus one nor the first free
    // number.
    for (int id : {7}) {
        excisetables::TDAAElettronico stored;
        stored.DocId = id;
        Store(stored);
    }
    DDAAElettronico* next = Open();
    ASSERT_TRUE(Press(next, ID_EXTDOC_NEW));
    EXPECT_EQ(static_cast<int>(Head(next)->DocId), 8);
}

// Shortage indicator, observed shortage and refused quantity of the body lines by outcome:
// entering edit mode on a stored e-AD, and changing the outcome.
TEST_F(DocumentTest, TheShortageFieldsFollowTheOutcomeOfTheReceipt) {
    // One outcome with the state expected of the fields on entering edit mode. The empty outcome
    // stands for an e-AD with no receipt row at all.
    struct Case {
        const char* outcome;
        bool shortageLocked;  // indicator and observed shortage cleared and locked
        bool refusedLocked;   // refused quantity cleared and locked
    } onEdit[] = {{"", true, true},   {"1", true, true},   {"21", true, true}, {"2", false, true},
                  {"3", false, true}, {"4", false, false}, {"5", false, false}};
    DDAAElettronico* document = Imported(Ie801());
    ASSERT_NE(document, nullptr);
    for (const Case& c : onEdit) {
        SCOPED_TRACE(std::string("outcome \"") + c.outcome + "\" on edit");
        // All three fields are filled on every body line before each outcome. An empty field
        // afterwards therefore proves that it was cleared, and a filled one that an open field
        // keeps its value.
        Rows(
            "UPDATE DAA_Dettaglio SET IndicatoreCalo = 'S', CaloRilevato = 1.5, "
            "QtaRifiutata = 2");
        Rows("DELETE FROM DAA_NotaRicevimento");
        if (*c.outcome)
            Rows(std::string(
                     "INSERT INTO DAA_NotaRicevimento (DocId, EsitoRicezione) VALUES (1, '") +
                 c.outcome + "')");
        // The rows were changed by SQL behind the document, so it has to read the record again
        // before editing; otherwise it would work on the values of the previous pass.
        ASSERT_TRUE(document->BrowseRecord());
        ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
        // Both imported lines are checked, because the rule applies to the whole body and not just
        // to the first line.
        for (int row = 0; row < 2; ++row) {
            const excisetables::TDAADettaglio* line = document->GetDettaglio(row);
            // Comparing with the flag tests both directions: a locked field must be empty, and an
            // open one must still hold its value.
            EXPECT_EQ(line->IndicatoreCalo.IsEmpty(), c.shortageLocked);
            EXPECT_EQ(line->IndicatoreCalo.IsReadOnly(), c.shortageLocked);
            EXPECT_EQ(line->CaloRilevato.IsEmpty(), c.shortageLocked);
            EXPECT_EQ(line->CaloRilevato.IsReadOnly(), c.shortageLocked);
            EXPECT_EQ(line->QtaRifiutata.IsEmpty(), c.refusedLocked);
            EXPECT_EQ(line->QtaRifiutata.IsReadOnly(), c.refusedLocked);
        }
        // Leaves edit mode without saving, so that the next pass can change the rows and press
        // Edit again.
        ASSERT_TRUE(Press(document, ID_EXTDOC_ESCAPE));
    }

    // Changing the outcome: a clean one clears and locks the three fields, any other opens the
    // shortage; the refused quantity stays only under an outcome that refuses.
    Rows("UPDATE DAA_Dettaglio SET IndicatoreCalo = 'S', CaloRilevato = 1.5, QtaRifiutata = 2");
    Rows("DELETE FROM DAA_NotaRicevimento");
    // Outcome 4 is the starting point because it leaves all three fields open and filled, so each
    // later clearing is caused by the change of outcome.
    Rows("INSERT INTO DAA_NotaRicevimento (DocId, EsitoRicezione) VALUES (1, '4')");
    ASSERT_TRUE(document->BrowseRecord());
    ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
    // From 4 to 3 only the refused quantity is cleared and locked; the observed shortage of 1.5
    // stays and can still be edited.
    ASSERT_TRUE(Type(document, exciseforms::IDD_DAA_NOTA_RICEVIMENTO,
                     exciseforms::IDC_DAA_ESITO_RICEZIONE, "3"));
    const excisetables::TDAADettaglio* line = document->GetDettaglio(0);
    EXPECT_TRUE(line->QtaRifiutata.IsReadOnly());
    EXPECT_TRUE(line->QtaRifiutata.IsEmpty());
    EXPECT_FALSE(line->CaloRilevato.IsReadOnly());
    EXPECT_FALSE(line->CaloRilevato.IsEmpty());
    ASSERT_TRUE(Type(document, exciseforms::IDD_DAA_NOTA_RICEVIMENTO,
                     exciseforms::IDC_DAA_ESITO_RICEZIONE, "21"));
    // The three fields are cast to their common base so that one list can hold them and one loop
    // can check them.
    for (const DataObj* field : {static_cast<const DataObj*>(&line->IndicatoreCalo),
                                 static_cast<const DataObj*>(&line->CaloRilevato),
                                 static_cast<const DataObj*>(&line->QtaRifiutata)}) {
        EXPECT_TRUE(field->IsEmpty());
        EXPECT_TRUE(field->IsReadOnly());
    }
    // Only the locks are checked here, since outcome 21 has already emptied the fields: opening
    // them again does not bring the old values back.
    ASSERT_TRUE(Type(document, exciseforms::IDD_DAA_NOTA_RICEVIMENTO,
                     exciseforms::IDC_DAA_ESITO_RICEZIONE, "5"));
    EXPECT_FALSE(line->QtaRifiutata.IsReadOnly());
    EXPECT_FALSE(line->IndicatoreCalo.IsReadOnly());
}

// Each check refuses with its message, in order, and the stored e-AD stays as it was.
TEST_F(DocumentTest, TheSaveChecksRefuseInOrderAndLeaveTheDatabaseUnchanged) {
    using exciseforms::IDD_DAA_DESTINAZIONE;
    using exciseforms::IDD_DAA_NOTA_RICEVIMENTO;
    struct Edit {
        UINT page;
        UINT id;
        const char* text;
    };
    // The cases share one document and run in order. A refused case leaves nothing behind, while a
    // saved one is the starting point of the next: the house number case, for example, begins with
    // outcome 2 already stored.
    struct Case {
        const char* what;
        std::vector<Edit> header;
        // Cells of the first body line: column id and text.
        std::vector<std::pair<UINT, const char*>> line;
        const char* refusal;  // none: saved
    } cases[] = {
        {"outcome 4 with nothing: the indicator first",
         {{IDD_DAA_NOTA_RICEVIMENTO, 41538, "4"}},
         {},
         "L'Indicatore Calo/Eccedenza è obbligatorio in base all'esito della ricezione"},
        {"outcome 3 without indicator",
         {{IDD_DAA_NOTA_RICEVIMENTO, 41538, "3"}},
         {},
         "L'Indicatore Calo/Eccedenza è obbligatorio in base all'esito della ricezione"},
        {"outcome 5 without refused quantity",
         {{IDD_DAA_NOTA_RICEVIMENTO, 41538, "5"}},
         {},
         "La Qta rifiutata/accettata è obbligatoria in base all'esito della ricezione"},
        {"an indicator without observed shortage",
         {{IDD_DAA_NOTA_RICEVIMENTO, 41538, "2"}},
         {{41613, "S"}},
         "La Qta Calo/Eccedenza è obbligatoria in base all'esito della ricezione"},
        {"a delivery address without house number",
         {{IDD_DAA_DESTINAZIONE, 41608, ""}},
         {},
         "Destinazione: Se è compilato l'indirizzo è obbligatorio il Nr.Civico"},
        {"complementary information without language",
         {{IDD_DAA_NOTA_RICEVIMENTO, 41538, "1"}, {IDD_DAA_NOTA_RICEVIMENTO, 41539, "nota"}},
         {},
         "Nota di Ricevimento: Se è compilata l'informazione aggiuntiva è obbligatoria la Lingua"},
        {"outcome 2 without indicator", {{IDD_DAA_NOTA_RICEVIMENTO, 41538, "2"}}, {}, nullptr},
        {"a house number without address", {{IDD_DAA_DESTINAZIONE, 41607, ""}}, {}, nullptr},
        {"outcome 4 complete",
         {{IDD_DAA_NOTA_RICEVIMENTO, 41538, "4"}},
         {{41613, "E"}, {41614, "3"}, {41615, "1"}},
         nullptr},
    };
    DDAAElettronico* document = Imported(Ie801());
    ASSERT_NE(document, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, because the cases that save change the database on purpose.
        const auto before = Snapshot();
        ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
        // The header goes first because the outcome decides which fields of the body line are
        // open. The indicator, for instance, can be typed only once outcome 2 or 4 has unlocked
        // it.
        for (const Edit& e : c.header) ASSERT_TRUE(Type(document, e.page, e.id, e.text)) << e.id;
        CBodyEdit* grid =
            Grid(document, exciseforms::IDD_DAA_DETTAGLIO, exciseforms::IDC_DAA_DETTAGLIO_BODY);
        for (const auto& [column, text] : c.line) ASSERT_TRUE(TypeCell(grid, 0, column, text));
        MessageBoxScript script;
        // The expected message must be registered before the save, which is when it appears.
        if (c.refusal) script.Expect(c.refusal);
        Press(document, ID_EXTDOC_SAVE);
        // Nothing left unused means that the expected refusal really came up.
        EXPECT_TRUE(script.GetUnused().empty());
        if (c.refusal) {
            // A refused save stays in edit mode, so the user can correct the entry; Escape then
            // drops the input before the next case.
            EXPECT_EQ(document->GetFormMode(), CUiDocument::EDIT);
            EXPECT_EQ(Snapshot(), before);
            ASSERT_TRUE(Press(document, ID_EXTDOC_ESCAPE));
        } else {
            EXPECT_EQ(document->GetFormMode(), CUiDocument::BROWSE);
        }
    }
    // The last case was saved, so its outcome 4 and its refused quantity of 1 must be found in the
    // tables.
    EXPECT_EQ(Value("DAA_NotaRicevimento", "EsitoRicezione"), "4");
    EXPECT_EQ(Value("DAA_Dettaglio", "QtaRifiutata", "Progressivo = 1"), "1");
}

// DAU lines follow their position; body lines keep their numbers, which packages point at.
TEST_F(DocumentTest, GridLinesAreRenumberedButBodyLinesKeepTheirNumbers) {
    DDAAElettronico* document = Imported(Ie801());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
    CBodyEdit* dau = Grid(document, exciseforms::IDD_DAA_DAU, exciseforms::IDC_DAA_DAU_BODY);
    ASSERT_NE(dau, nullptr);
    const int third = dau->AddRow();
    // The import brought two DAU lines, at positions 0 and 1, so the added one is at 2.
    ASSERT_EQ(third, 2);
    ASSERT_TRUE(TypeCell(dau, third, 41496, "SAD3"));
    // Removing the middle line moves SAD3 from third to second place, which is why it must be
    // stored with number 2.
    ASSERT_TRUE(dau->DeleteRow(1));
    CBodyEdit* body =
        Grid(document, exciseforms::IDD_DAA_DETTAGLIO, exciseforms::IDC_DAA_DETTAGLIO_BODY);
    // This removes the line numbered 1 and leaves the one numbered 3, so a renumbering would show.
    ASSERT_TRUE(body->DeleteRow(0));
    // The packages of the first line go with it: a line they named could not.
    CBodyEdit* packages =
        Grid(document, exciseforms::IDD_DAA_IMBALLAGGI, exciseforms::IDC_DAA_IMBALLAGGI_BODY);
    ASSERT_NE(packages, nullptr);
    ASSERT_TRUE(packages->DeleteRow(0));
    // Row 0 again, because the rows move up after each deletion.
    ASSERT_TRUE(packages->DeleteRow(0));
    // A new body line takes the highest number plus one; one without product is not stored.
    const int added = body->AddRow();
    ASSERT_TRUE(TypeCell(body, added, exciseforms::IDC_DAA_CPA, "B000"));
    // This row stays without a product, so the save must drop it and store two body lines, not
    // three.
    body->AddRow();
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE));

    const auto daus =
        Rows("SELECT Progressivo, NrDAU FROM DAA_DAUImportazione ORDER BY Progressivo");
    ASSERT_EQ(daus.size(), 2u);
    // Number and code joined in one text: 2 followed by SAD3.
    EXPECT_EQ(Text(daus[1][0]) + Text(daus[1][1]), "2SAD3");
    const auto lines = Rows("SELECT Progressivo FROM DAA_Dettaglio ORDER BY Progressivo");
    ASSERT_EQ(lines.size(), 2u);
    // The remaining line is now the first but keeps its 3, and the added one gets 3 + 1 = 4.
    EXPECT_EQ(Text(lines[0][0]), "3");
    EXPECT_EQ(Text(lines[1][0]), "4");
}

TEST_F(DocumentTest, AnEadIsFoundByItsReferenceCodeOrInvoiceNumberAndReportsItsNumber) {
    DDAAElettronico* document = Imported(Ie801());
    ASSERT_NE(document, nullptr);
    // A second e-AD, so that the search has to choose.
    ASSERT_TRUE(Press(document, ID_EXTDOC_NEW));
    ASSERT_TRUE(Type(document, 0, 41490, "F-99"));
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE));
    ASSERT_EQ(static_cast<int>(document->GetDAA()->DocId), 2);
    CWoormInfo info;
    // The report receives the number of the e-AD currently open, here the second one, as a text
    // parameter.
    EXPECT_TRUE(document->PrepareReport(&info));
    ASSERT_NE(info.GetParamValue("w_DocId"), nullptr);
    EXPECT_EQ(info.GetParamValue("w_DocId")->Str(), "2");

    // The document stands on e-AD 2 at the start and the expected number changes from case to
    // case, so a search that stayed on the current record would fail.
    struct Case {
        UINT control;
        const char* typed;
        int found;  // 0: none
    } cases[] = {{41481, kArc, 1}, {41490, "F-99", 2}, {41490, "F-77", 1}, {41481, "NONE", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(document->EnterFindMode());
        ASSERT_TRUE(Type(document, 0, c.control, c.typed));
        MessageBoxScript script;
        if (!c.found) script.Expect("No record found");
        EXPECT_EQ(document->RunFind(), c.found != 0);
        if (c.found) {
            EXPECT_EQ(static_cast<int>(document->GetDAA()->DocId), c.found);
        } else {
            document->Escape();
        }
    }
}

// Without a window ("BackGround") the e-AD is numbered and saved the same way, and a save
// check that refuses it adds its reason to the message list instead of asking anyone.
TEST_F(DocumentTest, WithoutAWindowRefusalsGoToTheMessageList) {
    auto* document =
        dynamic_cast<DDAAElettronico*>(AfxGetTbCmdManager()->RunDocument(kNamespace, "BackGround"));
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->IsInUnattendedMode());
    EXPECT_EQ(document->GetMasterFrame(), nullptr);
    // Without a window there are no buttons or controls, so the test calls the document directly
    // and assigns its fields.
    ASSERT_TRUE(document->NewRecord());
    EXPECT_EQ(static_cast<int>(Head(document)->DocId), 1);
    document->GetNotaRicevimento()->EsitoRicezione = "3";
    EXPECT_FALSE(document->SaveRecord());
    ASSERT_FALSE(document->GetMessages()->IsEmpty());
    EXPECT_EQ(document->GetMessages()->GetMessages().front().text,
              "L'Indicatore Calo/Eccedenza è obbligatorio in base all'esito della ricezione");
    // The number 1 was only proposed: the refused save has stored no header.
    EXPECT_EQ(Count("DAA_Testa"), 0);
    // The same document can be corrected and saved after a refusal, without starting a new record.
    document->GetNotaRicevimento()->EsitoRicezione = "1";
    EXPECT_TRUE(document->SaveRecord());
    EXPECT_EQ(Value("DAA_NotaRicevimento", "EsitoRicezione"), "1");
}

}  // namespace eadtest
