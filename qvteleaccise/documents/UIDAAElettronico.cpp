/*
 * Builds the window of the e-AD: a frame with import and export buttons, a view with the header
 * fields, and a tab manager whose pages hold either plain fields or one grid. Each part finds the
 * document through its form and takes records and lookups from it, so nothing is linked when there
 * is no such document. Shared helpers turn tables of ids, columns and control classes into links
 * and grid columns. Change handlers on a few controls call back into the document, which derives
 * the dependent data.
 */
#include "qvteleaccise/documents/UIDAAElettronico.h"

#include <initializer_list>

#include "qvserver/components/CalicoreFormats.h"
#include "qvteleaccise/documents/DDAAElettronico.h"
#include "qvteleaccise/documents/ExciseFormsIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTaskBuilderToolBar.h"
#include "tbgenlib/FormatStyleTable.h"
#include "tbgenlib/HostImageSets.h"
#include "tbgenlib/ParsedControls.h"
#include "tboledb/SqlRecord.h"

namespace exciseforms {

using namespace excisetables;
using L = DDAAElettronico::Lingua;

namespace {
// A control with a lookup has button id 0, any other 0xFFFF.
constexpr UINT kLookupButton = 0;
// Also passed for the description texts beside the lookups: they show a lookup's result but have
// no lookup of their own.
constexpr UINT kNoButton = 0xFFFF;
// Grid column styles: a lookup column, any other.
constexpr int kLookupColumn = 259;
constexpr int kPlainColumn = 0;

// One row of a page's link table. `lookup` defaults to null, so a row with three values describes
// a control without a lookup.
struct FieldLink {
    UINT id;
    // Has to point into the record passed to LinkFields, because the column's name is asked of
    // that record.
    DataObj* column;
    const CRuntimeClass* control;
    HotKeyLinkObj* lookup = nullptr;
};

// Each control on a stored column, named table "_" column.
void LinkFields(CParsedForm& form, SqlRecord* record, std::initializer_list<FieldLink> fields) {
    // For a table "T" and a column "C" the link is named "T_C". The same `lookup` pointer decides
    // the button id, so a row cannot carry a lookup and the no-button id together. Links are added
    // in the order of the list.
    for (const FieldLink& f : fields)
        form.AddLink(f.id, record->GetTableName() + "_" + record->GetColumnName(f.column), record,
                     f.column, f.control, f.lookup, f.lookup ? kLookupButton : kNoButton);
}

// One row of a grid's column table. The lookup, width and height have defaults; a column that sets
// a size but has no lookup must write nullptr in the lookup's place, because the values are
// positional.
struct GridColumn {
    const char* name;
    const char* title;
    // A field of the grid's prototype record, not of a particular row.
    DataObj* column;
    UINT id;
    // The class of the control that shows and edits the column's cells.
    const CRuntimeClass* control;
    HotKeyLinkObj* lookup = nullptr;
    // Zero leaves the column's size alone; the height is read only when a width is given.
    int width = 0;
    int height = 0;
};

// The columns in screen order; titles through the window's source strings.
void AddColumns(CBodyEdit& grid, std::initializer_list<GridColumn> columns, int doubleFormat = -1,
                std::initializer_list<UINT> formatted = {}) {
    // The `lookup` pointer decides both the column style and the button id, 259 with 0 or 0 with
    // 0xFFFF, so the two cannot disagree. The order of the list is the order in which the columns
    // are added.
    for (const GridColumn& c : columns) {
        ColumnInfo* info =
            grid.AddColumn(c.name, _TB(c.title), c.lookup ? kLookupColumn : kPlainColumn, c.id,
                           c.column, c.control, c.lookup, c.lookup ? kLookupButton : kNoButton);
        // Without a column description there is nothing to size or format, so the loop goes on
        // with the next column.
        if (!info) continue;
        if (c.width) info->SetCtrlSize(c.width, c.height, 0);
        // The format is attached to the columns whose id is listed and only when its index is not
        // negative. With the list {41507, 41614, 41615}, column 41507 gets it and 41508 does not.
        // With the defaults, -1 and an empty list, no column is touched.
        for (UINT id : formatted)
            if (id == c.id && doubleFormat >= 0)
                info->GetParsedCtrl()->AttachFormatter(doubleFormat);
    }
}

// Shared by the view, the pages and the grids. It gives null both for a missing form and for a
// form over another kind of document, so one test in the caller covers the two cases.
DDAAElettronico* DocumentOf(CParsedForm* form) {
    return form ? dynamic_cast<DDAAElettronico*>(form->GetUiDocument()) : nullptr;
}
}  // namespace

// Frame.

IMPLEMENT_DYNCREATE(CDAAElettronicoFrame, CMasterFrame)

bool CDAAElettronicoFrame::CreateAuxToolBar() {
    // The tool bar is expected to be created once per frame; the assertion catches a second call
    // before the first bar would be replaced.
    TB_ASSERT(m_pAuxToolBar == 0, "CDAAElettronicoFrame::CreateAuxToolBar");
    auto toolBar = std::make_unique<CTaskBuilderToolBar>(this);
    // The bar is still owned by the local pointer here, so a failure destroys it and leaves the
    // member empty.
    if (!toolBar->CreateEmptyTabbedToolbar(kAuxToolBarStyle)) return false;
    // The ids are those the document's command map uses; the frame itself handles neither command.
    toolBar->AddButton(ID_DAA_IMPORTA, IMGSET_IMPORT, _TB("Importa"));
    toolBar->AddButton(ID_DAA_ESPORTA, IMGSET_IMPORT2, _TB("Esporta"));
    toolBar->AddSeparator();
    // Ownership passes to the frame only once the buttons are in place, so the member never holds
    // a half-built bar.
    m_pAuxToolBar = std::move(toolBar);
    return true;
}

// View.

IMPLEMENT_DYNCREATE(CDAAElettronicoView, CMasterFormView)

CDAAElettronicoView::CDAAElettronicoView()
    : CMasterFormView("DAAElettronico", IDD_DAA_ELETTRONICO) {}

// Null when the view is not attached to an e-AD document.
DDAAElettronico* CDAAElettronicoView::GetDocument() {
    return DocumentOf(this);
}

// Null without a document, so a caller that has tested this record has in effect tested the
// document as well.
TDAAElettronico* CDAAElettronicoView::GetDAA() {
    DDAAElettronico* document = GetDocument();
    return document ? document->GetDAA() : nullptr;
}

// Links the header fields in several runs. The texts that describe a code are added between them,
// right after the run that holds the code's combo, and the tab manager goes in before the file
// name.
void CDAAElettronicoView::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    TDAAElettronico* daa = GetDAA();
    if (!d || !daa) return;
    // For texts that belong to a lookup and not to the header record: the record argument is null
    // and the link's name is given by hand instead of being derived from table and column.
    const auto description = [this](UINT id, const char* name, DataObj& text) {
        AddLink(id, name, nullptr, &text, RUNTIME_CLASS(CStrStatic), nullptr, kNoButton);
    };
    LinkFields(
        *this, daa,
        {{41481, &daa->ARC, RUNTIME_CLASS(CStrEdit)},
         {53369, &daa->NrDraftDAA, RUNTIME_CLASS(CStrEdit)},
         {41482, &daa->TipoDestinazione, RUNTIME_CLASS(CStrCombo), d->GetHKLDestinazione()}});
    // The text is bound to the lookup's own record, so it shows what the lookup found for the code
    // and is not stored in the header. The organisation and the dispatch origin below work the
    // same way.
    description(41620, "Destinazione", d->GetHKLDestinazione()->GetRecord()->Descrizione);
    LinkFields(*this, daa,
               {{41616, &daa->TipoDurata, RUNTIME_CLASS(CStrCombo), d->GetHKLDurata()},
                {41617, &daa->Durata, RUNTIME_CLASS(CIntEdit)},
                {41489, &daa->ResponsabileTrasporto, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLOrganizzazione()}});
    description(41621, "Organizzazione", d->GetHKLOrganizzazione()->GetRecord()->Descrizione);
    LinkFields(*this, daa,
               {{41484, &daa->DataOraConvalidaDAA, RUNTIME_CLASS(CDateEdit)},
                {IDC_DAA_PROGRESSIVO, &daa->NumeroProgressivo, RUNTIME_CLASS(CStrEdit)}});
    // The control can be fetched only after the run above has linked it. A missing control, or one
    // that is not a CParsedCtrl, gives null and the limit is skipped. The limit allows 2
    // characters.
    if (auto* progressivo = dynamic_cast<CParsedCtrl*>(GetDlgItem(IDC_DAA_PROGRESSIVO)))
        progressivo->SetCtrlMaxLen(2, 1);
    LinkFields(
        *this, daa,
        {{41486, &daa->DataOraAggiornamento, RUNTIME_CLASS(CDateEdit)},
         {41487, &daa->FlagDifferita, RUNTIME_CLASS(CBoolButton)},
         {41488, &daa->NrRiferimentoLocale, RUNTIME_CLASS(CStrEdit)},
         {41490, &daa->NrFattura, RUNTIME_CLASS(CStrEdit)},
         {41494, &daa->DataFattura, RUNTIME_CLASS(CDateEdit)},
         {41493, &daa->TipoSpeditore, RUNTIME_CLASS(CStrCombo), d->GetHKLOrigineSpedizione()}});
    description(41622, "OrigineSpedizione", d->GetHKLOrigineSpedizione()->GetRecord()->Descrizione);
    // The time of dispatch is a separate column from its date, edited as a long integer and not
    // through a date control.
    LinkFields(*this, daa,
               {{41495, &daa->DataSpedizione, RUNTIME_CLASS(CDateEdit)},
                {41491, &daa->OraSpedizione, RUNTIME_CLASS(CLongEdit)},
                {41492, &daa->AutoritaCompetente, RUNTIME_CLASS(CStrEdit)}});
    // The pages are not listed here: the tab manager adds them in its own Customize().
    AddTabManager(IDC_DAA_TABMANAGER, RUNTIME_CLASS(CDAAElettronicoTabManager),
                  "DAAElettronicoTabManager");
    LinkFields(*this, daa, {{41618, &daa->NomeFile, RUNTIME_CLASS(CStrEdit)}});
}

