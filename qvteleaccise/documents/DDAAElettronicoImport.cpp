// The e-AD's import of the consignor's IE801 message.
#include "qvteleaccise/documents/DDAAElettronico.h"
#include "qvteleaccise/documents/IE801Message.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgeneric/Utf8Text.h"
#include "tbgenlib/CTBFileDialog.h"
#include "tbges/CDiagnostic.h"
#include "tbxmlcore/CXMLNode.h"

namespace exciseforms {

using namespace excisetables;

namespace {
// The widths of the report of receipt's fields that imported values go to.
constexpr int kLarghezzaARC = 21;
constexpr int kLarghezzaNumeroProgressivo = 2;
constexpr int kLarghezzaIdentificativo = 18;
constexpr int kLarghezzaUfficio = 8;
constexpr int kLarghezzaCPA = 4;
constexpr int kCifreRiferimento = 3;
constexpr int kMassimoRiferimento = 999;
constexpr int kMassimoRighe = 1000;
// The destination types of the message's code list: "7" is none of them.
constexpr const char* kTipiDestinazione[] = {"1", "2", "3", "4", "5", "6", "8"};
// The elements that a later release of the message has in place of those the import reads.
constexpr const char* kElementiAltraVersione[] = {"ExciseMovement", "EadEsad", "HeaderEadEsad",
                                                  "BodyEadEsad"};
// No text of an IE801 message is longer.
constexpr int kMaxTestoImportato = 350;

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
    // The import shows its own reasons, not what an earlier save left in the list.
    GetMessages()->ClearMessages();

