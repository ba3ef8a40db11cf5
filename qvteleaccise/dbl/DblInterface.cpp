// ExciseTables: the excise module's registers, reasons, periods, corrections and parameters,
// the received e-AD and its code lists, and its excise columns on host inventory entries and
// branches.
#include <string>

#include "erp/core/HostEnums.h"
#include "erp/core/RecordKinds.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "qvteleaccise/dbl/HKLCausaliContrassegni.h"
#include "qvteleaccise/dbl/HKLCausaliMovimentazione.h"
#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/dbl/HKLRegistri.h"
#include "qvteleaccise/dbl/TAcciseBranchesAddOn.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TCausaliContrassegni.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "qvteleaccise/dbl/TFileDoganaDovuti.h"
#include "qvteleaccise/dbl/TInventoryEntriesAddOn.h"
#include "qvteleaccise/dbl/TPeriodi.h"
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "qvteleaccise/dbl/TRavvedimenti.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTAInvEntriesDetailAddOn.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TableLibraryInterface.h"
#include "tbges/TbLibrary.h"

namespace excisetables {

namespace {

std::vector<CatalogEntryDecl> CatalogEntries() {
    return {
        CatalogTable<TCausaliAccise>(),
        CatalogTable<TCausaliContrassegni>(),
        CatalogTable<TCausaliMovimentazione>(),
        CatalogTable<TRegistri>(),
        CatalogTable<TProtocolliRegistro>(),
        CatalogTable<TRavvedimenti>(),
        CatalogTable<TTeleAcciseDefault>(),
        CatalogTable<TPeriodi>(),
        CatalogTable<TCustSuppAccise>(),
        CatalogTable<TDAA001>(),
        CatalogTable<TDAA002>(),
        CatalogTable<TDAA003>(),
        CatalogTable<TDAA004>(),
        CatalogTable<TDAA005>(),
        CatalogTable<TDAA007>(),
        CatalogTable<TDAA008>(),
        CatalogTable<TDAA009>(),
        CatalogTable<TDAA010>(),
        CatalogTable<TDAA011>(),
        CatalogTable<TDAA012>(),
        CatalogTable<TDAA013>(),
        CatalogTable<TDAA014>(),
        CatalogTable<TDAA015>(),
        CatalogTable<TDAA016>(),
        CatalogTable<TDAA017>(),
        CatalogTable<TDAA018>(),
        CatalogTable<TDAA019>(),
        CatalogTable<TDAA020>(),
        CatalogTable<TDAA023>(),
        CatalogTable<TDAA024>(),
        CatalogTable<TDAA025>(),
        CatalogTable<TDAAElettronico>(),
        CatalogTable<TDAUImportazione>(),
        CatalogTable<TDAASpedizione>(),
        CatalogTable<TDAADestinazione>(),
        CatalogTable<TDAAGaranzie>(),
        CatalogTable<TDAATrasporto>(),
        CatalogTable<TDAATrasportoDettaglio>(),
        CatalogTable<TDAADettaglio>(),
        CatalogTable<TDAAImballaggi>(),
        CatalogTable<TDAAVino>(),
        CatalogTable<TDAATrattamenti>(),
        CatalogTable<TDAACertificati>(),
        CatalogTable<TDAANotaRicevimento>(),
        CatalogTable<TDAAMotiviInsoddisfazione>(),
        CatalogTable<TFileDoganaDovuti>(),
    };
}

std::vector<HotLinkDecl> HotLinks() {
    return {
        {"Registri", RUNTIME_CLASS(HKLRegistri)},
        {"CausaliMovimentazione", RUNTIME_CLASS(HKLCausaliMovimentazione)},
        {"Periodi", RUNTIME_CLASS(HKLPeriodi)},
        {"CausaliContrassegni", RUNTIME_CLASS(HKLCausaliContrassegni)},
        {"Lingue", RUNTIME_CLASS(HKLLingue)},
        {"Durata", RUNTIME_CLASS(HKLDurata)},
        {"Garanzia", RUNTIME_CLASS(HKLGaranzia)},
        {"StatiMembri", RUNTIME_CLASS(HKLStatiMembri)},
        {"PaesiTerzi", RUNTIME_CLASS(HKLPaesiTerzi)},
        {"Garante", RUNTIME_CLASS(HKLGarante)},
        {"ModoTrasporto", RUNTIME_CLASS(HKLModoTrasporto)},
        {"UnitaTrasporto", RUNTIME_CLASS(HKLUnitaTrasporto)},
        {"Imballi", RUNTIME_CLASS(HKLImballi)},
        {"Cancellazione", RUNTIME_CLASS(HKLCancellazione)},
        {"ProdottiAccisa", RUNTIME_CLASS(HKLProdottiAccisa)},
        {"UnitaMisura", RUNTIME_CLASS(HKLUnitaMisura)},
        {"Messaggi", RUNTIME_CLASS(HKLMessaggi)},
        {"Destinazione", RUNTIME_CLASS(HKLDestinazione)},
        {"Organizzazione", RUNTIME_CLASS(HKLOrganizzazione)},
        {"OrigineSpedizione", RUNTIME_CLASS(HKLOrigineSpedizione)},
        {"CategorieVino", RUNTIME_CLASS(HKLCategorieVino)},
        {"ZoneVino", RUNTIME_CLASS(HKLZoneVino)},
        {"Trattamenti", RUNTIME_CLASS(HKLTrattamenti)},
        {"EsitoRicezione", RUNTIME_CLASS(HKLEsitoRicezione)},
        {"Cali", RUNTIME_CLASS(HKLCali)},
        {"Motivi", RUNTIME_CLASS(HKLMotivi)},
    };
}

std::vector<AddOnFieldsDecl> AddOnFields() {
    return {
        {RUNTIME_CLASS(erp::TInventoryEntries), RUNTIME_CLASS(TInventoryEntriesAddOn)},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(TTAInvEntriesDetailAddOn)},
        {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(TAcciseBranchesAddOn)},
    };
}

// What the tables name: a use keeps the record it names; the rows that follow a record are
// its own data, or links its document clears, and go with it.
ReferencesDecl References() {
    constexpr RecordReference::Role kFollows = RecordReference::FOLLOWS;
    ReferencesDecl declared = {
        {
            {"register", "QV_Register", {"RegisterType"}},
            {"movement reason", "QV_MovementReason", {"Reason"}},
            {"tax-stamp reason", "QV_StripReason", {"Reason"}},
            {"period", "QV_Period", {"Period"}},
            // A body line of an e-AD, by its number there, which deleting a line does not move.
            {"e-AD body line", "DAA_Dettaglio", {"DocId", "Progressivo"}, "", 0LL, "Progressivo"},
        },
        {
            {erp::kinds::kInventoryReason,
             "QV_InlandDutyReason",
             {"Reason"},
             "excise data",
             "",
             0LL,
             "",
             kFollows},
            {"register", "QV_InlandDutyReason", {"RegisterType"}, "inventory reasons"},
            {"movement reason", "QV_InlandDutyReason", {"MovementReason"}, "inventory reasons"},
            {"movement reason", "QV_InlandDutyReason", {"DischargeReason"}, "inventory reasons"},
            {"tax-stamp reason", "QV_InlandDutyReason", {"StripReason"}, "inventory reasons"},
            {"register",
             "QV_RegisterProtocol",
             {"RegisterType"},
             "yearly protocols",
             "",
             0LL,
             "",
             kFollows},
            {"period", "QV_Reformation", {"Period"}, "corrections"},
            {erp::kinds::kSupplier,
             "QV_CustSuppAccise",
             {"CustSupp"},
             "excise codes",
             "CustSuppType",
             static_cast<long long>(erp::enums::CustSuppSupplier),
             "",
             kFollows},
            {erp::kinds::kCustomer,
             "QV_CustSuppAccise",
             {"CustSupp"},
             "excise codes",
             "CustSuppType",
             static_cast<long long>(erp::enums::CustSuppCustomer),
             "",
             kFollows},
            {"verbal document", "ERP_InventoryEntries", {"QV_DocumentType"}, "inventory entries"},
            {"verbal document", "QV_InlandDutyReason", {"VerbalDoc"}, "excise reasons"},
            {"verbal document", "QV_InlandDutyReason", {"DischargeDoc"}, "excise reasons"},
            {"tribute", "QV_Reformation", {"TributeCharges"}, "corrections"},
            {erp::kinds::kUnitOfMeasure,
             "QV_TeleAcciseDefault",
             {"AnhydrousUM"},
             "excise parameters"},
            {erp::kinds::kUnitOfMeasure,
             "QV_TeleAcciseDefault",
             {"HydrateUM"},
             "excise parameters"},
            // What an e-AD says of one of its body lines: the report of receipt reads it there.
            {"e-AD body line", "DAA_Imballaggi", {"DocId", "RifDettaglio"}, "e-AD packages"},
            {"e-AD body line",
             "DAA_Trattamenti",
             {"DocId", "RifDettaglio"},
             "e-AD wine operations"},
            {"e-AD body line",
             "DAA_MotiviInsoddisfazione",
             {"DocId", "SubId"},
             "e-AD unsatisfactory reasons"},
        }};
    // The customs' code tables, each keyed by its code (the excise products' by their product
    // code, "CPA"), and the e-AD columns that take a code of one of them. A column the IE801
    // import fills keeps the code the customs' message sent, whether or not the company's list
    // holds it: only the codes a person types (the receipt, the wine data, the reasons) are
    // uses of the list's records.
    const struct {
        const char* table;
        const char* namingTable;
        const char* column;
        bool fromMessage;
    } customsCodes[] = {
        {"DAA_T001", "DAA_Certificati", "LinguaDescrizione", true},
        {"DAA_T001", "DAA_Certificati", "LinguaRiferimento", true},
        {"DAA_T001", "DAA_Destinazione", "LinguaDestinatario", true},
        {"DAA_T001", "DAA_Destinazione", "LinguaDestinazione", true},
        {"DAA_T001", "DAA_Dettaglio", "LinguaCommerciale", true},
        {"DAA_T001", "DAA_Dettaglio", "LinguaContrassegno", true},
        {"DAA_T001", "DAA_Dettaglio", "LinguaDenominazione", true},
        {"DAA_T001", "DAA_Dettaglio", "LinguaMarchio", true},
        {"DAA_T001", "DAA_Garanzie", "LinguaGarante1", true},
        {"DAA_T001", "DAA_Garanzie", "LinguaGarante2", true},
        {"DAA_T001", "DAA_Imballaggi", "LinguaInfoSigilli", true},
        {"DAA_T001", "DAA_MotiviInsoddisfazione", "LinguaAggiuntive", false},
        {"DAA_T001", "DAA_NotaRicevimento", "LinguaAggiuntive", false},
        {"DAA_T001", "DAA_Spedizione", "LinguaSpeditore", true},
        {"DAA_T001", "DAA_Spedizione", "LinguaSpedizione", true},
        {"DAA_T001", "DAA_Trasporto", "LinguaAzienda", true},
        {"DAA_T001", "DAA_Trasporto", "LinguaTrasportatore", true},
        {"DAA_T001", "DAA_TrasportoDettaglio", "LinguaInfoAggiuntive", true},
        {"DAA_T001", "DAA_TrasportoDettaglio", "LinguaSigilli", true},
        {"DAA_T001", "DAA_Vino", "LinguaAltreInfo", false},
        {"DAA_T002", "DAA_Testa", "TipoDurata", true},
        {"DAA_T004", "DAA_Destinazione", "StatoMembro", true},
        {"DAA_T005", "DAA_Vino", "PaeseOrigine", false},
        {"DAA_T007", "DAA_Garanzie", "CodiceTipoGaranti", true},
        {"DAA_T008", "DAA_Trasporto", "ModoTrasporto", true},
        {"DAA_T009", "DAA_TrasportoDettaglio", "UnitaTrasporto", true},
        {"DAA_T010", "DAA_Imballaggi", "TipoImballaggio", true},
        {"DAA_T012", "DAA_Dettaglio", "CPA", true},
        {"DAA_T015", "DAA_Testa", "TipoDestinazione", true},
        {"DAA_T016", "DAA_Testa", "ResponsabileTrasporto", true},
        {"DAA_T017", "DAA_Testa", "TipoSpeditore", true},
        {"DAA_T018", "DAA_Vino", "CategoriaVino", false},
        {"DAA_T019", "DAA_Vino", "ZonaColtivazione", false},
        {"DAA_T020", "DAA_Trattamenti", "Trattamento", false},
        {"DAA_T023", "DAA_NotaRicevimento", "EsitoRicezione", false},
        {"DAA_T024", "DAA_Dettaglio", "IndicatoreCalo", false},
        {"DAA_T025", "DAA_MotiviInsoddisfazione", "CodiceMotivo", false},
    };
    for (const auto& code : customsCodes) {
        const std::string kind = std::string("customs code ") + code.table;
        const bool products = std::string(code.table) == "DAA_T012";
        declared.kinds.push_back({kind, code.table, {products ? "CPA" : "Codice"}});
        if (!code.fromMessage)
            declared.references.push_back({kind, code.namingTable, {code.column}, "e-AD rows"});
    }
    return declared;
}

// A body line of an e-AD named by its number there, which counts from 1.
FieldRange BodyLineNumber(const char* table, const char* column) {
    FieldRange range =
        FieldRange::Of(table, column).Whole().AtLeast(1).AtMost(FieldRange::kMostInt32);
    range.meaning = "the number of a body line of the e-AD";
    return range;
}

// What the fields may hold, held on every road that writes them.
std::vector<FieldRange> Ranges() {
    std::vector<FieldRange> ranges = {
        // The administrative unit's code heads every file name the exports write, and the branch
        // progressive fills a header field of three digits: neither is cut nor padded with what
        // a file name or a number cannot hold.
        FieldRange::Of("QV_TeleAcciseDefault", "CodeUA").Code(FieldRange::kLettersDigits),
        FieldRange::Of("QV_TeleAcciseDefault", "BranchProgressive").Code("0-9", 3),
        // The office code fills a field of eight in the report of receipt and in the customs
        // file's header: a wider code would be cut by neither, but refused by both.
        FieldRange::Of("QV_TeleAcciseDefault", "OfficeCode").Code(FieldRange::kLettersDigits, 8),
        FieldRange::Of("QV_TeleAcciseDefault", "BranchGuarantee").NonNegative(),
        FieldRange::Of("QV_Register", "PercGuarantee").NonNegative().AtMost(100),
        // The last register line given in the year: the customs run numbers on from it.
        FieldRange::Of("QV_RegisterProtocol", "RegisterLine").Count(),
        FieldRange::Of("QV_Reformation", "ReductionPerc").NonNegative().AtMost(100),
        FieldRange::Of("QV_Reformation", "ArrearDays").Count(),
        // The report of receipt writes the sequence number in two digits (none given yet is the
        // first, "01"; the import refuses a message without it) and the destination type is one
        // of the message's code list.
        FieldRange::Of("DAA_Testa", "NumeroProgressivo").SequenceNumber(99),
        FieldRange::Of("DAA_Testa", "TipoDestinazione").Code("1-68", 1),
        // The journey time is a unit letter and two digits.
        FieldRange::Of("DAA_Testa", "Durata").Whole().AtLeast(0).AtMost(99),
        FieldRange::Of("DAA_Imballaggi", "NrImballaggi").Count(),
        // The time of dispatch is a time of the day, in seconds.
        FieldRange::Of("DAA_Testa", "OraSpedizione").TimeOfDay(),
        // An update of the e-AD is validated after the e-AD itself.
        FieldRange::Of("DAA_Testa", "DataOraAggiornamento").NotBefore("DataOraConvalidaDAA"),
        FieldRange::Any("DAA_Testa", "DataOraConvalidaDAA", "as the consignor's message gives it"),
        FieldRange::Any("DAA_Testa", "DataFattura",
                        "the consignor's invoice, issued before or after the dispatch"),
        FieldRange::Any("DAA_Testa", "DataSpedizione", "as the consignor's message gives it"),
        FieldRange::Any("DAA_NotaRicevimento", "DataArrivo",
                        "the day the goods arrived, as the consignee reports it"),
        // The body line a package, a wine operation or a reason of the receipt belongs to, by
        // its number in the e-AD, which counts from 1: a row naming none would be left out of
        // the report of receipt.
        BodyLineNumber("DAA_Imballaggi", "RifDettaglio"),
        BodyLineNumber("DAA_Trattamenti", "RifDettaglio"),
        BodyLineNumber("DAA_MotiviInsoddisfazione", "SubId"),
        // The year of a protocol and of a correction.
        FieldRange::Of("QV_RegisterProtocol", "FiscalYear").Whole().AtLeast(0).AtMost(9999),
        FieldRange::Of("QV_Reformation", "FiscalYear").Whole().AtLeast(0).AtMost(9999),
        FieldRange::Any("QV_Reformation", "ReferenceDate",
                        "the day the summary refers the correction to, before or after it"),
        FieldRange::Any("QV_Reformation", "ReformationDate",
                        "the day of the correction, late by its nature"),
        // Stamp numbers and the stamp register's line are 32-bit counts.
        FieldRange::Of("ERP_InventoryEntriesDetail", "QV_RegisterLine").Count(),
        FieldRange::Of("ERP_InventoryEntriesDetail", "QV_FromStrip").Count(),
        FieldRange::Of("ERP_InventoryEntriesDetail", "QV_ToStrip").Count(),
    };
    // A body line's quantities, its shortage or excess (the indicator says which) and its
    // refused quantity are amounts of goods: the report of receipt sends none below zero.
    for (const char* quantity : {"Quantita", "PesoLordo", "PesoNetto", "Densita", "GradoPlato",
                                 "CaloRilevato", "QtaRifiutata"})
        ranges.push_back(FieldRange::Of("DAA_Dettaglio", quantity).NonNegative());
    ranges.push_back(FieldRange::Of("DAA_Dettaglio", "GradoAlcolico").AlcoholDegree());
    for (const char* amount :
         {"TributesAmount", "LeastSanction", "SanctionAmount", "LegalRate", "InterestOnArrears"})
        ranges.push_back(FieldRange::Of("QV_Reformation", amount).NonNegative());
    return ranges;
}

// A register numbers its lines within a year, from the protocol row of that year: a movement
// takes its number in the register of its own date's year, and a year's numbering carries
// nothing from the one before.
std::vector<PeriodRow> Periods() {
    return {PeriodRow::Of("QV_RegisterProtocol", PeriodRow::Period::Year)
                .Keys({"RegisterType"})
                .Periods({"FiscalYear"})};
}

}  // namespace

class AddOnInterface : public TableLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    AddOnInterface()
        : TableLibraryInterface(
              {CatalogEntries, HotLinks, AddOnFields, 9, References, Ranges, nullptr, Periods}) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, TableLibraryInterface)

}  // namespace excisetables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(excisetables::AddOnInterface)