// Tab manager: the pages in tab order.

IMPLEMENT_DYNCREATE(CDAAElettronicoTabManager, CTabManager)

void CDAAElettronicoTabManager::Customize() {
    // The order of these calls is the tab order and differs from that of the dialog ids. Each
    // class is paired with the same dialog id as in its constructor further down; when a page is
    // added or its dialog changes, both places have to agree.
    AddDialog(RUNTIME_CLASS(CNotaRicevimentoTabDlg), IDD_DAA_NOTA_RICEVIMENTO, -1);
    AddDialog(RUNTIME_CLASS(CDettaglioTabDlg), IDD_DAA_DETTAGLIO, -1);
    AddDialog(RUNTIME_CLASS(CMotiviInsoddisfazioneTabDlg), IDD_DAA_MOTIVI, -1);
    AddDialog(RUNTIME_CLASS(CImballaggiTabDlg), IDD_DAA_IMBALLAGGI, -1);
    AddDialog(RUNTIME_CLASS(CDAUImportazioneTabDlg), IDD_DAA_DAU, -1);
    AddDialog(RUNTIME_CLASS(CSpedizioneTabDlg), IDD_DAA_SPEDIZIONE, -1);
    AddDialog(RUNTIME_CLASS(CDestinazioneTabDlg), IDD_DAA_DESTINAZIONE, -1);
    AddDialog(RUNTIME_CLASS(CGaranzieTabDlg), IDD_DAA_GARANZIE, -1);
    AddDialog(RUNTIME_CLASS(CTrasportoTabDlg), IDD_DAA_TRASPORTO, -1);
    AddDialog(RUNTIME_CLASS(CTrasportoDettaglioTabDlg), IDD_DAA_TRASPORTO_DETTAGLIO, -1);
    AddDialog(RUNTIME_CLASS(CVinoTabDlg), IDD_DAA_VINO, -1);
    AddDialog(RUNTIME_CLASS(CTrattamentiTabDlg), IDD_DAA_TRATTAMENTI, -1);
    AddDialog(RUNTIME_CLASS(CCertificatiTabDlg), IDD_DAA_CERTIFICATI, -1);
}

