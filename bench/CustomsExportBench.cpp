// What the customs export costs over a year: the twelve monthly runs of ExportDogana over a
// generated year of excise lines (the numbering written back included), against one
// hand-written SQL pass computing the same figures over the same rows (the C records per
// register with their litres, the E sums by tribute and date), side by side in one run at
// 10,000 and 50,000 lines. The two sides and the two sizes alternate round by round, eleven
// rounds: a year of 10,000 lines exports in a tenth of a second, which a burst of the machine's
// load can double, so it is exported five times over in each round, as much work as the larger. It
// prints the median of the rounds' ratios and fails when the export at 50,000 lines costs more
// than three times the SQL in CPU, or when its time per line at 50,000 lines passes 1.5 times
// that at 10,000.
//
// The ratio at 10,000 lines is shown, not held to the limit: there it measures the year's twelve
// runs more than its lines. A year of a dozen lines costs the export some 35 ms of CPU (the
// procedure opened, and in each run its transaction, its reads of the tables, its file written,
// synced, noted and put in place), and on a busy machine some 200 ms on the wall clock, where
// the SQL pass has no counterpart: that alone is over a third of the export's CPU at 10,000
// lines, and five sixths of its wall time. What grows with the lines is held by the limit at
// 50,000 and by the growth.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "AlternatingPair.h"
#include "RawDb.h"
#include "qvteleaccise/batchdocuments/BDExportDogana.h"
#include "qvteleaccise/batchdocuments/ExciseBatchesIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace benchraw;

constexpr double kLimit = 3.0;
// Not above 0: the ratio at 10,000 lines is shown alone (see above).
constexpr double kSmallLimit = 0;
constexpr double kGrowthLimit = 1.5;
constexpr int kLinesPerDocument = 10;
constexpr int kRounds = 11;
constexpr const char* kNamespace = "Calicore.QVTeleAccise.BatchDocuments.ExportDogana";

