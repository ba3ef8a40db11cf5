// The e-AD's window: frame, view, pages and grids as the user sees them.
#include "EadFixture.h"
#include "Ie801Messages.h"
#include "qvteleaccise/documents/UIDAAElettronico.h"
#include "tbgenlib/FormatStyleTable.h"

namespace eadtest {

using exciseforms::DDAAElettronico;

// Works the e-AD's window as a user would, by pressing buttons, switching tabs and typing into
// grid cells, and checks what comes back on screen. Tests that need product lines begin with
// Imported, which builds the document from an IE801 message; the others open an empty one. Edits
// require a press of the new or edit button first. The checks read cell texts, colours, formats
// and button states, and turn to the record where the window does not tell enough.
class WindowTest : public EadFixture {};

TEST_F(WindowTest, TheThirteenTabsComeInTheirOrder) {
    DDAAElettronico* document = Open();
    ASSERT_NE(document, nullptr);
    auto* manager = dynamic_cast<CTabManager*>(
        document->GetFirstView()->FindControl(exciseforms::IDC_DAA_TABMANAGER));
    ASSERT_NE(manager, nullptr);
    const std::vector<std::string> expected = {"Nota di Ricevimento",
                                               "Dettaglio",
                                               "Motivi di Insoddisfazione",
                                               "Imballaggi",
                                               "DAU Importazione",
                                               "Spedizione",
                                               "Destinazione",
                                               "Garanzie",
                                               "Trasporto",
                                               "Dettaglio Trasporto",
                                               "Vino",
                                               "Trattamenti",
                                               "Certificati"};
    std::vector<std::string> captions;
    // The caption is read from the active dialog, so each tab has to be activated before its title
    // can be asked for. This also proves that each page can really be shown.
    for (int i = 0; i < manager->GetDialogCount(); ++i) {
        ASSERT_TRUE(manager->Activate(manager->GetDialogId(i)));
        captions.push_back(
            dynamic_cast<exciseforms::CDAATabDialog*>(manager->GetActiveDlg())->GetTitle());
    }
    EXPECT_EQ(captions, expected);
    // Counted after the loop above has shown each tab.
    EXPECT_EQ(document->GetHotLinkCount(), 41);
}

TEST_F(WindowTest, ImportaOnlyForANewEadEsportaOnlyWhenBrowsing) {
    DDAAElettronico* document = Open();
    ASSERT_NE(document, nullptr);
    CTBToolBar* aux = document->GetMasterFrame()->GetAuxToolBar();
    ASSERT_NE(aux, nullptr);
    EXPECT_EQ(aux->GetButton(exciseforms::ID_DAA_IMPORTA)->image, "IMGSET_IMPORT");
    EXPECT_EQ(aux->GetButton(exciseforms::ID_DAA_ESPORTA)->image, "IMGSET_IMPORT2");
    // Reads both buttons at the moment of the call, import first and export second, so the same
    // lambda serves before and after a press.
    const auto state = [&] {
        return std::pair{aux->IsButtonEnabled(exciseforms::ID_DAA_IMPORTA),
                         aux->IsButtonEnabled(exciseforms::ID_DAA_ESPORTA)};
    };
    // The two buttons exclude each other: browsing gives (false, true) and a new document gives
    // (true, false).
    EXPECT_EQ(state(), std::pair(false, true));
    ASSERT_TRUE(Press(document, ID_EXTDOC_NEW));
    EXPECT_EQ(state(), std::pair(true, false));
    // Back to browsing, where the import button is disabled again, as the next press needs.
    ASSERT_TRUE(Press(document, ID_EXTDOC_ESCAPE));
    // A press of a disabled button runs nothing: no file dialog is asked.
    MessageBoxScript script;
    EXPECT_FALSE(Press(document, exciseforms::ID_DAA_IMPORTA));
    EXPECT_TRUE(script.GetShown().empty());
}

TEST_F(WindowTest, DescriptionsOfCodesAreFilledAfterAReadAndEmptyForACodeNotFound) {
    // Has to be in the list before the import, so that the code "W200" of the second product is
    // known when the document is stored.
    Rows("INSERT INTO DAA_T012 (CPA, Descrizione) VALUES ('W200', 'Vino')");
    DDAAElettronico* document = Imported(Ie801({.secondProduct = "W200"}));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
    CBodyEdit* operations =
        Grid(document, exciseforms::IDD_DAA_TRATTAMENTI, exciseforms::IDC_DAA_TRATTAMENTI_BODY);
    const int row = operations->AddRow();
    ASSERT_TRUE(TypeCell(operations, row, 41631, "1"));
    ASSERT_TRUE(TypeCell(operations, row, exciseforms::IDC_DAA_TRATTAMENTO, "1"));
    // The description appears as soon as the code is typed, before any save.
    EXPECT_EQ(operations->GetCellText(row, 41629), "Acidificazione");
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE));
    // Being back in browse mode shows that the save went through; a refusal would leave its
    // messages for the output.
    ASSERT_EQ(document->GetFormMode(), CUiDocument::BROWSE) << document->GetMessages()->ToString();

    // The company's list has dropped the second product since (its rows are loaded by hand).
    Rows("DELETE FROM DAA_T012 WHERE CPA = 'W200'");
    // Reads the document anew, so the descriptions are looked up again in the changed list and not
    // kept from the import.
    ASSERT_TRUE(document->BrowseRecord());
    EXPECT_EQ(document->GetDettaglio(0)->l_Descrizione.GetString(), "Birra");
    // Not the description the lookup held before, nor the one the list held.
    EXPECT_EQ(document->GetDettaglio(1)->l_Descrizione.GetString(), "");
    ASSERT_NE(document->GetTrattamenti(0), nullptr);
    // A row added by hand gets its description on reading just as the imported lines do.
    EXPECT_EQ(document->GetTrattamenti(0)->l_Descrizione.GetString(), "Acidificazione");
}