// Pages.

IMPLEMENT_DYNAMIC(CDAATabDialog, CTabDialog)

DDAAElettronico* CDAATabDialog::GetDocument() {
    // Pages look the document up again on each call instead of keeping a pointer to it.
    return DocumentOf(this);
}

// The caption is kept as source text and translated on each request, so the page's constructor
// needs no translated string.
std::string CDAATabDialog::GetTitle() const {
    return _TB(m_Caption);
}

// Defines a page's runtime class and its constructor, which passes the fixed name, dialog id and
// caption to the base. The pages differ in nothing else but their links, so only
// BuildDataControlLinks() is written out for each. The class declarations have to match in having
// a constructor without arguments.
#define EXCISEFORMS_PAGE_IMPL(cls, name, dialog, caption) \
    IMPLEMENT_DYNCREATE(cls, CDAATabDialog)               \
    cls::cls() : CDAATabDialog(name, dialog, caption) {}

// One line for each page added by the tab manager, in the same order. The name identifies the page
// in code, while the caption is the text the user sees.
EXCISEFORMS_PAGE_IMPL(CNotaRicevimentoTabDlg, "NotaRicevimentoTabDlg", IDD_DAA_NOTA_RICEVIMENTO,
                      "Nota di Ricevimento")
EXCISEFORMS_PAGE_IMPL(CDettaglioTabDlg, "DettaglioTabDlg", IDD_DAA_DETTAGLIO, "Dettaglio")
EXCISEFORMS_PAGE_IMPL(CMotiviInsoddisfazioneTabDlg, "MotiviInsoddisfazioneTabDlg", IDD_DAA_MOTIVI,
                      "Motivi di Insoddisfazione")
EXCISEFORMS_PAGE_IMPL(CImballaggiTabDlg, "ImballaggiTabDlg", IDD_DAA_IMBALLAGGI, "Imballaggi")
EXCISEFORMS_PAGE_IMPL(CDAUImportazioneTabDlg, "DAUImportazioneTabDlg", IDD_DAA_DAU,
                      "DAU Importazione")
EXCISEFORMS_PAGE_IMPL(CSpedizioneTabDlg, "SpedizioneTabDlg", IDD_DAA_SPEDIZIONE, "Spedizione")
EXCISEFORMS_PAGE_IMPL(CDestinazioneTabDlg, "DestinazioneTabDlg", IDD_DAA_DESTINAZIONE,
                      "Destinazione")
EXCISEFORMS_PAGE_IMPL(CGaranzieTabDlg, "GaranzieTabDlg", IDD_DAA_GARANZIE, "Garanzie")
EXCISEFORMS_PAGE_IMPL(CTrasportoTabDlg, "TrasportoTabDlg", IDD_DAA_TRASPORTO, "Trasporto")
EXCISEFORMS_PAGE_IMPL(CTrasportoDettaglioTabDlg, "TrasportoDettaglioTabDlg",
                      IDD_DAA_TRASPORTO_DETTAGLIO, "Dettaglio Trasporto")
EXCISEFORMS_PAGE_IMPL(CVinoTabDlg, "VinoTabDlg", IDD_DAA_VINO, "Vino")
EXCISEFORMS_PAGE_IMPL(CTrattamentiTabDlg, "TrattamentiTabDlg", IDD_DAA_TRATTAMENTI, "Trattamenti")
EXCISEFORMS_PAGE_IMPL(CCertificatiTabDlg, "CertificatiTabDlg", IDD_DAA_CERTIFICATI, "Certificati")

#undef EXCISEFORMS_PAGE_IMPL

void CNotaRicevimentoTabDlg::BuildDataControlLinks() {
    // As on the other pages, only the document is tested. The records and lookups it returns are
    // dereferenced at once, so they have to exist before the controls are built.
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAANotaRicevimento* nota = d->GetNotaRicevimento();
    LinkFields(*this, nota,
               {{41537, &nota->DataArrivo, RUNTIME_CLASS(CDateEdit)},
                {IDC_DAA_ESITO_RICEZIONE, &nota->EsitoRicezione, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLEsitoRicezione()}});
    // The outcome's description comes from the lookup's record. It is linked through that record,
    // so its name is formed from the lookup's table and not from the receipt note's.
    TDAA023* esito = d->GetHKLEsitoRicezione()->GetRecord();
    LinkFields(*this, esito, {{41619, &esito->Descrizione, RUNTIME_CLASS(CStrStatic)}});
    LinkFields(*this, nota,
               {{41539, &nota->InfoAggiuntive, RUNTIME_CLASS(CStrEdit)},
                {41540, &nota->LinguaAggiuntive, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLLingue(L::LINGUA_NOTA_AGGIUNTIVE)}});
    // Choosing another outcome lets the document update what depends on it. The handler asks for
    // the document again when it runs, so it does not rely on the pointer used while linking.
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_DAA_ESITO_RICEZIONE, [this] {
        if (DDAAElettronico* document = GetDocument()) document->DoEsitoChanged();
    });
}

void CSpedizioneTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAASpedizione* s = d->GetSpedizione();
    // The consignor's fields come first, then those of the place of dispatch. Each of the two
    // addresses has its own language field, which asks for the lookup with its own Lingua value,
    // so the right value must go with the right field.
    LinkFields(*this, s,
               {{41552, &s->CodiceAccisa, RUNTIME_CLASS(CStrEdit)},
                {41544, &s->DenominazioneSpeditore, RUNTIME_CLASS(CStrEdit)},
                {41545, &s->IndirizzoSpeditore, RUNTIME_CLASS(CStrEdit)},
                {41546, &s->NrCivicoSpeditore, RUNTIME_CLASS(CStrEdit)},
                {41547, &s->CodicePostaleSpeditore, RUNTIME_CLASS(CStrEdit)},
                {41548, &s->CittaSpeditore, RUNTIME_CLASS(CStrEdit)},
                {41550, &s->LinguaSpeditore, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLLingue(L::LINGUA_SPEDITORE)},
                {41555, &s->IdentificativoSpedizione, RUNTIME_CLASS(CStrEdit)},
                {41559, &s->DenominazioneSpedizione, RUNTIME_CLASS(CStrEdit)},
                {41563, &s->IndirizzoSpedizione, RUNTIME_CLASS(CStrEdit)},
                {41567, &s->NrCivicoSpedizione, RUNTIME_CLASS(CStrEdit)},
                {41571, &s->CodicePostaleSpedizione, RUNTIME_CLASS(CStrEdit)},
                {41575, &s->CittaSpedizione, RUNTIME_CLASS(CStrEdit)},
                {41579, &s->LinguaSpedizione, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLLingue(L::LINGUA_SPEDIZIONE)},
                {41583, &s->UfficioSpedizione, RUNTIME_CLASS(CStrEdit)}});
}

void CDestinazioneTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAADestinazione* t = d->GetDestinazione();
    // Two parallel groups, the consignee and the place of delivery, stored in one record. The
    // member state and the exemption certificate number stand between them. As for the dispatch,
    // each group passes a different Lingua value for its language.
    LinkFields(*this, t,
               {{41549, &t->IdentificativoDestinatario, RUNTIME_CLASS(CStrEdit)},
                {41576, &t->DenominazioneDestinatario, RUNTIME_CLASS(CStrEdit)},
                {41580, &t->IndirizzoDestinatario, RUNTIME_CLASS(CStrEdit)},
                {41584, &t->NrCivicoDestinatario, RUNTIME_CLASS(CStrEdit)},
                {41587, &t->CodicePostaleDestinatario, RUNTIME_CLASS(CStrEdit)},
                {41590, &t->CittaDestinatario, RUNTIME_CLASS(CStrEdit)},
                {41593, &t->LinguaDestinatario, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLLingue(L::LINGUA_DESTINATARIO)},
                {41596, &t->StatoMembro, RUNTIME_CLASS(CStrCombo), d->GetHKLStatiMembri()},
                {41599, &t->NrCertificatoEsenzione, RUNTIME_CLASS(CStrEdit)},
                {41602, &t->IdentificativoDestinazione, RUNTIME_CLASS(CStrEdit)},
                {41605, &t->DenominazioneDestinazione, RUNTIME_CLASS(CStrEdit)},
                {41607, &t->IndirizzoDestinazione, RUNTIME_CLASS(CStrEdit)},
                {41608, &t->NrCivicoDestinazione, RUNTIME_CLASS(CStrEdit)},
                {41609, &t->CodicePostaleDestinazione, RUNTIME_CLASS(CStrEdit)},
                {41610, &t->CittaDestinazione, RUNTIME_CLASS(CStrEdit)},
                {41611, &t->LinguaDestinazione, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLLingue(L::LINGUA_DESTINAZIONE)},
                {41612, &t->UfficioDestinazione, RUNTIME_CLASS(CStrEdit)}});
}

void CGaranzieTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAAGaranzie* g = d->GetGaranzie();
    // The guarantor type is linked on its own so that its description can follow directly, before
    // the guarantors' details.
    LinkFields(*this, g,
               {{41551, &g->CodiceTipoGaranti, RUNTIME_CLASS(CStrCombo), d->GetHKLGarante()}});
    // A text from the lookup's record: it has no stored column in the guarantees, hence the null
    // record and the name given by hand.
    AddLink(41623, "Garante", nullptr, &d->GetHKLGarante()->GetRecord()->Descrizione,
            RUNTIME_CLASS(CStrStatic), nullptr, kNoButton);
    // The record holds two guarantors side by side, in fields ending in 1 and 2. Both sets are
    // always linked, whatever guarantor type is chosen.
    LinkFields(
        *this, g,
        {{41568, &g->CodiceAccisaGarante1, RUNTIME_CLASS(CStrEdit)},
         {41553, &g->PartitaIvaGarante1, RUNTIME_CLASS(CStrEdit)},
         {41556, &g->DenominazioneGarante1, RUNTIME_CLASS(CStrEdit)},
         {41560, &g->IndirizzoGarante1, RUNTIME_CLASS(CStrEdit)},
         {41564, &g->NrCivicoGarante1, RUNTIME_CLASS(CStrEdit)},
         {41572, &g->CodicePostaleGarante1, RUNTIME_CLASS(CStrEdit)},
         {41577, &g->CittaGarante1, RUNTIME_CLASS(CStrEdit)},
         {41581, &g->LinguaGarante1, RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_GARANTE1)},
         {41585, &g->CodiceAccisaGarante2, RUNTIME_CLASS(CStrEdit)},
         {41588, &g->PartitaIvaGarante2, RUNTIME_CLASS(CStrEdit)},
         {41591, &g->DenominazioneGarante2, RUNTIME_CLASS(CStrEdit)},
         {41594, &g->IndirizzoGarante2, RUNTIME_CLASS(CStrEdit)},
         {41597, &g->NrCivicoGarante2, RUNTIME_CLASS(CStrEdit)},
         {41600, &g->CodicePostaleGarante2, RUNTIME_CLASS(CStrEdit)},
         {41603, &g->CittaGarante2, RUNTIME_CLASS(CStrEdit)},
         {41606, &g->LinguaGarante2, RUNTIME_CLASS(CStrCombo),
          d->GetHKLLingue(L::LINGUA_GARANTE2)}});
}

void CTrasportoTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAATrasporto* t = d->GetTrasporto();
    // The transport mode comes first and its description next, as with the guarantor type.
    LinkFields(*this, t,
               {{41554, &t->ModoTrasporto, RUNTIME_CLASS(CStrCombo), d->GetHKLModoTrasporto()}});
    AddLink(41624, "ModoTrasporto", nullptr, &d->GetHKLModoTrasporto()->GetRecord()->Descrizione,
            RUNTIME_CLASS(CStrStatic), nullptr, kNoButton);
    // Two parties share this record: the fields ending in Azienda, then those ending in
    // Trasportatore. Each has its own Lingua value for the language.
    LinkFields(
        *this, t,
        {{41557, &t->PartitaIvaAzienda, RUNTIME_CLASS(CStrEdit)},
         {41561, &t->DenominazioneAzienda, RUNTIME_CLASS(CStrEdit)},
         {41565, &t->IndirizzoAzienda, RUNTIME_CLASS(CStrEdit)},
         {41569, &t->NrCivicoAzienda, RUNTIME_CLASS(CStrEdit)},
         {41573, &t->CodicePostaleAzienda, RUNTIME_CLASS(CStrEdit)},
         {41578, &t->CittaAzienda, RUNTIME_CLASS(CStrEdit)},
         {41582, &t->LinguaAzienda, RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_AZIENDA)},
         {41586, &t->PartitaIvaTrasportatore, RUNTIME_CLASS(CStrEdit)},
         {41589, &t->DenominazioneTrasportatore, RUNTIME_CLASS(CStrEdit)},
         {41592, &t->IndirizzoTrasportatore, RUNTIME_CLASS(CStrEdit)},
         {41595, &t->NrCivicoTrasportatore, RUNTIME_CLASS(CStrEdit)},
         {41598, &t->CodicePostaleTrasportatore, RUNTIME_CLASS(CStrEdit)},
         {41601, &t->CittaTrasportatore, RUNTIME_CLASS(CStrEdit)},
         {41604, &t->LinguaTrasportatore, RUNTIME_CLASS(CStrCombo),
          d->GetHKLLingue(L::LINGUA_TRASPORTATORE)}});
}

void CVinoTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAAVino* v = d->GetVino();
    // Category and growing zone are each linked in a run of one, so that the description of each
    // can be added right after its combo.
    LinkFields(*this, v,
               {{41558, &v->CategoriaVino, RUNTIME_CLASS(CStrCombo), d->GetHKLCategorieVino()}});
    AddLink(41625, "CategorieVino", nullptr, &d->GetHKLCategorieVino()->GetRecord()->Descrizione,
            RUNTIME_CLASS(CStrStatic), nullptr, kNoButton);
    LinkFields(*this, v,
               {{41562, &v->ZonaColtivazione, RUNTIME_CLASS(CStrCombo), d->GetHKLZoneVino()}});
    // Shows the zone's description from the zone lookup, separately from the category's, so the
    // two texts change independently.
    AddLink(41626, "ZoneVino", nullptr, &d->GetHKLZoneVino()->GetRecord()->Descrizione,
            RUNTIME_CLASS(CStrStatic), nullptr, kNoButton);
    // The country of origin has a lookup but no description text beside it, so it can share a run
    // with the remaining fields.
    LinkFields(*this, v,
               {{41566, &v->PaeseOrigine, RUNTIME_CLASS(CStrCombo), d->GetHKLPaesiTerzi()},
                {41570, &v->AltreInfo, RUNTIME_CLASS(CStrEdit)},
                {41574, &v->LinguaAltreInfo, RUNTIME_CLASS(CStrCombo),
                 d->GetHKLLingue(L::LINGUA_ALTRE_INFO)}});
}

// Grid pages: one grid each, named through the window's source strings.

namespace {
// `Grid` selects the grid class by type, so a page names its grid class at compile time and
// RUNTIME_CLASS can be applied to it here.
template <class Grid>
void LinkGrid(CParsedForm& page, UINT id, CBodyEditRows* rows, const char* name) {
    // The grid is linked to a set of rows, not to a column. Callers pass the same name that the
    // grid class gives to its own constructor, so a rename has to touch both.
    page.AddLink(id, rows, RUNTIME_CLASS(Grid), nullptr, _TB(name), "");
}
}  // namespace

void CDAUImportazioneTabDlg::BuildDataControlLinks() {
    // Linking the grid is all this page does. Its columns are defined by the grid class in
    // Customize().
    if (DDAAElettronico* d = GetDocument())
        LinkGrid<CDAUImportazioneBodyEdit>(*this, IDC_DAA_DAU_BODY, d->GetDBTDAU(),
                                           "DAUImportazioneBody");
}

