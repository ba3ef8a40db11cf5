// The e-AD's import of the consignor's IE801 message.
#include "qvteleaccise/documents/DDAAElettronico.h"
#include "qvteleaccise/documents/IE801Message.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CTBFileDialog.h"
#include "tbges/CDiagnostic.h"
#include "tbxmlcore/CXMLNode.h"

namespace exciseforms {

using namespace excisetables;

namespace {
// The Windows open-file flags the dialog is asked with: overwrite prompt, hide read-only,
// multiple selection (the dialog here gives one path, which is what the import uses).
constexpr DWORD kOpenFlags = 0x206;

// Clears the import's state however it ends.
class ImportScope {
public:
    ImportScope(const IE801Message*& slot, const IE801Message& message) : m_Slot(slot) {
        m_Slot = &message;
    }
    ~ImportScope() { m_Slot = nullptr; }
    ImportScope(const ImportScope&) = delete;
    ImportScope& operator=(const ImportScope&) = delete;

private:
    const IE801Message*& m_Slot;
};
}  // namespace

void DDAAElettronico::OnImportazione() {
    if (GetFormMode() != NEW) return;
    CTBFileDialog dialog(true, "xml", "*.xml", kOpenFlags,
                         _TB("Caricamento file DAA Elettronico (IE801)"));
    if (dialog.DoModal() != IDOK) return;
    // The path as chosen: file names differ by case on this system.
    m_FilePath = dialog.GetPathName();
    if (m_FilePath.empty()) return;

    IE801Message message;
    if (!message.Load(m_FilePath)) {
        GetMessages()->Add(message.GetError(), CDiagnostic::TYPE_ERROR);
        GetMessages()->Show();
        return;
    }
    ImportScope scope(m_pMessage, message);
    m_BadValues.clear();
    if (!FillDAA()) {
        GetMessages()->Show();
        return;
    }
    FillDAUImportazione();
    FillDAASpedizione();
    FillDAADestinazione();
    FillDAAGaranzie();
    FillDAATrasporto();
    FillDAATrasportoDettaglio();
    FillDAADettaglio();
    FillDAACertificati();
    if (!m_BadValues.empty()) {
        for (const std::string& bad : m_BadValues) GetMessages()->Add(bad, CDiagnostic::TYPE_ERROR);
        GetMessages()->Show();
        return;
    }
    if (!SaveRecord()) GetMessages()->Show();
}

// True when the code may not be imported: empty, or an e-AD with it is stored already.
bool DDAAElettronico::NotValidARC(const std::string& arc) {
    if (Trim(arc).empty()) {
        GetMessages()->Add(_TB("DAA elettronico privo di ARC (verificare la correttezza)"),
                           CDiagnostic::TYPE_ERROR);
        return true;
    }
    TRDAAElettronico reader(this);
    if (reader.FindRecord(DataStr(arc)) == TableReader::FOUND) {
        GetMessages()->Add(_TB("DAA elettronico già inserito in anagrafica."),
                           CDiagnostic::TYPE_ERROR);
        return true;
    }
    return false;
}

// Filling.

void DDAAElettronico::Assign(DataObj& column, const std::string& text, const char* element) {
    if (column.AssignFromXMLString(text)) return;
    m_BadValues.push_back(
        cwsprintf(_TB("Il file %s: il valore '%s' dell'elemento %s non è valido").c_str(),
                  m_FilePath.c_str(), text.c_str(), element));
}

// The element's direct children named in `fields`, in document order: a repeated child
// overwrites the earlier one.
void DDAAElettronico::Fill(const CXMLNode& element, const std::vector<Field>& fields) {
    for (const Field& field : fields)
        if (std::string(field.element) == "language" && element.HasAttribute("language"))
            Assign(*field.column, element.GetAttribute("language"), "language");
    for (const CXMLNode& child : element.GetChilds()) FillChild(child, fields);
}

void DDAAElettronico::FillChild(const CXMLNode& child, const std::vector<Field>& fields) {
    for (const Field& field : fields) {
        if (!m_pMessage->Is(child, field.element)) continue;
        Assign(*field.column, child.GetText(), field.element);
        if (field.language) Assign(*field.language, child.GetAttribute("language"), "language");
    }
}

void DDAAElettronico::FillEach(const char* element, const std::vector<Field>& fields) {
    for (const CXMLNode& node : m_pMessage->Elements(element)) Fill(node, fields);
}

bool DDAAElettronico::FillDAA() {
    TDAAElettronico* daa = GetDAA();
    bool arcFound = false;
    for (const CXMLNode& movement : m_pMessage->Elements("ExciseMovementEad")) {
        for (const CXMLNode& child : movement.GetChilds()) {
            if (m_pMessage->Is(child, "AdministrativeReferenceCode")) {
                arcFound = true;
                if (NotValidARC(child.GetText())) return false;
                Assign(daa->ARC, Trim(child.GetText()), "AdministrativeReferenceCode");
            } else if (m_pMessage->Is(child, "DateAndTimeOfValidationOfEad")) {
                Assign(daa->DataOraConvalidaDAA, child.GetText(), "DateAndTimeOfValidationOfEad");
            }
        }
    }
    // A message without its reference code would escape both the empty and the duplicate test.
    if (!arcFound && NotValidARC("")) return false;
    FillEach("Ead", {{"LocalReferenceNumber", &daa->NrRiferimentoLocale},
                     {"InvoiceNumber", &daa->NrFattura},
                     {"InvoiceDate", &daa->DataFattura},
                     {"OriginTypeCode", &daa->TipoSpeditore},
                     {"DateOfDispatch", &daa->DataSpedizione},
                     {"TimeOfDispatch", &daa->OraSpedizione}});
    FillEach("HeaderEad", {{"SequenceNumber", &daa->NumeroProgressivo},
                           {"DateAndTimeOfUpdateValidation", &daa->DataOraAggiornamento},
                           {"DestinationTypeCode", &daa->TipoDestinazione},
                           {"TransportArrangement", &daa->ResponsabileTrasporto}});
    // A journey time is a unit letter and two digits ("H12").
    for (const CXMLNode& header : m_pMessage->Elements("HeaderEad"))
        for (const CXMLNode& child : header.GetChilds()) {
            if (!m_pMessage->Is(child, "JourneyTime")) continue;
            const std::string text = Trim(child.GetText());
            daa->DurataTrasporto = text;
            daa->TipoDurata = text.substr(0, 1);
            Assign(daa->Durata, text.size() >= 2 ? text.substr(text.size() - 2) : std::string(),
                   "JourneyTime");
        }
    return true;
}

void DDAAElettronico::FillDAUImportazione() {
    DBTDAUImportazione* dau = GetDBTDAU();
    for (const CXMLNode& node : m_pMessage->Elements("ImportSad")) {
        auto* row = dynamic_cast<TDAUImportazione*>(dau->AddRecord());
        Fill(node, {{"ImportSadNumber", &row->NrDAU}});
        row->SetStorable(true);
    }
}

void DDAAElettronico::FillDAASpedizione() {
    TDAASpedizione* s = GetSpedizione();
    FillEach("ConsignorTrader", {{"language", &s->LinguaSpeditore},
                                 {"TraderExciseNumber", &s->CodiceAccisa},
                                 {"TraderName", &s->DenominazioneSpeditore},
                                 {"StreetName", &s->IndirizzoSpeditore},
                                 {"StreetNumber", &s->NrCivicoSpeditore},
                                 {"Postcode", &s->CodicePostaleSpeditore},
                                 {"City", &s->CittaSpeditore}});
    FillEach("PlaceOfDispatchTrader", {{"language", &s->LinguaSpedizione},
                                       {"ReferenceOfTaxWarehouse", &s->IdentificativoSpedizione},
                                       {"TraderName", &s->DenominazioneSpedizione},
                                       {"StreetName", &s->IndirizzoSpedizione},
                                       {"StreetNumber", &s->NrCivicoSpedizione},
                                       {"Postcode", &s->CodicePostaleSpedizione},
                                       {"City", &s->CittaSpedizione}});
    FillEach("CompetentAuthorityDispatchOffice", {{"ReferenceNumber", &s->UfficioSpedizione}});
}

// The consignee and the offices follow the destination type: the company itself ("6"), or
// its tax warehouse ("1" to "4"); every type but "8" is received at the company's office.
void DDAAElettronico::FillDAADestinazione() {
    TDAADestinazione* d = GetDestinazione();
    const std::string tipo = GetDAA()->TipoDestinazione.GetString();
    const DataStr depositoFiscale = m_pDefault ? m_pDefault->DutyRepository : DataStr();
    FillEach("ConsigneeTrader", {{"language", &d->LinguaDestinatario},
                                 {"Traderid", &d->IdentificativoDestinatario},
                                 {"TraderName", &d->DenominazioneDestinatario},
                                 {"StreetName", &d->IndirizzoDestinatario},
                                 {"StreetNumber", &d->NrCivicoDestinatario},
                                 {"Postcode", &d->CodicePostaleDestinatario},
                                 {"City", &d->CittaDestinatario}});
    if (tipo == "6")
        d->IdentificativoDestinatario = m_pCompany ? m_pCompany->VATNumber : DataStr();
    else if (tipo == "1" || tipo == "2" || tipo == "3" || tipo == "4")
        d->IdentificativoDestinatario = depositoFiscale;
    FillEach("DeliveryPlaceTrader", {{"language", &d->LinguaDestinazione},
                                     {"Traderid", &d->IdentificativoDestinazione},
                                     {"TraderName", &d->DenominazioneDestinazione},
                                     {"StreetName", &d->IndirizzoDestinazione},
                                     {"StreetNumber", &d->NrCivicoDestinazione},
                                     {"Postcode", &d->CodicePostaleDestinazione},
                                     {"City", &d->CittaDestinazione}});
    if (tipo == "1") d->IdentificativoDestinazione = depositoFiscale;
    FillEach("ComplementConsigneeTrader",
             {{"MemberStateCode", &d->StatoMembro},
              {"SerialNumberOfCertificateOfExemption", &d->NrCertificatoEsenzione}});
    FillEach("DispatchImportOffice", {{"ReferenceNumber", &d->UfficioDestinazione}});
    if (tipo != "8") d->UfficioDestinazione = m_pDefault ? m_pDefault->OfficeCode : DataStr();
}

// The first two guarantors of the message; a further one has no columns.
void DDAAElettronico::FillDAAGaranzie() {
    TDAAGaranzie* g = GetGaranzie();
    FillEach("MovementGuarantee", {{"GuarantorTypeCode", &g->CodiceTipoGaranti}});
    const CXMLNodeChildsList garanti = m_pMessage->Elements("GuarantorTrader");
    if (garanti.GetSize() > 0)
        Fill(garanti.GetAt(0), {{"language", &g->LinguaGarante1},
                                {"TraderExciseNumber", &g->CodiceAccisaGarante1},
                                {"TraderName", &g->DenominazioneGarante1},
                                {"StreetName", &g->IndirizzoGarante1},
                                {"StreetNumber", &g->NrCivicoGarante1},
                                {"City", &g->CittaGarante1},
                                {"Postcode", &g->CodicePostaleGarante1},
                                {"VatNumber", &g->PartitaIvaGarante1}});
    if (garanti.GetSize() > 1)
        Fill(garanti.GetAt(1), {{"language", &g->LinguaGarante2},
                                {"TraderExciseNumber", &g->CodiceAccisaGarante2},
                                {"TraderName", &g->DenominazioneGarante2},
                                {"StreetName", &g->IndirizzoGarante2},
                                {"StreetNumber", &g->NrCivicoGarante2},
                                {"City", &g->CittaGarante2},
                                {"Postcode", &g->CodicePostaleGarante2},
                                {"VatNumber", &g->PartitaIvaGarante2}});
}

void DDAAElettronico::FillDAATrasporto() {
    TDAATrasporto* t = GetTrasporto();
    FillEach("TransportMode", {{"TransportModeCode", &t->ModoTrasporto}});
    FillEach("TransportArrangerTrader", {{"language", &t->LinguaAzienda},
                                         {"VatNumber", &t->PartitaIvaAzienda},
                                         {"TraderName", &t->DenominazioneAzienda},
                                         {"StreetName", &t->IndirizzoAzienda},
                                         {"StreetNumber", &t->NrCivicoAzienda},
                                         {"Postcode", &t->CodicePostaleAzienda},
                                         {"City", &t->CittaAzienda}});
    FillEach("FirstTransporterTrader", {{"language", &t->LinguaTrasportatore},
                                        {"VatNumber", &t->PartitaIvaTrasportatore},
                                        {"TraderName", &t->DenominazioneTrasportatore},
                                        {"StreetName", &t->IndirizzoTrasportatore},
                                        {"StreetNumber", &t->NrCivicoTrasportatore},
                                        {"Postcode", &t->CodicePostaleTrasportatore},
                                        {"City", &t->CittaTrasportatore}});
}

void DDAAElettronico::FillDAATrasportoDettaglio() {
    DBTDAATrasportoDettaglio* grid = GetDBTTrasportoDettaglio();
    for (const CXMLNode& node : m_pMessage->Elements("TransportDetails")) {
        auto* row = dynamic_cast<TDAATrasportoDettaglio*>(grid->AddRecord());
        Fill(node,
             {{"TransportUnitCode", &row->UnitaTrasporto},
              {"IdentityOfTransportUnits", &row->IdTrasporto},
              {"CommercialSealIdentification", &row->IdSigilli},
              {"SealInformation", &row->InfoSigilli, &row->LinguaSigilli},
              {"ComplementaryInformation", &row->InfoAggiuntive, &row->LinguaInfoAggiuntive}});
        row->SetStorable(true);
    }
}

// A body line keeps the message's reference as its Progressivo; its packages point at it.
void DDAAElettronico::FillDAADettaglio() {
    DBTDAADettaglio* grid = GetDBTDettaglio();
    for (const CXMLNode& body : m_pMessage->Elements("BodyEad")) {
        auto* line = dynamic_cast<TDAADettaglio*>(grid->AddRecord());
        const std::vector<Field> fields = {
            {"BodyRecordUniqueReference", &line->Progressivo},
            {"ExciseProductCode", &line->CPA},
            {"CnCode", &line->CodiceNC},
            {"Quantity", &line->Quantita},
            {"GrossWeight", &line->PesoLordo},
            {"NetWeight", &line->PesoNetto},
            {"AlcoholicStrength", &line->GradoAlcolico},
            {"DegreePlato", &line->GradoPlato},
            {"Density", &line->Densita},
            {"FiscalMark", &line->Contrassegno, &line->LinguaContrassegno},
            {"FiscalMarkUsedFlag", &line->UsoContrassegno},
            {"DesignationOfOrigin", &line->DenominazioneOrigine, &line->LinguaDenominazione},
            {"SizeOfProducer", &line->DimensioniProduttore},
            {"CommercialDescription", &line->DescrizioneCommerciale, &line->LinguaCommerciale},
            {"BrandNameOfProducts", &line->MarchioProdotti, &line->LinguaMarchio}};
        // Children in document order: a package takes the reference read before it.
        for (const CXMLNode& child : body.GetChilds()) {
            if (m_pMessage->Is(child, "Package"))
                FillDAAImballaggi(child, line->Progressivo);
            else
                FillChild(child, fields);
        }
        line->SetStorable(true);
    }
}

void DDAAElettronico::FillDAAImballaggi(const CXMLNode& package, int rifDettaglio) {
    auto* row = dynamic_cast<TDAAImballaggi*>(GetDBTImballaggi()->AddRecord());
    row->RifDettaglio = rifDettaglio;
    Fill(package, {{"KindOfPackages", &row->TipoImballaggio},
                   {"NumberOfPackages", &row->NrImballaggi},
                   {"CommercialSealIdentification", &row->IdCommercialeSigilli},
                   {"SealInformation", &row->InfoSigilli, &row->LinguaInfoSigilli}});
    row->SetStorable(true);
}

void DDAAElettronico::FillDAACertificati() {
    DBTDAACertificati* grid = GetDBTCertificati();
    for (const CXMLNode& node : m_pMessage->Elements("DocumentCertificate")) {
        auto* row = dynamic_cast<TDAACertificati*>(grid->AddRecord());
        Fill(node, {{"DocumentDescription", &row->Descrizione, &row->LinguaDescrizione},
                    {"ReferenceOfDocument", &row->Riferimento, &row->LinguaRiferimento}});
        row->SetStorable(true);
    }
}

}  // namespace exciseforms