// A company holding one year of excise lines: two registers (a charge and a discharge
// reason), three excise items of two tributes, bills of lading and credit notes.
class Company {
public:
    explicit Company(int lines) : m_nLines(lines) {
        m_Folder = m_Company.GetFolder() / "export";
        std::filesystem::create_directories(m_Folder);
        RawDb db(m_Company);
        db.Exec("BEGIN IMMEDIATE");
        const std::string parameters =
            "INSERT INTO QV_TeleAcciseDefault (Default_Id, AnhydrousUM, HydrateUM, OfficeCode, "
            "CodeUA, MonthlyExport, PathFile, DutyRepository, BranchProgressive) VALUES "
            "('CHIAVE', 'LA', 'LI', 'ITUF1234', 'UA01', 1, '" +
            m_Folder.string() + "', 'IT00DEP00001', '1')";
        db.Exec(parameters.c_str());
        db.Exec(
            "INSERT INTO ERP_Company (CompanyName, VATNumber, FiscalCode) VALUES ('B', '0123', "
            "'FC');"
            "INSERT INTO QV_Register (RegisterType, Description, FiscalPosition, PercGuarantee, "
            "RegisterRef) VALUES ('B', 'B', 459866112, 0, 'REGB'), ('D', 'D', 459866113, 0, "
            "'REGD');"
            "INSERT INTO QV_InlandDutyReason (Reason, UseRegister, RegisterCharge, "
            "RegisterDischarge, RegisterType, MovementReason) VALUES ('CAR', 1, 1, 0, 'B', 'M1'), "
            "('SCA', 1, 0, 1, 'D', 'M2');"
            "INSERT INTO QV_InlandDutyItems (Item, IsInlandDuty, Export, Nomenclature, "
            "TributeCharges, Hectoliters) VALUES ('I1', 1, 1, '2203', 'T1', 0.5), "
            "('I2', 1, 1, '2204', 'T2', 0.75), ('I3', 1, 1, '2208', 'T1', 0.7);");
        const Statement line = db.Prepare(
            "INSERT INTO QV_InlandDutyDoc (Document_Id, Line, DocType, Item, UoM, Qty, "
            "InlandDuty, PostingDate, Reason, AnhydrousLT, HydrateLT) VALUES (?, ?, ?, ?, ?, ?, "
            "?, ?, ?, 0.05, 1)");
        const Statement payment = db.Prepare(
            "INSERT INTO QV_InlandDutyPayment (Document_Id, DocType, VerbalDoc) VALUES (?, ?, "
            "'DAS')");
        const Statement head = db.Prepare(
            "INSERT INTO ERP_PurchaseDoc (PurchaseDocId, DocumentType, DocNo, DocumentDate, "
            "Supplier) VALUES (?, ?, ?, ?, 'F1')");
        const char* const items[] = {"I1", "I2", "I3"};
        for (int i = 0; i < lines; ++i) {
            const int document = i / kLinesPerDocument + 1;
            // Bills of lading, one credit note in ten; documents spread over the year.
            const int type = document % 10 == 0 ? 9830402 : 9830400;
            const int day = document * 7 % 365;
            const DataDate date = DataDate(1, 1, 2026).AddDays(day);
            const DbValue value = date.GetDbValue();
            const std::string stored = std::get<std::string>(value);
            if (i % kLinesPerDocument == 0) {
                sqlite3_bind_int(payment.get(), 1, document);
                sqlite3_bind_int(payment.get(), 2, type);
                Check(db.Get(), sqlite3_step(payment.get()), SQLITE_DONE);
                sqlite3_reset(payment.get());
                sqlite3_bind_int(head.get(), 1, document);
                sqlite3_bind_int(head.get(), 2, type);
                const std::string number = "B" + std::to_string(document);
                BindText(head.get(), 3, number);
                BindText(head.get(), 4, stored);
                Check(db.Get(), sqlite3_step(head.get()), SQLITE_DONE);
                sqlite3_reset(head.get());
            }
            sqlite3_bind_int(line.get(), 1, document);
            sqlite3_bind_int(line.get(), 2, i % kLinesPerDocument + 1);
            sqlite3_bind_int(line.get(), 3, type);
            sqlite3_bind_text(line.get(), 4, items[i % 3], -1, SQLITE_STATIC);
            sqlite3_bind_text(line.get(), 5, i % 4 == 0 ? "LA" : "LI", -1, SQLITE_STATIC);
            sqlite3_bind_double(line.get(), 6, 1 + i % 50);
            sqlite3_bind_double(line.get(), 7, 0.5 + i % 7);
            BindText(line.get(), 8, stored);
            sqlite3_bind_text(line.get(), 9, i % 5 == 0 ? "SCA" : "CAR", -1, SQLITE_STATIC);
            Check(db.Get(), sqlite3_step(line.get()), SQLITE_DONE);
            sqlite3_reset(line.get());
        }
        db.Exec("COMMIT");
    }
    ModulesCompany& Get() { return m_Company; }
    int GetLines() const { return m_nLines; }
    // Every line without its number again, the protocols at their start, and no file of an
    // earlier round in the folder, as before a year's first export; the reset's own writes are
    // checkpointed into the file here, so that no round pays for them. What the file system
    // still holds to write (the files removed, the writes of what ran before) is written out
    // too: the export's syncs would otherwise wait for it.
    void ResetNumbers() {
        for (const auto& file : std::filesystem::directory_iterator(m_Folder))
            std::filesystem::remove(file.path());
        RawDb db(m_Company);
        // The protocols are written after the checkpoint, so that the reset, not the round,
        // begins the emptied log again (which syncs its header).
        db.Exec(
            "UPDATE QV_InlandDutyDoc SET RegisterLine = 0, DischargeLine = 0;"
            "DELETE FROM QV_RegisterProtocol;"
            "PRAGMA wal_checkpoint(TRUNCATE);"
            "INSERT INTO QV_RegisterProtocol (RegisterType, FiscalYear, ProtocolNo, "
            "RegisterLine) VALUES ('B', 2026, 'PB', 0), ('D', 2026, 'PD', 0);");
        ::sync();
    }

private:
    ModulesCompany m_Company{"ExciseBatches"};
    std::filesystem::path m_Folder;
    int m_nLines;
};

// The companies go before main returns, while the libraries they loaded are still there.
std::map<int, std::unique_ptr<Company>>& Companies() {
    static std::map<int, std::unique_ptr<Company>> companies;
    return companies;
}

Company& TheCompany(int lines) {
    auto& company = Companies()[lines];
    if (!company) company = std::make_unique<Company>(lines);
    return *company;
}

// One year's export through the platform: the twelve monthly runs, one after another in the
// procedure, each month's file under its own name as the user types it (by default a run
// takes the day's name, and each would write over the file of the month before).
long ExportPlatform(Company& company) {
    AfxSetDefaultSqlConnection(&company.Get().GetConnection());  // makes the company current
    // The export year, whose protocols number the lines, is the application date's.
    AfxSetApplicationDate(DataDate(31, 12, 2026));
    auto* document = dynamic_cast<excisebatches::BDExportDogana*>(
        AfxGetTbCmdManager()->RunDocument(kNamespace, "Default"));
    if (!document) return -1;
    long records = 0;
    for (int month = 1; month <= 12; ++month) {
        char code[3];
        std::snprintf(code, sizeof code, "%02d", month);
        document->GetAnnoRif() = 2026;
        document->GetPeriodoRif() = code;
        document->OnPeriodoRifChanged();
        document->GetNomeFlusso() =
            document->CompilaNomeFlusso(DataDate(DataDate::DaysInMonth(month, 2026), month, 2026));
        document->OnCmdMsg(excisebatches::IDC_EXPORT_FLUSSO, EN_VALUE_CHANGED);
        document->BatchStart();
        records += document->GetRecordC();
    }
    AfxGetTbCmdManager()->CloseAllDocuments();
    return records;
}