void CTrasportoDettaglioTabDlg::BuildDataControlLinks() {
    if (DDAAElettronico* d = GetDocument())
        LinkGrid<CTrasportoDettaglioBodyEdit>(*this, IDC_DAA_TRASPORTO_DETTAGLIO_BODY,
                                              d->GetDBTTrasportoDettaglio(),
                                              "TrasportoDettaglioBody");
}

void CImballaggiTabDlg::BuildDataControlLinks() {
    if (DDAAElettronico* d = GetDocument())
        LinkGrid<CImballaggiBodyEdit>(*this, IDC_DAA_IMBALLAGGI_BODY, d->GetDBTImballaggi(),
                                      "ImballaggiBody");
}

void CCertificatiTabDlg::BuildDataControlLinks() {
    if (DDAAElettronico* d = GetDocument())
        LinkGrid<CCertificatiBodyEdit>(*this, IDC_DAA_CERTIFICATI_BODY, d->GetDBTCertificati(),
                                       "CertificatiBody");
}

void CTrattamentiTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    // The grid goes in first; the handler below then reacts to one of its column controls, which
    // is found by the id given in the grid's column table.
    LinkGrid<CTrattamentiBodyEdit>(*this, IDC_DAA_TRATTAMENTI_BODY, d->GetDBTTrattamenti(),
                                   "TrattamentiBody");
    // A new treatment code changes the row's description, which the user does not type. The
    // handler works on the row that is current when the change arrives, and a missing document or
    // current row makes it do nothing.
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_DAA_TRATTAMENTO, [this] {
        DDAAElettronico* document = GetDocument();
        TDAATrattamenti* row = document ? document->GetDBTTrattamenti()->GetCurrent() : nullptr;
        if (!row) return;
        document->FillDescrizione(*row);
        // Needed because the description was changed in the record by code and not through its own
        // control.
        document->UpdateDataView();
    });
}

void CDettaglioTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    LinkGrid<CDettaglioBodyEdit>(*this, IDC_DAA_DETTAGLIO_BODY, d->GetDBTDettaglio(),
                                 "DettaglioBody");
    // The product code's control reports its change here, and the document fills in the
    // description of the current line. The id has to stay the one given to the "CPA" column, or
    // the handler would no longer be reached.
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_DAA_CPA, [this] {
        DDAAElettronico* document = GetDocument();
        TDAADettaglio* line = document ? document->GetDBTDettaglio()->GetCurrent() : nullptr;
        if (line) document->FillDescrizione(*line);
    });
}

void CMotiviInsoddisfazioneTabDlg::BuildDataControlLinks() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    LinkGrid<CMotiviInsoddisfazioneBodyEdit>(*this, IDC_DAA_MOTIVI_BODY, d->GetDBTMotivi(),
                                             "MotiviInsoddisfazioneBody");
    // Works like the treatments' handler, for the reason code: the current row's description is
    // filled again by the document, then the view is updated.
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_DAA_CODICE_MOTIVO, [this] {
        DDAAElettronico* document = GetDocument();
        TDAAMotiviInsoddisfazione* row =
            document ? document->GetDBTMotivi()->GetCurrent() : nullptr;
        // There may be no current row, for example in an empty grid; then there is no description
        // to fill.
        if (!row) return;
        document->FillDescrizione(*row);
        document->UpdateDataView();
    });
}

// Grids.

IMPLEMENT_DYNAMIC(CDAABodyEdit, CBodyEdit)

DDAAElettronico* CDAABodyEdit::GetDocument() const {
    // A grid has no document pointer of its own here and goes through the form that contains it.
    // It gets null when that form is missing or belongs to another document.
    return DocumentOf(GetParentForm());
}

// Defines a grid's runtime class and its constructor with a fixed name. What sets one grid apart
// from another is its Customize().
#define EXCISEFORMS_GRID_UI_IMPL(cls, name) \
    IMPLEMENT_DYNCREATE(cls, CDAABodyEdit)  \
    cls::cls() : CDAABodyEdit(name) {}

// The runtime classes defined here are the ones LinkGrid passes to the pages' links, each under
// the same name as in its page.
EXCISEFORMS_GRID_UI_IMPL(CDAUImportazioneBodyEdit, "DAUImportazioneBody")
EXCISEFORMS_GRID_UI_IMPL(CTrasportoDettaglioBodyEdit, "TrasportoDettaglioBody")
EXCISEFORMS_GRID_UI_IMPL(CImballaggiBodyEdit, "ImballaggiBody")
EXCISEFORMS_GRID_UI_IMPL(CTrattamentiBodyEdit, "TrattamentiBody")
EXCISEFORMS_GRID_UI_IMPL(CCertificatiBodyEdit, "CertificatiBody")
EXCISEFORMS_GRID_UI_IMPL(CMotiviInsoddisfazioneBodyEdit, "MotiviInsoddisfazioneBody")
EXCISEFORMS_GRID_UI_IMPL(CDettaglioBodyEdit, "DettaglioBody")

#undef EXCISEFORMS_GRID_UI_IMPL

void CDAUImportazioneBodyEdit::Customize() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    // The columns are bound to the fields of the prototype record, which stands for the shape of a
    // row. The handlers on the pages read the current row instead, since they need real data.
    TDAUImportazione* r = d->GetDBTDAU()->GetPrototype();
    // This grid has a single column and no lookup.
    AddColumns(*this, {{"NrDAU", "Codice identificativo del DAU di importazione", &r->NrDAU, 41496,
                        RUNTIME_CLASS(CStrEdit)}});
}

