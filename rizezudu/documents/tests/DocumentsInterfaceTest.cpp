// The library's registration and the forms of its five documents.
#include <gmock/gmock.h>

#include "LendFormsFixture.h"
#include "erp/core/CHostMasterFrame.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/ADMFrame.h"
#include "tbgenlib/ADMView.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbges/CBaseApp.h"

namespace lendtests {

using namespace lendforms;

// Compares what the library registers and shows with tables written out in the tests. The first
// test looks up the templates of each document, then compares the complete list registered under
// the library's namespace, and finally starts two documents by their shorter names. The second
// opens each form and goes from header controls to tabs to grids, activating the tabs before it
// looks for the grids. The tables hold control ids as bare numbers, so a constant renumbered in
// the ids header shows up as a failure instead of changing both sides at once.
class DocumentsInterfaceTest : public LendFormsFixture {};

TEST_F(DocumentsInterfaceTest, TenTemplatesTwoForEachDocumentInOrder) {
    // One row per document. The class names are strings, so the test can check the classes without
    // including their headers. The last field names the document's second template, the one
    // without a window of its own.
    struct Registered {
        const char* name;
        const char* documentClass;
        const char* viewClass;
        const char* windowless;
    };
    // The order of the rows counts: the expected list is built from it and compared position by
    // position with the order of registration.
    const Registered documents[] = {
        {"RizezuduDefault", "DRizezuduDefault", "CRizezuduDefaultView", "Unattended"},
        {"TecniciRizezudu", "DTecniciRizezudu", "CTecniciRizezuduView", "Unattended"},
        {"InterventiRizezudu", "DInterventiRizezudu", "CInterventiRizezuduView", "Unattended"},
        {"ImpiantiSede", "DImpiantiSede", "CImpiantiSedeView", "BackGround"},
        {"Contratti", "DContratti", "CContrattiView", "BackGround"},
    };
    // The expected list grows with the table, the registered one is read from the application.
    // Comparing the two vectors catches a missing template, an extra one and a changed order
    // alike.
    std::vector<std::string> expected, registered;
    for (const Registered& doc : documents) {
        SCOPED_TRACE(doc.name);
        const std::string ns = std::string("Document.Calicore.Rizezudu.Documents.") + doc.name;
        const CDocTemplate* window = AfxGetBaseApp()->FindTemplate(ns, "Default");
        // Fatal, because the template is dereferenced in the lines that follow.
        ASSERT_NE(window, nullptr);
        EXPECT_STREQ(window->GetDocumentClass()->m_lpszClassName, doc.documentClass);
        EXPECT_STREQ(window->GetViewClass()->m_lpszClassName, doc.viewClass);
        // RUNTIME_CLASS yields the address of the class's static descriptor, so comparing pointers
        // asks for exactly this class; a class derived from it would fail.
        EXPECT_EQ(window->GetFrameClass(), RUNTIME_CLASS(erp::CHostMasterFrame));
        const CDocTemplate* windowless = AfxGetBaseApp()->FindTemplate(ns, doc.windowless);
        ASSERT_NE(windowless, nullptr);
        // The second template shares the frame and view classes ADMFrame and ADMView whatever the
        // document, while the first has a view class for each document.
        EXPECT_EQ(windowless->GetFrameClass(), RUNTIME_CLASS(ADMFrame));
        EXPECT_EQ(windowless->GetViewClass(), RUNTIME_CLASS(ADMView));
        // Both templates of a document must take their resources from the same module.
        EXPECT_EQ(windowless->GetResourceModule(), window->GetResourceModule());
        // A document has one of the two names and must not have the other. For Contratti,
        // registered with BackGround, the lookup of Unattended has to give null.
        const char* other =
            std::string(doc.windowless) == "BackGround" ? "Unattended" : "BackGround";
        EXPECT_EQ(AfxGetBaseApp()->FindTemplate(ns, other), nullptr) << "no " << other;
        // The windowed template comes before the windowless one, so five documents make ten
        // entries in pairs.
        expected.push_back(ns + "/Default");
        expected.push_back(ns + "/" + doc.windowless);
    }
    // The application's list may hold templates of other libraries too; the namespace prefix keeps
    // them out of the comparison.
    for (const auto& t : AfxGetBaseApp()->GetTemplates())
        if (t->GetNamespace().ToString().starts_with("Document.Calicore.Rizezudu.Documents."))
            registered.push_back(t->GetNamespace().ToString() + "/" + t->GetTemplateName());
    EXPECT_EQ(registered, expected);
    // Callers start the documents by the names other libraries use.
    for (const char* ns :
         {"Calicore.Rizezudu.Documents.ImpiantiSede", "Calicore.Rizezudu.Documents.Contratti"})
        EXPECT_NE(AfxGetTbCmdManager()->RunDocument(ns, "BackGround"), nullptr) << ns;
}

// A header control that the form must have. The class is compared by its exact runtime name, so a
// derived control class would not pass. The last field says whether a lookup is attached, not
// which one.
struct ControlLink {
    UINT id;
    const char* controlClass;
    bool lookup;
};
// A grid and its columns from left to right. Each tuple holds the column's name, its title, its
// control id and its control class. Name and title can differ, as with IdNumber shown under the
// title Matricola.
struct GridLayout {
    UINT id;
    std::vector<std::tuple<const char*, const char*, UINT, const char*>> columns;
};
// What one form must contain. A tabber of 0 means that the form has none, and the tab checks are
// then skipped; an empty grid list likewise leaves the grid loop with nothing to do.
struct Form {
    const char* document;
    UINT tabber;
    std::vector<UINT> tabs;
    std::vector<ControlLink> header;
    std::vector<GridLayout> grids;
};

TEST_F(DocumentsInterfaceTest, EachFormLinksItsControlsColumnsAndLookups) {
    // Order matters for the tabs and for the columns, which are compared by position. The header
    // controls are found by id, so their order here is free, and a control missing from this list
    // goes unnoticed.
    const Form forms[] = {
        {"RizezuduDefault",
         0,
         {},
         {{41778, "CStrCombo", true},
          {41776, "CStrStatic", false},
          {41779, "CStrCombo", true},
          {41777, "CStrStatic", false},
          {41781, "CStrCombo", true},
          {41775, "CStrStatic", false},
          {41784, "CStrCombo", true},
          {41774, "CStrStatic", false},
          {41782, "CStrCombo", true},
          {41773, "CStrStatic", false},
          {41780, "CStrEdit", false},
          {41783, "CBoolButton", false}},
         {}},
        {"Contratti",
         41792,
         {28211},
         {{41786, "CStrEdit", false},
          {41787, "CDateEdit", false},
          {41790, "CDateEdit", false},
          {41802, "CBoolButton", false},
          {41791, "CDateEdit", false},
          {41803, "CBoolButton", false},
          {41788, "CStrEdit", true},
          {41785, "CStrStatic", false},
          {41789, "CStrEdit", true},
          {41794, "CDateEdit", false},
          {41795, "CMoneyEdit", false},
          {41804, "CStrEdit", false}},
         {{41793,
           {{"Riga", "Riga", 41796, "CIntEdit"},
            {"Articolo", "Articolo", 41797, "CStrEdit"},
            {"Descrizione", "Descrizione", 41798, "CStrEdit"},
            {"UnMis", "UnMis", 41801, "CUnitaMisuraContrattiComboBox"},
            {"Quantita", "Quantita", 41799, "CQuantityEdit"},
            {"IdNumber", "Matricola", 41800, "CStrEdit"},
            {"Val.Unitario", "Val.Unitario", 41805, "CNAMoneyEdit"},
            {"Imponibile", "Imponibile", 41806, "CMoneyEdit"},
            {"Data Restituzione", "Data Restituzione", 41807, "CDateEdit"}}}}},
        {"ImpiantiSede",
         41811,
         {28213, 28214, 28220, 28215},
         {{41808, "CStrEdit", true},
          {41809, "CStrEdit", true},
          {41810, "CStrEdit", false},
          {41813, "CStrStatic", false},
          {41812, "CStrStatic", false}},
         {{41814,
           {{"Azione", "Azione", 41817, "CEnumCombo"},
            {"Articolo", "Articolo", 41815, "CItemsSubstituteComboBox"},
            {"DescriArticolo", "Descrizione", 41830, "CStrEdit"},
            {"IdNumber", "Matricola", 41831, "CStrEdit"},
            {"Quantità", "Quantità", 41829, "CQuantityEdit"},
            {"Data", "Data", 41816, "CDateEdit"},
            {"EntryNotes", "Riferimento", 41818, "CStrEdit"},
            {"Chiusa", "Chiusa", 41819, "CBoolButton"},
            {"Note", "Note", 41855, "CStrEdit"},
            {"Rif.vendita", "Rif.vendita", 41863, "CStrStatic"}}},
          {41820,
           {{"Item", "Articolo", 41821, "CStrEdit"},
            {"Description", "Descrizione", 41822, "CStrEdit"},
            {"Intervention", "Intervento", 41828, "CStrEdit"},
            {"DescriIntervention", "DescriIntervento", 41836, "CStrEdit"},
            {"Technician", "Tecnico", 41824, "CStrEdit"},
            {"DescriTechnician", "DescriTecnico", 41851, "CStrEdit"},
            {"InterventionDate", "Data Programmata", 41827, "CDateEdit"},
            {"StartingHour", "Da ora", 41826, "CElapsedTimeEdit"},
            {"EndingHour", "A ora", 41825, "CElapsedTimeEdit"},
            {"IdNumber", "Matricola", 41823, "CStrEdit"},
            {"IsExecuted", "Eseguito", 41852, "CBoolButton"},
            {"ExeDate", "Data esecuzione", 41865, "CDateEdit"},
            {"IsExpired", "Scaduto", 41856, "CBoolButton"},
            {"IsCancelled", "Annullato", 41853, "CBoolButton"},
            {"Straordinario", "Straordinario", 41864, "CBoolButton"},
            {"Notes", "Note", 41854, "CStrEdit"},
            {"InterventionId", "Inter.Id", 41866, "CLongEdit"}}},
          {41858,
           {{"Riga", "Riga", 41859, "CIntEdit"},
            {"DaGiorno", "Dal Giorno", 41860, "CDateEdit"},
            {"AGiorno", "Al Giorno", 41861, "CDateEdit"},
            {"Note", "Note", 41862, "CStrEdit"}}},
          {41835,
           {{"Articolo", "Articolo", 41838, "CStrEdit"},
            {"Descrizione", "Descrizione", 41839, "CStrEdit"},
            {"IdNumber", "Matricola", 41832, "CStrEdit"},
            {"Data Cessazione", "Data Cessazione", 41857, "CDateEdit"},
            {"Prodotto1", "Prodotto1", 41833, "CStrEdit"},
            {"Prodotto2", "Prodotto2", 41840, "CStrEdit"},
            {"Prodotto3", "Prodotto3", 41841, "CStrEdit"},
            {"Prodotto4", "Prodotto4", 41842, "CStrEdit"},
            {"Prodotto5", "Prodotto5", 41843, "CStrEdit"},
            {"Prodotto6", "Prodotto6", 41844, "CStrEdit"},
            {"Prodotto7", "Prodotto7", 41845, "CStrEdit"},
            {"Prodotto8", "Prodotto8", 41846, "CStrEdit"},
            {"Prodotto9", "Prodotto9", 41847, "CStrEdit"},
            {"Prodotto10", "Prodotto10", 41848, "CStrEdit"},
            {"Prodotto11", "Prodotto11", 41849, "CStrEdit"},
            {"Prodotto12", "Prodotto12", 41850, "CStrEdit"},
            {"Data Installazione", "Data Installazione", 41834, "CDateEdit"},
            {"Sanitazione", "Sanitazione", 41837, "CBoolEdit"}}}}},
        {"InterventiRizezudu",
         0,
         {},
         {{41867, "CStrEdit", false},
          {41868, "CStrEdit", false},
          {41869, "CStrEdit", true},
          {41870, "CStrStatic", false}},
         {}},
        {"TecniciRizezudu",
         41883,
         {28223},
         {{41871, "CStrEdit", false},
          {41872, "CStrEdit", false},
          {41874, "CStrEdit", false},
          {41875, "CStrEdit", false},
          {41876, "CStrEdit", false},
          {41877, "CStrEdit", false},
          {41878, "CStrEdit", false},
          {41879, "CStrEdit", false},
          {41880, "CStrEdit", false},
          {41882, "CStrEdit", false},
          {41873, "CStrEdit", false}},
         {{41884,
           {{"Inizio Validità", "Inizio Validità", 41885, "CDateEdit"},
            {"Fine Validità", "Fine Validità", 41886, "CDateEdit"},
            {"OrdinaryCost", "Costo Ordinario", 41887, "CMoneyEdit"},
            {"StraordinaryCost", "Costo Straordinario", 41888, "CMoneyEdit"}}}}},
    };
    for (const Form& form : forms) {
        SCOPED_TRACE(form.document);
        // The common base class is enough here, since the checks go through the view and need
        // nothing from the particular document.
        auto* document = Open<CAbstractFormDoc>(form.document);
        ASSERT_NE(document, nullptr);
        CAbstractFormView* view = document->GetFirstView();
        for (const ControlLink& link : form.header) {
            SCOPED_TRACE(link.id);
            // The cast gives null for an id that isn't on the form and also for a control that is
            // no CParsedCtrl. The ASSERT stops the test in both cases before the pointer is used.
            auto* control = dynamic_cast<CParsedCtrl*>(view->GetDlgItem(link.id));
            ASSERT_NE(control, nullptr);
            EXPECT_STREQ(control->GetRuntimeClass()->m_lpszClassName, link.controlClass);
            // Checked in both directions: a lookup on a control listed with false fails just as a
            // missing one does.
            EXPECT_EQ(control->GetHotLink() != nullptr, link.lookup);
        }
        if (form.tabber) {
            auto* tabber = dynamic_cast<CTabManager*>(view->GetDlgItem(form.tabber));
            ASSERT_NE(tabber, nullptr);
            std::vector<UINT> tabs;
            for (int i = 0; i < tabber->GetDialogCount(); ++i)
                tabs.push_back(tabber->GetDialogId(i));
            // The whole list is compared, so an added, dropped or reordered tab fails.
            // ImpiantiSede, for one, has 28220 before 28215.
            EXPECT_EQ(tabs, form.tabs);
            // Every tab is activated once before the grids are looked up below. EXPECT lets the
            // loop go on, so that one refusing tab doesn't hide the others.
            for (UINT tab : tabs) EXPECT_TRUE(tabber->Activate(tab));
        }
        for (const GridLayout& layout : form.grids) {
            SCOPED_TRACE(layout.id);
            // The grids sit on the tab dialogs, not directly on the view. GetDlgItem, used for the
            // header, finds direct children only, hence FindControl here.
            auto* grid = dynamic_cast<CBodyEdit*>(view->FindControl(layout.id));
            ASSERT_NE(grid, nullptr);
            // Fatal because the loop below indexes the form's columns by the table's length; with
            // fewer columns it would read past the end.
            ASSERT_EQ(grid->GetColumns().size(), layout.columns.size());
            for (size_t i = 0; i < layout.columns.size(); ++i) {
                const auto& [name, caption, id, controlClass] = layout.columns[i];
                // Taken by position, not by id, so two swapped columns fail even if both are
                // otherwise right.
                const ColumnInfo& column = *grid->GetColumns()[i];
                EXPECT_EQ(column.GetName(), name);
                EXPECT_EQ(column.GetTitle(), caption);
                EXPECT_EQ(column.GetCtrlID(), id);
                EXPECT_STREQ(column.GetParsedCtrl()->GetRuntimeClass()->m_lpszClassName,
                             controlClass);
            }
        }
    }
    // The few details beyond names and classes.
    auto* plants = Open<CAbstractFormDoc>("ImpiantiSede");
    // The interventions grid lies on this tab, so the tab is activated before the grid is looked
    // up.
    ASSERT_TRUE(plants->TabDialogActivate(IDC_IMPIANTI_TABBER, IDD_INTERVENTI_SEDE));
    auto* interventions =
        dynamic_cast<CBodyEdit*>(plants->GetFirstView()->FindControl(IDC_INTERVENTI));
    EXPECT_EQ(interventions->GetColumn(IDC_INT_INTERVENTION_ID)->GetStatus(), 3);
    // The column tuples above have no field for a lookup, so the technician's is checked on its
    // own.
    EXPECT_NE(interventions->GetColumn(IDC_INT_TECHNICIAN)->GetParsedCtrl()->GetHotLink(), nullptr);
    // The notes cell has a size of its own, also outside what the table above can express.
    EXPECT_EQ(interventions->GetColumn(IDC_INT_NOTES)->GetCtrlWidth(), 32);
    EXPECT_EQ(interventions->GetColumn(IDC_INT_NOTES)->GetCtrlHeight(), 4);
}

}  // namespace lendtests