// The same year's figures in hand-written SQL: the C records per register with their
// litres, and the E sums by tribute and date.
class RawExport {
public:
    explicit RawExport(Company& company)
        : m_Db(company.Get()),
          m_Registers(m_Db.Prepare(
              "SELECT r.RegisterType, COUNT(*), SUM(CASE WHEN d.UoM = 'LA' THEN d.Qty ELSE "
              "d.AnhydrousLT * d.Qty END), SUM(CASE WHEN d.UoM = 'LI' THEN d.Qty ELSE "
              "d.HydrateLT * d.Qty END) FROM QV_InlandDutyDoc d JOIN QV_InlandDutyReason r ON "
              "r.Reason = d.Reason JOIN QV_InlandDutyItems i ON i.Item = d.Item JOIN QV_Register "
              "g ON g.RegisterType = r.RegisterType WHERE r.UseRegister = 1 AND r.StripReason = "
              "'' AND (r.RegisterCharge = 1 OR r.RegisterDischarge = 1) AND i.Export = 1 AND "
              "d.DocType IN (9830400, 9830402) AND d.PostingDate BETWEEN '2026-01-01 00:00:00' "
              "AND '2026-12-31 00:00:00' GROUP BY r.RegisterType ORDER BY g.RegisterRef")),
          m_Summary(m_Db.Prepare(
              "SELECT i.TributeCharges, d.PostingDate, SUM(CASE WHEN d.DocType = 9830402 THEN "
              "-d.InlandDuty ELSE d.InlandDuty END) FROM QV_InlandDutyDoc d JOIN "
              "QV_InlandDutyReason r ON r.Reason = d.Reason JOIN QV_InlandDutyItems i ON i.Item = "
              "d.Item WHERE r.UseRegister = 1 AND r.StripReason = '' AND (r.RegisterCharge = 1 OR "
              "r.RegisterDischarge = 1) AND i.Export = 1 AND d.DocType IN (9830400, 9830402) AND "
              "d.PostingDate BETWEEN '2026-01-01 00:00:00' AND '2026-12-31 00:00:00' GROUP BY "
              "i.TributeCharges, d.PostingDate")) {}

    long Run() {
        long records = 0;
        double litres = 0, duty = 0;
        while (sqlite3_step(m_Registers.get()) == SQLITE_ROW) {
            records += sqlite3_column_int(m_Registers.get(), 1);
            litres += sqlite3_column_double(m_Registers.get(), 2);
        }
        sqlite3_reset(m_Registers.get());
        while (sqlite3_step(m_Summary.get()) == SQLITE_ROW)
            duty += sqlite3_column_double(m_Summary.get(), 2);
        sqlite3_reset(m_Summary.get());
        benchmark::DoNotOptimize(litres + duty);
        return records;
    }

private:
    RawDb m_Db;
    Statement m_Registers;
    Statement m_Summary;
};

std::map<int, PairResult>& Results() {
    static std::map<int, PairResult> results;
    return results;
}

// One side of a round at `lines`: the export through the platform, or the SQL's count of what
// it exports; both on the same data, each checked (untimed) to take every line.
AlternatingPair::Times ExportSide(int lines, bool platform) {
    Company& company = TheCompany(lines);
    long done = 0;
    AlternatingPair::Times times;
    if (platform) {
        company.ResetNumbers();
        times = AlternatingPair::Time([&] { done = ExportPlatform(company); });
    } else {
        RawExport raw(company);
        times = AlternatingPair::Time([&] { done = raw.Run(); });
    }
    if (done != lines)
        throw std::runtime_error(std::to_string(done) + " of " + std::to_string(lines) +
                                 " lines exported");
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterSizedRounds("Year", kRounds, 10000, 50000, ExportSide, Results());
    if (!RunRegisteredRounds(argc, argv)) return 1;

    const bool over = ReportSizes(Results(), 10000, 50000, "Year of", "lines, export / SQL", "line",
                                  kSmallLimit, kLimit, kGrowthLimit);
    Companies().clear();
    return over ? 1 : 0;
}