void CTrasportoDettaglioBodyEdit::Customize() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAATrasportoDettaglio* r = d->GetDBTTrasportoDettaglio()->GetPrototype();
    // A seal's information and the additional information are long texts, so their columns get an
    // explicit size of 35 by 10. Each is followed by the column of its own language, with its own
    // Lingua value.
    AddColumns(*this,
               {{"UnitaTrasporto", "Unita Trasporto", &r->UnitaTrasporto, 41497,
                 RUNTIME_CLASS(CStrCombo), d->GetHKLUnitaTrasporto()},
                {"IdTrasporto", "Id Trasporto", &r->IdTrasporto, 41498, RUNTIME_CLASS(CStrEdit)},
                {"IdSigilli", "Id Sigilli", &r->IdSigilli, 41499, RUNTIME_CLASS(CStrEdit)},
                {"InfoSigilli", "Info Sigilli", &r->InfoSigilli, 41500, RUNTIME_CLASS(CStrEdit),
                 nullptr, 35, 10},
                {"LinguaSigilli", "Lingua Sigilli", &r->LinguaSigilli, 41501,
                 RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_SIGILLI)},
                {"InfoAggiuntive", "Info Aggiuntive", &r->InfoAggiuntive, 41502,
                 RUNTIME_CLASS(CStrEdit), nullptr, 35, 10},
                {"LinguaInfoAggiuntive", "Lingua Info Aggiuntive", &r->LinguaInfoAggiuntive, 41503,
                 RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_INFO_AGGIUNTIVE)}});
}

void CImballaggiBodyEdit::Customize() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAAImballaggi* r = d->GetDBTImballaggi()->GetPrototype();
    // "RifDettaglio" is the reference from a packaging row to a detail line. It is typed as an
    // integer, without a lookup on the lines.
    AddColumns(
        *this,
        {{"RifDettaglio", "Rif.Dettaglio", &r->RifDettaglio, 41630, RUNTIME_CLASS(CIntEdit)},
         {"TipoImballaggio", "Tipo Imballaggio", &r->TipoImballaggio, 41523,
          RUNTIME_CLASS(CStrCombo), d->GetHKLImballi()},
         {"NrImballaggi", "Nr.Imballaggi", &r->NrImballaggi, 41524, RUNTIME_CLASS(CLongEdit)},
         {"IdCommercialeSigilli", "Id Commerciale Sigilli", &r->IdCommercialeSigilli, 41525,
          RUNTIME_CLASS(CStrEdit)},
         {"InfoSigilli", "Info Sigilli", &r->InfoSigilli, 41526, RUNTIME_CLASS(CStrEdit), nullptr,
          35, 10},
         {"LinguaInfoSigilli", "Lingua Info Sigilli", &r->LinguaInfoSigilli, 41527,
          RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_INFO_SIGILLI)}});
}

void CTrattamentiBodyEdit::Customize() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAATrattamenti* r = d->GetDBTTrattamenti()->GetPrototype();
    // The description column is a static control on l_Descrizione: the user cannot edit it, and it
    // follows the treatment code through the handler on the page.
    AddColumns(*this,
               {{"RifDettaglio", "Rif.Dettaglio", &r->RifDettaglio, 41631, RUNTIME_CLASS(CIntEdit)},
                {"Trattamento", "Trattamento", &r->Trattamento, IDC_DAA_TRATTAMENTO,
                 RUNTIME_CLASS(CStrCombo), d->GetHKLTrattamenti()},
                {"Descrizione", "Descrizione", &r->l_Descrizione, 41629, RUNTIME_CLASS(CStrStatic),
                 nullptr, 40, 7}});
}

void CCertificatiBodyEdit::Customize() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAACertificati* r = d->GetDBTCertificati()->GetPrototype();
    // Two pairs of text and language, the description and the reference. Neither language column
    // sets a size, so both keep the grid's own.
    AddColumns(*this, {{"Descrizione", "Descrizione", &r->Descrizione, 41529,
                        RUNTIME_CLASS(CStrEdit), nullptr, 35, 10},
                       {"LinguaDescrizione", "Lingua Descrizione", &r->LinguaDescrizione, 41530,
                        RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_DESCRIZIONE)},
                       {"Riferimento", "Riferimento", &r->Riferimento, 41531,
                        RUNTIME_CLASS(CStrEdit), nullptr, 35, 10},
                       {"LinguaRiferimento", "Lingua Riferimento", &r->LinguaRiferimento, 41532,
                        RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_RIFERIMENTO)}});
}

void CMotiviInsoddisfazioneBodyEdit::Customize() {
    DDAAElettronico* d = GetDocument();
    if (!d) return;
    TDAAMotiviInsoddisfazione* r = d->GetDBTMotivi()->GetPrototype();
    // The first column is called "RifDettaglio" as in the other grids but is bound to SubId and
    // edited as a long, so the column's name does not lead to a field of the same name here. The
    // description is read-only and follows the reason code.
    AddColumns(*this,
               {{"RifDettaglio", "Rif.Dettaglio", &r->SubId, 41632, RUNTIME_CLASS(CLongEdit)},
                {"CodiceMotivo", "Codice Motivo", &r->CodiceMotivo, IDC_DAA_CODICE_MOTIVO,
                 RUNTIME_CLASS(CStrCombo), d->GetHKLMotivi()},
                {"Descrizione", "Descrizione", &r->l_Descrizione, 41627, RUNTIME_CLASS(CStrStatic),
                 nullptr, 40, 7},
                {"InfoAggiuntive", "Info Aggiuntive", &r->InfoAggiuntive, 41534,
                 RUNTIME_CLASS(CStrEdit), nullptr, 35, 10},
                {"LinguaAggiuntive", "Lingua Info Aggiuntive", &r->LinguaAggiuntive, 41535,
                 RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_MOTIVI_AGGIUNTIVE)}});
}