    IE801Message message;
    if (!message.Load(m_FilePath)) {
        GetMessages()->Add(message.GetError(), CDiagnostic::TYPE_ERROR);
        GetMessages()->Show();
        return;
    }
    ImportScope scope(m_pMessage, message);
    m_BadValues.clear();
    // The parameters and the company as they are now, not as the window found them.
    m_pTRDefault->FindRecord();
    m_pTRCompany->FindRecord();
    if (!FillDAA()) {
        GetMessages()->Show();
        return;
    }
    // A header the message does not give whole is refused for itself, not for a setting its
    // destination type would ask.
    if (!m_BadValues.empty() || !CheckParametriImportazione()) {
        ShowBadValues();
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
        ShowBadValues();
        return;
    }
    // Filled whole: a save the checks refuse leaves it to be completed by the user.
    m_bImported = true;
    if (!SaveRecord()) GetMessages()->Show();
}

// The values the destination type takes from the parameters and the company: an import
// without them would store a consignee without its id, or no office.
bool DDAAElettronico::CheckParametriImportazione() {
    const std::string tipo = GetDAA()->TipoDestinazione.GetString();
    const auto manca = [this, &tipo](const char* what) {
        GetMessages()->Add(
            cwsprintf(_TB("Il tipo di destinazione '%s' richiede %s: impostarlo prima di "
                          "importare il DAA elettronico.")
                          .c_str(),
                      tipo.c_str(), what),
            CDiagnostic::TYPE_ERROR);
        return false;
    };
    const bool deposito = tipo == "1" || tipo == "2" || tipo == "3" || tipo == "4";
    if (deposito && Trim(m_pDefault->DutyRepository.GetString()).empty())
        return manca(_TB("il deposito fiscale (DutyRepository) nei parametri").c_str());
    if (tipo == "6" && Trim(m_pCompany->VATNumber.GetString()).empty())
        return manca(_TB("la Partita IVA nei dati aziendali").c_str());
    if (tipo != "8" && Trim(m_pDefault->OfficeCode.GetString()).empty())
        return manca(_TB("il codice ufficio (OfficeCode) nei parametri").c_str());
    // Every type: the report of receipt is named after the administrative unit.
    if (Trim(m_pDefault->CodeUA.GetString()).empty()) {
        GetMessages()->Add(_TB("Il nome del file della nota di ricevimento richiede il codice UA "
                               "(CodeUA) nei parametri: impostarlo prima di importare il DAA "
                               "elettronico."),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Named with the code as it is now, not as the window found it.
    CompilaNomeFile();
    return true;
}

// A message of another release of the system names its elements otherwise (EadEsad,
// BodyEadEsad): it is told so, rather than refused for a reference code it may well carry.
bool DDAAElettronico::HasElementsRead() {
    if (m_pMessage->Elements("ExciseMovementEad").GetSize() > 0) return true;
    std::string others;
    for (const char* other : kElementiAltraVersione)
        if (m_pMessage->Elements(other).GetSize() > 0)
            others += (others.empty() ? "" : ", ") + std::string(other);
    if (others.empty()) return true;
    GetMessages()->Add(
        cwsprintf(_TB("Il file %s ha gli elementi %s: non sono quelli del messaggio IE801 che "
                      "l'importazione legge (ExciseMovementEad, Ead, HeaderEad, BodyEad).")
                      .c_str(),
                  m_FilePath.c_str(), others.c_str()),
        CDiagnostic::TYPE_ERROR);
    return false;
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
    const std::string problem = ImportedValueProblem(column, text);
    if (problem.empty() && column.AssignFromXMLString(text)) {
        const std::string stored = StoredValueProblem(column);
        if (stored.empty()) return;
        BadValue(text, element, stored);
        return;
    }
    BadValue(text, element, problem);
}

void DDAAElettronico::BadValue(const std::string& text, const char* element,
                               const std::string& why) {
    // A value that long is not repeated whole in the message.
    const std::string shown = Utf8Text::Left(text, 40) + (Utf8Text::Length(text) > 40 ? "..." : "");
    m_BadValues.push_back(
        cwsprintf(_TB("Il file %s: il valore '%s' dell'elemento %s non è valido").c_str(),
                  m_FilePath.c_str(), shown.c_str(), element) +
        (why.empty() ? std::string() : " (" + why + ")"));
}

// What a user could not type into the field either: a reference code with control characters,
// a text longer than any field of the message, a number out of range or below zero.
std::string DDAAElettronico::ImportedValueProblem(const DataObj& column,
                                                  const std::string& text) const {
    if (column.GetDataType() != DataType::String) return {};
    // The reference code is searched and written as typed: free texts keep theirs, which the
    // files write as blanks.
    if (&column == &GetDAA()->ARC)
        for (const char c : text)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                return _TB("contiene caratteri di controllo");
    if (Utf8Text::Length(text) > kMaxTestoImportato)
        return cwsprintf(_TB("più di %d caratteri").c_str(), kMaxTestoImportato);
    return {};
}

std::string DDAAElettronico::StoredValueProblem(const DataObj& column) {
    if (const auto* number = dynamic_cast<const DataDbl*>(&column)) {
        if (!DataDbl::IsStorable(number->GetValue())) return _TB("fuori dai limiti");
        if (number->GetValue() < 0) return _TB("negativo");
    }
    if (const auto* integer = dynamic_cast<const DataLng*>(&column); integer && *integer < 0)
        return _TB("negativo");
    if (const auto* integer = dynamic_cast<const DataInt*>(&column); integer && *integer < 0)
        return _TB("negativo");
    return {};
}

void DDAAElettronico::ShowBadValues() {
    for (const std::string& bad : m_BadValues) GetMessages()->Add(bad, CDiagnostic::TYPE_ERROR);
    GetMessages()->Show();
}

// An element the message must give: without it the e-AD would be kept incomplete, or a line
// dropped at the save.
void DDAAElettronico::MissingElement(const char* element, const std::string& where) {
    m_BadValues.push_back(cwsprintf(_TB("Il file %s: manca l'elemento obbligatorio %s%s").c_str(),
                                    m_FilePath.c_str(), element, where.c_str()));
}

// The header's codes that the report of receipt and the import's own rules read: the sequence
// number, a whole number from 1, and the destination type, one of the message's code list.
void DDAAElettronico::CheckHeaderCodes() {
    const TDAAElettronico* daa = GetDAA();
    const std::string sequenza = Trim(daa->NumeroProgressivo.GetString());
    if (sequenza.empty())
        MissingElement("SequenceNumber", " (HeaderEad)");
    else if (sequenza.find_first_not_of("0123456789") != std::string::npos ||
             sequenza.find_first_not_of('0') == std::string::npos)
        BadValue(sequenza, "SequenceNumber", _TB("non è un numero intero da 1"));
    const std::string tipo = Trim(daa->TipoDestinazione.GetString());
    if (tipo.empty()) {
        MissingElement("DestinationTypeCode", " (HeaderEad)");
        return;
    }
    for (const char* valido : kTipiDestinazione)
        if (tipo == valido) return;
    BadValue(tipo, "DestinationTypeCode",
             _TB("i tipi di destinazione del messaggio sono 1, 2, 3, 4, 5, 6 e 8"));
}

// What the report of receipt writes in a field of fixed width must fit it whole.
void DDAAElettronico::CheckWidth(const DataObj& column, const char* element, int width) {
    const std::string text = column.IsEmpty() ? std::string() : column.FormatData();
    if (static_cast<int>(Utf8Text::Length(text)) <= width) return;
    BadValue(text, element,
             cwsprintf(_TB("il rapporto di ricezione ne scrive al massimo %d caratteri").c_str(),
                       width));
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
    if (!HasElementsRead()) return false;
    bool arcFound = false;
    for (const CXMLNode& movement : m_pMessage->Elements("ExciseMovementEad")) {
        for (const CXMLNode& child : movement.GetChilds()) {
            if (m_pMessage->Is(child, "AdministrativeReferenceCode")) {
                arcFound = true;
                if (NotValidARC(child.GetText())) return false;
                Assign(daa->ARC, Trim(child.GetText()), "AdministrativeReferenceCode");
                CheckWidth(daa->ARC, "AdministrativeReferenceCode", kLarghezzaARC);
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
    CheckWidth(daa->NumeroProgressivo, "SequenceNumber", kLarghezzaNumeroProgressivo);
    CheckHeaderCodes();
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
    CheckWidth(d->IdentificativoDestinatario, "ConsigneeTrader/Traderid", kLarghezzaIdentificativo);
    CheckWidth(d->IdentificativoDestinazione, "DeliveryPlaceTrader/Traderid",
               kLarghezzaIdentificativo);
    CheckWidth(d->UfficioDestinazione, "DispatchImportOffice/ReferenceNumber", kLarghezzaUfficio);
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
    const CXMLNodeChildsList bodies = m_pMessage->Elements("BodyEad");
    // The report of receipt numbers the lines after the first with three digits.
    if (bodies.GetSize() > kMassimoRighe) {
        m_BadValues.push_back(cwsprintf(
            _TB("Il file %s ha %d righe (BodyEad): il rapporto di ricezione ne può riportare al "
                "massimo %d.")
                .c_str(),
            m_FilePath.c_str(), static_cast<int>(bodies.GetSize()), kMassimoRighe));
        return;
    }
    // An e-AD moves goods: one without a line would be answered with a report of nothing.
    if (bodies.GetSize() == 0) MissingElement("BodyEad", " (ExciseMovementEad)");
    int numero = 0;
    for (const CXMLNode& body : bodies) {
        ++numero;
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
        // Children in document order: a package takes the reference read before it. The grid
        // numbers a new line itself, so only the element tells a reference given.
        bool riferimento = false;
        for (const CXMLNode& child : body.GetChilds()) {
            riferimento = riferimento || m_pMessage->Is(child, "BodyRecordUniqueReference");
            if (m_pMessage->Is(child, "Package"))
                FillDAAImballaggi(child, line->Progressivo);
            else
                FillChild(child, fields);
        }
        const std::string riga = cwsprintf(_TB(" (BodyEad %d)").c_str(), numero);
        if (!riferimento) MissingElement("BodyRecordUniqueReference", riga);
        if (Trim(line->CPA.GetString()).empty()) MissingElement("ExciseProductCode", riga);
        if (line->Progressivo > kMassimoRiferimento)
            BadValue(
                line->Progressivo.FormatData(), "BodyRecordUniqueReference",
                cwsprintf(_TB("il rapporto di ricezione ne scrive al massimo %d cifre").c_str(),
                          kCifreRiferimento));
        CheckWidth(line->CPA, "ExciseProductCode", kLarghezzaCPA);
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
