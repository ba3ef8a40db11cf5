/*
 * Fills a company database with the masters, parameters and movements the customs export reads,
 * and holds the exact text the export must write for them. SetUp fixes the date and the output
 * folder and, while seedsMasters is true, stores the parameters and the company; Giornata then
 * adds the codes first and the movements that name them after. The seeding helpers fill records
 * and pass them to Store. Tests read the outcome back through Files, ReadFile, Rows and Number.
 * The counters in Registri, the amounts in Movimenti and the text in Golden depend on one another,
 * so a change to one must be carried to the others.
 */
#pragma once
// A company with the excise batches loaded and a small day of excise movements: two registers
// and the tax-stamp register, lines with and without discharge, a credit note, an external
// movement with supplier and branch excise codes, a stamped inventory line, a correction and
// the e-AD of a "ROR" line, with the codes they name. The export runs on 5 March 2026.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCompany.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "qvteleaccise/batchdocuments/BDExportDogana.h"
#include "qvteleaccise/dbl/TAcciseBranchesAddOn.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TCausaliContrassegni.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TPeriodi.h"
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "qvteleaccise/dbl/TRavvedimenti.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTAInvEntriesDetailAddOn.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"
#include "vodezazeduvaz/dbl/TTributi.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"

namespace exportdoganatest {

namespace fs = std::filesystem;

constexpr const char* kNamespace = "Calicore.QVTeleAccise.BatchDocuments.ExportDogana";
// The enum's number is in the high word and the item in the low one: 150 * 65536 + 0 = 9830400,
// and the next two items add 1 and 2.
constexpr DWORD kBolla = 9830400;        // 150:0
constexpr DWORD kFattura = 9830401;      // 150:1
constexpr DWORD kNotaCredito = 9830402;  // 150:2

// Inserts the record as a new row. No connection is passed, so a company must already be open. The
// table works on a clone, which leaves the caller's const record as it was.
inline void Store(const SqlRecord& record) {
    const auto copy = record.Clone();
    SqlTable table(copy.get());
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

// The record of a code the rows name, entered unless the company holds it: many rows name one
// code, and the company holds it once, as a user enters it once.
template <class Record>
void Codice(DataStr Record::*key, const std::string& code) {
    // An empty code means the row names none, so callers can pass optional codes without testing
    // them first.
    if (code.empty()) return;
    Record record;
    record.*key = code;
    // Table and column names come from the record itself, the column being found by the address of
    // the key field; the code goes in as a parameter, so quotes in it do no harm.
    const std::string sql = "SELECT COUNT(*) FROM \"" + record.GetTableName() + "\" WHERE \"" +
                            record.GetColumnName(&(record.*key)) + "\" = ?";
    if (std::get<long long>(AfxGetDefaultSqlConnection()->Query(sql, {code})[0][0]) > 0) return;
    Store(record);
}

// Binary mode keeps the CR LF line ends that Golden spells out. A file that cannot be opened reads
// as an empty string.
inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// One excise line of a purchase document.
struct Riga {
    long document;
    int line;
    DWORD docType;
    const char* item;
    const char* nomenclature;
    const char* uom;
    double qty;
    // Litres for one unit of qty, as is hydrate: 100 units at 0.05 and 1 come out as 5.00000 and
    // 100.00000. By contrast totHL is for the whole line and comes out unchanged, 600.00000.
    double anhydrous;
    double hydrate;
    double grPlato;
    double totHL;
    double duty;
    const char* reason;
    // Zero leaves the line for the export to number; another value is a number already given,
    // which the export keeps.
    long registerLine;
    DataDate date = DataDate(5, 3, 2026);
};

class ExportFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The reports belong to the whole process, so those of an earlier test must go before
        // TearDown asserts that there are none.
        ApplicationContext::Get().ClearAssertionReports();
        AfxSetApplicationDate(DataDate(5, 3, 2026));
        // Made before the seedsMasters test, since a test that enters its own masters still needs
        // somewhere to write and list files.
        folder = company.GetFolder() / "export";
        fs::create_directories(folder);
        if (!seedsMasters) return;
        Parametri(false);
        erp::TCompany own;
        own.CompanyName = "Bevande Srl";
        own.VATNumber = "01234567890";
        own.FiscalCode = "BVNSRL80A01H501Z";
        Store(own);
    }
    void TearDown() override {
        // Documents are closed while the company member still exists, and before the check below,
        // so that assertions raised in closing count as well.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // Can be called again within a test to change the parameters: the old row is deleted before
    // the new one is stored, so there is one row at a time.
    void Parametri(bool monthly, const char* pathFile = nullptr) {
        excisetables::TTeleAcciseDefault p;
        Codice(&erp::TUnitsOfMeasure::UnitOfMeasure, "LA");
        Codice(&erp::TUnitsOfMeasure::UnitOfMeasure, "LI");
        p.Default_Id = "CHIAVE";
        p.AnhydrousUM = "LA";
        p.HydrateUM = "LI";
        p.OfficeCode = "ITUF1234";
        p.CodeUA = "UA01";
        p.MonthlyExport = monthly;
        // A null pathFile means the fixture's folder, while an empty string is stored as an empty
        // path; the two are not interchangeable.
        p.PathFile = pathFile ? std::string(pathFile) : folder.string();
        p.DutyRepository = "IT00DEP00001";
        p.BranchProgressive = "7";
        company.GetConnection().Execute("DELETE FROM QV_TeleAcciseDefault");
        Store(p);
    }

    static void Registro(const char* type, const char* ref, WORD position) {
        excisetables::TRegistri r;
        r.RegisterType = type;
        r.RegisterRef = ref;
        // Stored as 7017 * 65536 + position, so position 0 is 459866112 and position 1 is
        // 459866113.
        r.FiscalPosition = DataEnum(7017, position);
        Store(r);
    }
    // The line is the last one given in the register for 2026, and the export numbers on from it:
    // 10 for B yields 11 and 12, 3 for X yields 4.
    static void Protocollo(const char* type, const char* number, long line) {
        excisetables::TProtocolliRegistro p;
        p.RegisterType = type;
        p.FiscalYear = 2026;
        p.ProtocolNo = number;
        p.RegisterLine = static_cast<std::int32_t>(line);
        Store(p);
    }
    // The excise data of an inventory reason, which is entered with it.
    static void Causale(const char* reason, bool charge, bool discharge, const char* type,
                        const char* movement, const char* strip, const char* dischargeReason) {
        // Enters the reason and the strip code if they are not there yet. The register type and
        // the movement reasons are not entered here; they come from Registri and Movimentazioni.
        Codice(&erp::TInventoryReasons::Reason, reason);
        Codice(&excisetables::TCausaliContrassegni::Reason, strip);
        excisetables::TCausaliAccise c;
        c.Reason = reason;
        c.UseRegister = true;
        c.RegisterCharge = charge;
        c.RegisterDischarge = discharge;
        c.RegisterType = type;
        c.MovementReason = movement;
        c.StripReason = strip;
        c.DischargeReason = dischargeReason;
        Store(c);
    }
    static void Movimento(const char* reason, bool external) {
        excisetables::TCausaliMovimentazione m;
        m.Reason = reason;
        m.IsExternal = external;
        m.IsInternal = !external;
        Store(m);
    }
    static void Articolo(const char* item, const char* nomenclature, WORD store, double hl,
                         const char* tribute, const char* stripType = "",
                         const char* stripCut = "") {
        Codice(&erp::TItem::Item, item);
        Codice(&cratestables::TTributi::Tribute, tribute);
        Codice(&cratestables::TTipiContrassegni::TypeCode, stripType);
        Codice(&cratestables::TTagliContrassegni::CutCode, stripCut);
        cratestables::TAccisaArticolo a;
        a.Item = item;
        a.IsInlandDuty = true;
        a.Export = true;
        // Used when the excise line has none of its own: the BIRRA lines leave it empty and come
        // out with 22030001, while the VINO line brings its own 22041000.
        a.Nomenclature = nomenclature;
        a.StoreType = DataEnum(7006, store);
        a.Hectoliters = hl;
        a.TributeCharges = tribute;
        a.StripType = stripType;
        a.StripCut = stripCut;
        Store(a);
    }
    // Stores the purchase document and its excise payment under the same id, type and date. The
    // strings must not be null, and the supplier is always FORN1, which Fornitore or the test must
    // enter.
    static void Documento(long id, DWORD type, const char* number, const DataDate& date,
                          const char* verbal, const char* dischargeDoc = "",
                          const char* dischargeNo = "", const char* branch = "") {
        erp::TPurchaseDoc d;
        d.PurchaseDocId = static_cast<std::int32_t>(id);
        d.DocumentType = DataEnum(type);
        d.DocNo = number;
        d.DocumentDate = date;
        d.Supplier = "FORN1";
        Store(d);
        // Without a branch no shipping row is stored. Document 1 names S1, and its record
        // therefore carries the branch's code ACC-SEDE rather than the supplier's ACC-FORN.
        if (*branch) {
            erp::TPurchaseDocShipping s;
            s.PurchaseDocId = static_cast<std::int32_t>(id);
            s.Branch = branch;
            Store(s);
        }
        Codice(&cratestables::TDocumentiVerbali::Doc, verbal);
        Codice(&cratestables::TDocumentiVerbali::Doc, dischargeDoc);
        cratestables::TVersamentoAccisa v;
        v.Document_Id = static_cast<std::int32_t>(id);
        v.DocType = DataEnum(type);
        v.DocDate = date;
        v.VerbalDoc = verbal;
        v.DischargeDoc = dischargeDoc;
        v.DischargeNo = dischargeNo;
        Store(v);
    }
    // Enters the item and the reason as bare codes if they are missing, but not the document: its
    // Documento call has to use the same id and type.
    static void Accisa(const Riga& r) {
        Codice(&erp::TItem::Item, r.item);
        Codice(&erp::TInventoryReasons::Reason, r.reason);
        cratestables::TAccisaDocumenti a;
        a.Document_Id = static_cast<std::int32_t>(r.document);
        a.Line = r.line;
        a.DocType = DataEnum(r.docType);
        a.Item = r.item;
        a.Nomenclature = r.nomenclature;
        a.UoM = r.uom;
        a.Qty = r.qty;
        a.AnhydrousLT = r.anhydrous;
        a.HydrateLT = r.hydrate;
        a.GrPlato = r.grPlato;
        a.TotHL = r.totHL;
        a.InlandDuty = r.duty;
        a.PostingDate = r.date;
        a.Reason = r.reason;
        a.RegisterLine = static_cast<std::int32_t>(r.registerLine);
        Store(a);
    }

    // The day of the golden file.
    void Giornata() {
        Registri();
        Movimentazioni();
        Fornitore();
        AltreAnagrafiche();
        Movimenti();
        Ravvedimento();
    }
    static void Registri() {
        Registro("B", "REGB", 0);
        Registro("D", "REGD", 1);
        Registro("X", "REGX", 0);
        Protocollo("B", "P-B", 10);
        Protocollo("D", "P-D", 0);
        Protocollo("X", "P-X", 3);
    }
    static void Movimentazioni() {
        Movimento("EST", true);
        Movimento("INT", false);
        Movimento("SCA", true);
    }
    static void Fornitore() {
        erp::TCustSupp supplier;
        supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
        supplier.CustSupp = "FORN1";
        supplier.VATNumber = "IT111";
        supplier.FiscalCode = "FC111";
        Store(supplier);
    }
    // The excise reasons and items, and the supplier's branch and excise codes (unless the
    // supplier's document stored them).
    static void AltreAnagrafiche(bool withParties = true) {
        // The three reasons cover a charge that is also discharged, a plain discharge, and a stamp
        // charge that names a strip reason instead of a movement.
        Causale("CAR", true, false, "B", "EST", "", "SCA");
        Causale("SCD", false, true, "D", "INT", "", "");
        Causale("STAMP", true, false, "X", "", "CS1", "");
        Articolo("BIRRA", "22030001", 0, 0.5, "T1");
        Articolo("VINO", "", 1, 0.75, "T2");
        Articolo("BOLLO", "", 0, 0, "T1", "ST", "075");
        if (!withParties) return;
        erp::TCustSuppBranches branch;
        branch.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
        branch.CustSupp = "FORN1";
        branch.Branch = "S1";
        // The add-on fields must be filled before Store clones the record. The pointer is null
        // when the add-on is not attached to the table, and the branch is then stored without its
        // code.
        if (auto* codes = AddOnFieldsOf<excisetables::TAcciseBranchesAddOn>(&branch))
            codes->QV_AccisaCode = "ACC-SEDE";
        Store(branch);
        excisetables::TCustSuppAccise code;
        code.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
        code.CustSupp = "FORN1";
        code.AccisaCode = "ACC-FORN";
        Store(code);
    }
    // The purchase documents with their excise lines and payments, an e-AD and a stamped
    // inventory line.
    static void Movimenti() {
        Documento(1, kBolla, "B001", DataDate(4, 3, 2026), "DAS", "DSC", "SC9", "S1");
        // Its number equals the ARC of the e-AD below, whose draft number DR9 appears in this
        // document's record although the e-AD's DocId is 1. As a credit note its duty is totalled
        // with the sign turned, -3.20 for T2.
        Documento(2, kNotaCredito, "ARC0001", DataDate(3, 3, 2026), "ROR");
        Documento(3, kBolla, "B003", DataDate(5, 3, 2026), "DAN");
        Accisa({1, 1, kBolla, "BIRRA", "", "LI", 100, 0.05, 1, 12, 600, 45.5, "CAR", 0});
        Accisa({1, 2, kFattura, "BIRRA", "", "LI", 7, 0.05, 1, 0, 0, 9, "CAR", 0});
        // Already numbered 4, so it leaves the counter of register D at 0 and the line of document
        // 3 takes number 1. The quantity of 12.5 is written as 12 pieces, yet the litres use it
        // whole: 12.5 * 0.1 = 1.25000.
        Accisa(
            {2, 1, kNotaCredito, "VINO", "22041000", "BT", 12.5, 0.1, 0.75, 0, 0, 3.2, "SCD", 4});
        Accisa({3, 2, kBolla, "BIRRA", "", "LA", 10, 1, 1, 0, 0, 10, "SCD", 0});

        excisetables::TDAAElettronico daa;
        daa.DocId = 1;
        daa.ARC = "ARC0001";
        daa.NrDraftDAA = "DR9";
        Store(daa);

        erp::TInventoryEntries entry;
        entry.EntryId = 1;
        entry.PostingDate = DataDate(5, 3, 2026);
        entry.Reason = "STAMP";
        Store(entry);
        erp::TInventoryEntriesDetail line;
        line.EntryId = 1;
        line.Line = 1;
        line.Item = "BOLLO";
        // Must agree with the strip range, which includes both ends: 1500 - 1001 + 1 = 500.
        line.Qty = 500;
        if (auto* stamps = AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(&line)) {
            stamps->QV_StripSeries = "AA";
            stamps->QV_FromStrip = 1001;
            stamps->QV_ToStrip = 1500;
        }
        Store(line);
    }
    static void Ravvedimento() {
        Codice(&excisetables::TPeriodi::Period, "03");
        Codice(&cratestables::TTributi::Tribute, "T1");
        excisetables::TRavvedimenti r;
        r.IdReformation = 1;
        r.ReferenceDate = DataDate(5, 3, 2026);
        r.FiscalYear = 2026;
        r.Period = "03";
        r.TributesAmount = 100;
        // The amounts are consistent with each other: 10 percent of 30 is 3, and 100 at 2.5
        // percent for 15 days of 365 is about 0.10.
        r.LeastSanction = 30;
        r.ReductionPerc = 10;
        r.SanctionAmount = 3;
        r.LegalRate = 2.5;
        r.ArrearDays = 15;
        r.InterestOnArrears = 0.1;
        r.TributeCharges = "T1";
        r.Notes = "ravv";
        Store(r);
    }

    // The expected file byte for byte, valid for a daily run on 5 March 2026 over Giornata with
    // the parameters of Parametri. Fields are split by tabs and empty ones still keep their tab,
    // so a field added or dropped shifts the rest of the record.
    static std::string Golden() {
        // The start shared by the C records: a fixed word, the duty repository, the run date and
        // the record letter.
        const std::string c = "ALCOPPIT00DEP0000120260305C";
        // The file name is the UA code, month, day and C01. The A record counts 4 C, 2 E, 1 G and
        // 1 R, and with itself makes 9; the header line counts itself too, hence 00010.
        return "UA01            UA010305.C01            UF1234    01234567890     007 00010\r\n"
               "ALCOPPIT00DEP0000100000000A01234567890\t4\t0\t2\t0\t1\t1\t9\t\r\n" +
               c +
               "I\tREGB\tITUF1234\t2026\tP-B\t11\t22030001\t0.00000\t5.00000\t100.00000\t\t\t"
               "600.00000\t12.00000\tS\t\t\tDAS\tB001\t20260304\t\tIT111\tACC-SEDE\tC\tEST\t001\t"
               "45.50\t\t\t\t\t\r\n" +
               c +
               "I\tREGB\tITUF1234\t2026\tP-B\t12\t22030001\t0.00000\t5.00000\t100.00000\t\t\t"
               "600.00000\t12.00000\tS\t\t\tDSC\tSC9\t20260304\tSC9\tBVNSRL80A01H501Z\t"
               "01234567890\tS\tSCA\t001\t0.00\t\t\t\t\t\r\n" +
               c +
               "I\tREGD\tITUF1234\t2026\tP-D\t4\t22041000\t0.00000\t1.25000\t9.37500\t\t\t"
               "0.00000\t0.00000\tN\t75.000\t12\tROR\tARC0001\t20260303\t\t\t\tS\tINT\t002\t"
               "3.20\t\t01\tDR9\t1\t\r\n" +
               c +
               "I\tREGD\tITUF1234\t2026\tP-D\t1\t22030001\t0.00000\t0.00000\t0.00000\t\t\t"
               "0.00000\t0.00000\tS\t\t\tDAN\tB003\t20260305\t\t\t\tS\tINT\t002\t10.00\t\t\t"
               "\t\t\r\n"
               "ALCOPPIT00DEP0000120260305EI\t\t\t\t\t\t55.50\tT1\t\t\r\n"
               "ALCOPPIT00DEP0000120260305EI\t\t\t\t\t\t-3.20\tT2\t\t\r\n"
               "ALCOPPIT00DEP0000120260305GI\tITUF1234\t2026\tP-X\t4\tST\t075\tAA\t1001\t1500\t"
               "CS1\t500\t\t\r\n"
               "ALCOPPIT00DEP0000120260305RI\t2026\t0305\t100.00\t30.00\t10.00\t3.00\t2.50\t15\t"
               "0.10\tT1\travv\t\r\n";
    }

    // Returns null, after a failure that does not stop the test, when the document does not open
    // or is of another class; callers must check before using it. TearDown closes the document, so
    // callers do not delete it.
    excisebatches::BDExportDogana* Open() {
        auto* document = dynamic_cast<excisebatches::BDExportDogana*>(
            AfxGetTbCmdManager()->RunDocument(kNamespace, "Default"));
        EXPECT_NE(document, nullptr);
        return document;
    }
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    // For queries whose first column is an integer. No row gives -1, but a value of another type,
    // such as the NULL of a SUM over no rows, makes std::get throw.
    long long Number(const std::string& sql) {
        const auto rows = Rows(sql);
        return rows.empty() ? -1 : std::get<long long>(rows[0][0]);
    }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so the names are sorted to let tests compare whole
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    ModulesCompany company{"ExciseBatches"};
    fs::path folder;
    // False where the test enters the parameters and the company itself.
    bool seedsMasters = true;
};

}  // namespace exportdoganatest