// "CalicoreDoubleFmt" on the quantity, the shortage and the refused quantity, when the
// format is registered; the other quantities keep their control's own.
void CDettaglioBodyEdit::Customize() {
    DDAAElettronico* d = GetDocument();
    // A null document gives a null prototype, so the single test below also covers the use of `d`
    // for the lookups.
    TDAADettaglio* r = d ? d->GetDBTDettaglio()->GetPrototype() : nullptr;
    if (!r) return;
    // A negative index makes AddColumns skip the formatter, so the columns are still added when
    // the format cannot be found.
    const int doubleFormat = AfxGetFormatStyleTable()->GetFormatIdx(hubparts::szCalicoreDoubleFmt);
    // The last two arguments tie the format to three columns by id, not by position. Columns can
    // be reordered freely, but a changed id has to be changed in the list at the end too.
    AddColumns(
        *this,
        {{"CPA", "CPA", &r->CPA, IDC_DAA_CPA, RUNTIME_CLASS(CStrCombo), d->GetHKLProdottiAccisa()},
         {"Descrizione", "Descrizione", &r->l_Descrizione, 41628, RUNTIME_CLASS(CStrStatic),
          nullptr, 40, 7},
         {"CodiceNC", "Codice NC", &r->CodiceNC, 41506, RUNTIME_CLASS(CStrEdit)},
         {"Quantita", "Quantita", &r->Quantita, 41507, RUNTIME_CLASS(CQuantityEdit)},
         {"PesoLordo", "PesoLordo", &r->PesoLordo, 41508, RUNTIME_CLASS(CQuantityEdit)},
         {"PesoNetto", "PesoNetto", &r->PesoNetto, 41509, RUNTIME_CLASS(CQuantityEdit)},
         {"Densita", "Densita", &r->Densita, 41510, RUNTIME_CLASS(CQuantityEdit)},
         {"GradoAlcolico", "Grado Alcolico", &r->GradoAlcolico, 41511,
          RUNTIME_CLASS(CQuantityEdit)},
         {"GradoPlato", "Grado Plato", &r->GradoPlato, 41512, RUNTIME_CLASS(CQuantityEdit)},
         {"Contrassegno", "Contrassegno", &r->Contrassegno, 41513, RUNTIME_CLASS(CStrEdit), nullptr,
          35, 10},
         {"LinguaContrassegno", "Lingua Contrassegno", &r->LinguaContrassegno, 41514,
          RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_CONTRASSEGNO)},
         {"UsoContrassegno", "Uso Contrassegno", &r->UsoContrassegno, 41515,
          RUNTIME_CLASS(CBoolButton)},
         {"DenominazioneOrigine", "Denominazione Origine", &r->DenominazioneOrigine, 41516,
          RUNTIME_CLASS(CStrEdit), nullptr, 35, 10},
         {"LinguaDenominazione", "Lingua Denominazione", &r->LinguaDenominazione, 41517,
          RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_DENOMINAZIONE)},
         {"DimensioniProduttore", "Dimensioni Produttore", &r->DimensioniProduttore, 41518,
          RUNTIME_CLASS(CStrEdit)},
         {"DescrizioneCommerciale", "Descrizione Commerciale", &r->DescrizioneCommerciale, 41519,
          RUNTIME_CLASS(CStrEdit), nullptr, 35, 10},
         {"LinguaCommerciale", "Lingua Commerciale", &r->LinguaCommerciale, 41520,
          RUNTIME_CLASS(CStrCombo), d->GetHKLLingue(L::LINGUA_COMMERCIALE)},
         {"MarchioProdotti", "Marchio Prodotti", &r->MarchioProdotti, 41521,
          RUNTIME_CLASS(CStrEdit), nullptr, 35, 10},
         {"LinguaMarchio", "Lingua Marchio", &r->LinguaMarchio, 41522, RUNTIME_CLASS(CStrCombo),
          d->GetHKLLingue(L::LINGUA_MARCHIO)},
         {"IndicatoreCalo", "Indicatore Calo/Eccedenza", &r->IndicatoreCalo, 41613,
          RUNTIME_CLASS(CStrCombo), d->GetHKLCali()},
         {"CaloRilevato", "Calo o Eccedenza Rilevati", &r->CaloRilevato, 41614,
          RUNTIME_CLASS(CQuantityEdit)},
         {"QtaRifiutata", "Qta rifiutata/accettata", &r->QtaRifiutata, 41615,
          RUNTIME_CLASS(CQuantityEdit)},
         {"CodiceTARIC", "TARIC", &r->CodiceTARIC, 41541, RUNTIME_CLASS(CStrEdit)},
         {"CodiceCADD", "CADD", &r->CodiceCADD, 41542, RUNTIME_CLASS(CStrEdit)},
         {"CodiceAAMS", "AAMS", &r->CodiceAAMS, 41543, RUNTIME_CLASS(CStrEdit)}},
        doubleFormat, {41507, 41614, 41615});
}

// Colours the lines with a shortage or excess indicator. The column argument is ignored, so every
// cell of such a line gets the same colours.
bool CDettaglioBodyEdit::OnGetCustomColor(SqlRecord* record, UINT, COLORREF& text,
                                          COLORREF& background) {
    const auto* line = dynamic_cast<TDAADettaglio*>(record);
    // A record of another type, or a line without the indicator, returns false and leaves the two
    // colour arguments untouched.
    if (!line || line->IndicatoreCalo.IsEmpty()) return false;
    text = 0;
    // A COLORREF keeps red in its lowest byte, so 255 is pure red, and the 0 above is black text.
    background = 255;
    return true;
}

}  // namespace exciseforms
