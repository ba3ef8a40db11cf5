// What the empties hooks add to deferred invoicing: the same run of delivery notes of 20 lines
// (ten notes a customer, each line in cases whose unit carries one of five crates) invoiced by
// BDDeferredInvoicing with the libraries up to the sales empties hooks loaded (the batch's
// client document, the empties grid on each invoice, the notes' grids to carry over) and with
// no Calicore library at all, side by side in one run at 250 (four times over, as much work as
// the larger) and 1,000 notes, the two sides and the two sizes alternating round by round on
// fresh companies (only one set of libraries can be loaded at a
// time). It prints the medians of the rounds' CPU ratios and fails when the run with the hooks
// costs more than three times the plain one, or when its time per note at 1,000 notes passes
// 1.5 times that at 250.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "NamedCodes.h"
#include "RawDb.h"
#include "erp/sales/BDDeferredInvoicing.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace benchraw;

constexpr double kLimit = 3.0;
constexpr double kGrowthLimit = 1.5;
constexpr int kLines = 20;
constexpr int kNotesPerCustomer = 10;
constexpr int kContainers = 5;
constexpr int kSmall = 250;
constexpr int kLarge = 1000;
// Five rounds: the median of three is one round, which a burst of the machine's load moves.
constexpr int kRounds = 5;
constexpr long long kNoteType = 3407873;
constexpr long long kInvoiceType = 3407874;

std::string Code(const char* prefix, int i) {
    char code[16];
    std::snprintf(code, sizeof code, "%s%04d", prefix, i);
    return code;
}

// The company of one side: `notes` issued delivery notes of March 2026 not yet invoiced.
class Company {
public:
    Company(int notes, bool withHooks)
        : m_Company(withHooks ? "HubSalesHooks" : "ErpSales"), m_bHooks(withHooks) {
        RawDb db(m_Company);
        db.Exec("BEGIN IMMEDIATE");
        Masters(db);
        Notes(db, notes);
        db.Exec("COMMIT");
        benchcodes::EnterNamedCodes(m_Company.GetConnection());
    }
    ModulesCompany& Get() { return m_Company; }

private:
    void Masters(RawDb& db) const {
        for (int c = 0; c < kNotesPerCustomer * kLarge; c += kNotesPerCustomer) {
            const std::string sql = "INSERT INTO ERP_CustSupp (CustSupp, CompanyName) VALUES ('" +
                                    Code("C", c / kNotesPerCustomer) + "', 'Bar')";
            db.Exec(sql.c_str());
        }
        const std::string unitColumns = m_bHooks ? ", Empty" : "";
        for (int i = 0; i < kLines; ++i) {
            std::string sql =
                "INSERT INTO ERP_Item (Item, Description, BaseUoM, BasePrice, IsGood) VALUES ('" +
                Code("IT", i) + "', 'Beverage', 'PZ', " + std::to_string(1.0 + i * 0.25) +
                ", 1);INSERT INTO ERP_ItemsComparableUoM (Item, ComparableUoM, BaseUoMQty" +
                unitColumns + ") VALUES ('" + Code("IT", i) + "', 'CT', 24" +
                (m_bHooks ? ", '" + Code("CRATE", i % kContainers) + "'" : std::string()) + ")";
            db.Exec(sql.c_str());
        }
        if (!m_bHooks) return;
        db.Exec(
            "INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti, EmptyStorage, "
            "DeliveryReason, ContextDelivery, PacksUoMMoviment, ReturnOnSaleReason) VALUES (1, "
            "1, 'VUOTI', 'CONS', 1, 1, 'RS');"
            "INSERT INTO ERP_InventoryReasons (Reason, Description) VALUES ('CONS', 'Empties')");
        for (int c = 0; c < kContainers; ++c) {
            const std::string sql =
                "INSERT INTO ERP_Item (Item, Description, BaseUoM) VALUES ('" + Code("CRATE", c) +
                "', 'Crate', 'NR');INSERT INTO QV_SaleEmpty (Empty, IsEmpty, " +
                "Description, DepositValue, IsDeposit) VALUES ('" + Code("CRATE", c) +
                "', 1, 'Crate', " + std::to_string(1.5 + c) + ", 1)";
            db.Exec(sql.c_str());
        }
    }
    void Notes(RawDb& db, int notes) const {
        const Statement head = db.Prepare(
            "INSERT INTO ERP_SaleDoc (SaleDocId, DocumentType, DocNo, DocumentDate, CustSupp, "
            "Issued) VALUES (?, 3407873, ?, '2026-03-02 00:00:00', ?, 1)");
        const Statement line = db.Prepare(
            "INSERT INTO ERP_SaleDocDetail (SaleDocId, Line, Item, UoM, Qty, UnitValue, Packs, "
            "PacksUoM, TaxableAmount) VALUES (?, ?, ?, 'CT', ?, 2.0, ?, 'CT', ?)");
        const Statement grid = db.Prepare(
            m_bHooks ? "INSERT INTO QV_SaleEmptyMov (Document_Id, DocType, DocDate, "
                       "StoragePhase1) VALUES (?, 3407873, '2026-03-02 00:00:00', 'VUOTI')"
                     : "SELECT ?");
        const Statement row = db.Prepare(
            m_bHooks ? "INSERT INTO QV_SaleEmptyMovDetail (Line, Document_Id, DocType, Empty, "
                       "DeliveredQty, TotalDeliveredQty, IsDeposit, IsAutomatic, DocIdRef, "
                       "LineRef) VALUES (?, ?, 3407873, ?, ?, ?, 1, 1, ?, ?)"
                     : "SELECT ?");
        for (int n = 1; n <= notes; ++n) {
            sqlite3_bind_int(head.get(), 1, n);
            BindText(head.get(), 2, std::to_string(n));
            BindText(head.get(), 3, Code("C", (n - 1) / kNotesPerCustomer));
            Check(db.Get(), sqlite3_step(head.get()), SQLITE_DONE);
            sqlite3_reset(head.get());
            for (int l = 1; l <= kLines; ++l) {
                const int cases = 1 + (n + l) % 6;
                sqlite3_bind_int(line.get(), 1, n);
                sqlite3_bind_int(line.get(), 2, l);
                BindText(line.get(), 3, Code("IT", l - 1));
                sqlite3_bind_double(line.get(), 4, cases);
                sqlite3_bind_double(line.get(), 5, cases);
                sqlite3_bind_double(line.get(), 6, 2.0 * cases);
                Check(db.Get(), sqlite3_step(line.get()), SQLITE_DONE);
                sqlite3_reset(line.get());
            }
            if (!m_bHooks) continue;
            sqlite3_bind_int(grid.get(), 1, n);
            Check(db.Get(), sqlite3_step(grid.get()), SQLITE_DONE);
            sqlite3_reset(grid.get());
            for (int c = 0; c < kContainers; ++c) {
                int crates = 0;
                for (int l = 1; l <= kLines; ++l)
                    if ((l - 1) % kContainers == c) crates += 1 + (n + l) % 6;
                sqlite3_bind_int(row.get(), 1, c + 1);
                sqlite3_bind_int(row.get(), 2, n);
                BindText(row.get(), 3, Code("CRATE", c));
                sqlite3_bind_double(row.get(), 4, crates);
                sqlite3_bind_double(row.get(), 5, crates);
                sqlite3_bind_int(row.get(), 6, n);
                sqlite3_bind_int(row.get(), 7, c + 1);
                Check(db.Get(), sqlite3_step(row.get()), SQLITE_DONE);
                sqlite3_reset(row.get());
            }
        }
    }