TEST_F(WindowTest, ALineWithAShortageIndicatorIsPaintedBlackOnRed) {
    DDAAElettronico* document = Imported(Ie801());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
    ASSERT_TRUE(Type(document, exciseforms::IDD_DAA_NOTA_RICEVIMENTO,
                     exciseforms::IDC_DAA_ESITO_RICEZIONE, "3"));
    CBodyEdit* body =
        Grid(document, exciseforms::IDD_DAA_DETTAGLIO, exciseforms::IDC_DAA_DETTAGLIO_BODY);
    // The start value 1 is neither black (0) nor this red (255), so the two comparisons below
    // prove that the call filled in both colours.
    COLORREF text = 1, background = 1;
    EXPECT_FALSE(body->GetCellColors(0, exciseforms::IDC_DAA_CPA, text, background));
    ASSERT_TRUE(TypeCell(body, 0, 41613, "S"));
    ASSERT_TRUE(body->GetCellColors(0, exciseforms::IDC_DAA_CPA, text, background));
    EXPECT_EQ(text, RGB(0, 0, 0));
    EXPECT_EQ(background, RGB(255, 0, 0));
    // The colour belongs to the line with the indicator; the second line stays plain.
    EXPECT_FALSE(body->GetCellColors(1, exciseforms::IDC_DAA_CPA, text, background));
    // Emptying the indicator must take the colours away again, so they follow the current value
    // and not the fact that it was once set.
    ASSERT_TRUE(TypeCell(body, 0, 41613, ""));
    EXPECT_FALSE(body->GetCellColors(0, exciseforms::IDC_DAA_CPA, text, background));

    // The quantity, the shortage and the refused quantity show the module's double format.
    const int format = AfxGetFormatStyleTable()->GetFormatIdx("CalicoreDoubleFmt");
    // An index of -1 would equal what a column without a format reports, and the loop below could
    // pass without a format being set.
    ASSERT_GE(format, 0);
    for (UINT id : {41507u, 41614u, 41615u})
        EXPECT_EQ(body->GetColumn(id)->GetParsedCtrl()->GetFormatter(), format) << id;
    // These columns carry no format of their own, which shows that the format was given to chosen
    // columns and not to the whole grid.
    for (UINT id : {41508u, 41510u})
        EXPECT_EQ(body->GetColumn(id)->GetParsedCtrl()->GetFormatter(), -1) << id;
}

TEST_F(WindowTest, AReasonThatTakesNoInformationClearsAndLocksIt) {
    DDAAElettronico* document = Imported(Ie801());
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
    CBodyEdit* reasons =
        Grid(document, exciseforms::IDD_DAA_MOTIVI, exciseforms::IDC_DAA_MOTIVI_BODY);
    const int row = reasons->AddRow();
    // Both cells are filled before a reason is chosen; otherwise the clearing would have nothing
    // to clear.
    ASSERT_TRUE(TypeCell(reasons, row, 41534, "arrivato aperto"));
    ASSERT_TRUE(TypeCell(reasons, row, 41535, "it"));
    ASSERT_TRUE(TypeCell(reasons, row, exciseforms::IDC_DAA_CODICE_MOTIVO, "2"));
    EXPECT_EQ(reasons->GetCellText(row, 41627), "Motivo 2");
    EXPECT_EQ(reasons->GetCellText(row, 41534), "");
    EXPECT_EQ(reasons->GetCellText(row, 41535), "");
    // Emptying the cells is not enough: they must also refuse input while this reason stands.
    EXPECT_FALSE(reasons->IsCellEditable(row, *reasons->GetColumn(41534)));
    EXPECT_FALSE(reasons->IsCellEditable(row, *reasons->GetColumn(41535)));
    // Another reason opens the two cells again, but the text cleared by reason 2 is not brought
    // back.
    ASSERT_TRUE(TypeCell(reasons, row, exciseforms::IDC_DAA_CODICE_MOTIVO, "3"));
    EXPECT_TRUE(reasons->IsCellEditable(row, *reasons->GetColumn(41534)));
    EXPECT_TRUE(reasons->IsCellEditable(row, *reasons->GetColumn(41535)));
    EXPECT_EQ(reasons->GetCellText(row, 41534), "");
    // A code that is not in its list is refused.
    EXPECT_FALSE(TypeCell(reasons, row, exciseforms::IDC_DAA_CODICE_MOTIVO, "99"));
}

TEST_F(WindowTest, TheSequenceNumberTakesAtMostTwoCharacters) {
    DDAAElettronico* document = Open();
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Press(document, ID_EXTDOC_NEW));
    // Three characters are refused as a whole and not cut to the first two.
    EXPECT_FALSE(Type(document, 0, exciseforms::IDC_DAA_PROGRESSIVO, "123"));
    EXPECT_TRUE(Type(document, 0, exciseforms::IDC_DAA_PROGRESSIVO, "12"));
    // Read from the record, to show that the accepted text went past the control.
    EXPECT_EQ(document->GetDAA()->NumeroProgressivo.GetString(), "12");
}

}  // namespace eadtest