    ModulesCompany m_Company;
    bool m_bHooks;
};

long long Count(RawDb& db, const std::string& sql) {
    const Statement count = db.Prepare(sql.c_str());
    sqlite3_step(count.get());
    return sqlite3_column_int64(count.get(), 0);
}

// One side's share of a round: a fresh company (untimed), the run (timed), and the checks
// of what it stored (untimed).
AlternatingPair::Times Invoice(int notes, bool withHooks) {
    Company company(notes, withHooks);
    AfxSetApplicationDate(DataDate(10, 3, 2026));
    auto* batch = dynamic_cast<erp::BDDeferredInvoicing*>(
        company.Get().GetLoader().GetCommandManager()->RunDocument(
            "ERP.Sales.BatchDocuments.DeferredInvoicing", "BackGround"));
    if (!batch) throw std::runtime_error("deferred invoicing does not open");
    const AlternatingPair::Times times = AlternatingPair::Time([&] { batch->BatchStart(); });
    const std::string messages = batch->GetMessages()->ToString();
    const size_t invoices = batch->GetProducedIds().size();
    company.Get().GetLoader().GetCommandManager()->CloseAllDocuments();
    if (invoices != static_cast<size_t>(notes / kNotesPerCustomer))
        throw std::runtime_error("the run made " + std::to_string(invoices) +
                                 " invoices: " + messages);
    RawDb db(company.Get());
    if (Count(db,
              "SELECT COUNT(*) FROM ERP_SaleDocDetail d JOIN ERP_SaleDoc h ON h.SaleDocId "
              "= d.SaleDocId WHERE h.DocumentType = " +
                  std::to_string(kInvoiceType)) != static_cast<long long>(notes) * kLines ||
        Count(db, "SELECT COUNT(*) FROM ERP_SaleDoc WHERE Invoiced = 0 AND DocumentType = " +
                      std::to_string(kNoteType)) != 0)
        throw std::runtime_error("a note was not invoiced");
    if (withHooks && Count(db,
                           "SELECT COUNT(DISTINCT Document_Id) FROM QV_SaleEmptyMovDetail "
                           "WHERE DocType = " +
                               std::to_string(kInvoiceType)) != static_cast<long long>(invoices))
        throw std::runtime_error("an invoice has no empties");
    return times;
}

std::map<int, PairResult>& Results() {
    static std::map<int, PairResult> results;
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterSizedRounds("DeferredInvoicing", kRounds, kSmall, kLarge, Invoice, Results());
    if (!RunRegisteredRounds(argc, argv)) return 1;

    const bool over =
        ReportSizes(Results(), kSmall, kLarge, "Deferred invoicing of",
                    "notes, with the empties hooks / plain", "note", kLimit, kGrowthLimit);
    return over ? 1 : 0;
}
