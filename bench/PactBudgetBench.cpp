// The end-of-year budget computation beside the same scope totals and reached rows from
// hand-written SQL, in one run: 500 customers with four budget scopes each (all goods, an
// item, a commodity category, a producer) over a generated fiscal year of 10 000 sales lines
// and one of 40 000, with credit notes among the invoices, the two sides alternating round by
// round. The run fails when a reached row differs, when the median of the rounds' CPU ratios
// passes three (computation / SQL), or when the computation's cost per line at 40 000 lines
// passes 1.5 times its cost per line at 10 000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "AlternatingPair.h"
#include "NamedCodes.h"
#include "RawDb.h"
#include "erp/core/HostEnums.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlTransaction.h"
#include "testing/ModulesCompany.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/DBTEndYearBudget.h"

namespace {

// Documents per year are lines / kLinesPerDoc with integer division, so each size in kYears has to
// be a multiple of 8: 10,000 lines make 1,250 documents and 40,000 make 5,000.
constexpr int kCustomers = 500;
constexpr int kItems = 50;
constexpr int kLinesPerDoc = 8;
constexpr double kSqlLimit = 3.0;
constexpr double kGrowthLimit = 1.5;
constexpr int kRounds = 10;
// The four scope types are consecutive values from this one: all goods, then + 1 an item, + 2 a
// commodity category, + 3 a producer. Seed writes them by that arithmetic and the hand-written
// query tests them by the same arithmetic, so both change together.
constexpr long long kScopeAll = 7014LL * 65536;
// Decides which total a threshold is compared with: the quantity for this value, the taxable
// amount for any other.
constexpr long long kOnQuantity = 7013LL * 65536;
constexpr long long kOnValue = kOnQuantity + 1;

struct Year {
    int year;
    int lines;
};
// The line counts also key the results in main, where ReportSizes is given 10000 and 40000 as
// literals; a size changed here has to change there too.
constexpr Year kYears[] = {{2025, 10000}, {2026, 40000}};

// Pads the number to four digits, so Code("IT", 7) gives IT0007. The buffer holds 15 characters,
// and snprintf cuts off anything longer.
std::string Code(const char* prefix, int i) {
    char code[16];
    std::snprintf(code, sizeof code, "%s%04d", prefix, i);
    return code;
}

// Writes customers and their budget rows first, then items, then documents. Everything is derived
// from counters by remainders, with no random source, so two runs store the same rows and the
// comparison of the reached rows can be repeated.
void Seed(SqlConnection& db) {
    const long long customer = erp::enums::CustSuppCustomer;
    const auto cust = db.Prepare(
        "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES (?, ?, ?)");
    const auto info = db.Prepare(
        "INSERT INTO QV_CustomerInfo (CustSuppType, Customer, IsBands) VALUES (?, ?, ?)");
    const auto row = db.Prepare(
        "INSERT INTO QV_CustomerBudget (Line, FiscalYear, Customer, CalculationType, Code, "
        "BudgetType, HigherQuota, DiscountFormula, Discount1, DiscountValue) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, '2', 2, 0.1)");
    for (int c = 0; c < kCustomers; ++c) {
        cust->Execute({customer, Code("C", c), "Cliente " + Code("C", c)});
        // Odd customers have bands and even ones do not, so both ways of picking the reached
        // thresholds are exercised.
        info->Execute({customer, Code("C", c), static_cast<long long>(c % 2)});
        for (const Year& y : kYears) {
            const long long year = y.year;
            // Thresholds grow with the year's volume, 1 for 10,000 lines and 4 for 40,000, so that
            // the larger year does not reach more of them merely by selling more.
            const double scale = y.lines / 10000.0;
            long long line = 0;
            // Two thresholds per scope, so that bands matter.
            for (const double quota : {10.0, 30.0}) {
                row->Execute(
                    {++line, year, Code("C", c), kScopeAll, "", kOnQuantity, quota * scale});
                // One item sells far less than all goods together, hence the eighth: the
                // thresholds are 1.25 and 3.75 in the smaller year, 5 and 15 in the larger.
                row->Execute({++line, year, Code("C", c), kScopeAll + 1, Code("IT", c % kItems),
                              kOnQuantity, quota / 8 * scale});
                row->Execute({++line, year, Code("C", c), kScopeAll + 2, Code("CAT", c % 5),
                              kOnValue, quota * 2 * scale});
                row->Execute({++line, year, Code("C", c), kScopeAll + 3, Code("PR", c % 7),
                              kOnValue, quota * 3 * scale});
            }
        }
    }
    const auto item = db.Prepare(
        "INSERT INTO ERP_Item (Item, CommodityCtg, Producer, IsGood) VALUES (?, ?, ?, 1)");
    const auto adv = db.Prepare("INSERT INTO QV_AdvItems (Item, DisableBudget) VALUES (?, ?)");
    for (int i = 0; i < kItems; ++i) {
        item->Execute({Code("IT", i), Code("CAT", i % 5), Code("PR", i % 7)});
        // Items 24 and 49 are kept out of the budgets. Customers whose item scope names one of
        // them have a total of zero there and reach no threshold in the SQL.
        adv->Execute({Code("IT", i), static_cast<long long>(i % 25 == 24)});
    }
    const auto doc = db.Prepare(
        "INSERT INTO ERP_SaleDoc (SaleDocId, DocumentType, DocNo, DocumentDate, CustSuppType, "
        "CustSupp) VALUES (?, ?, ?, ?, ?, ?)");
    const auto line = db.Prepare(
        "INSERT INTO ERP_SaleDocDetail (SaleDocId, Line, DocumentType, Customer, Item, Qty, "
        "UnitValue, TaxableAmount, LineType, SaleType) VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, ?)");
    // Ids run on across the years, 1 to 1250 for the first and 1251 to 6250 for the second,
    // because both years share the document table.
    long long id = 0;
    for (const Year& y : kYears)
        for (int d = 0; d < y.lines / kLinesPerDoc; ++d) {
            ++id;
            // 37 has no factor in common with 500, so any 500 consecutive ids visit each customer
            // once: two or three documents each in the smaller year, ten in the larger.
            const int c = static_cast<int>(id * 37 % kCustomers);
            // Credit notes are stored with positive quantities and amounts like the invoices; the
            // hand-written query turns their sign when it reads them.
            const long long type =
                id % 10 == 0 ? erp::enums::SaleDocCreditNote : erp::enums::SaleDocInvoice;
            char date[32];
            // Days stop at 28, so every month and day pair is a valid date. The fixed width also
            // lets the query compare dates as text.
            std::snprintf(date, sizeof date, "%d-%02d-%02d 00:00:00", y.year, d % 12 + 1,
                          d % 28 + 1);
            doc->Execute({id, type, std::to_string(id), date, customer, Code("C", c)});
            for (int l = 1; l <= kLinesPerDoc; ++l) {
                const int seed = static_cast<int>(id * 13 + l);
                const double qty = seed % 5 + 1;
                // One line in eight is a gift, which the budgets do not count.
                const long long sale =
                    l == kLinesPerDoc ? erp::enums::SaleTypeTaxableGift : erp::enums::SaleTypeSale;
                line->Execute({id, static_cast<long long>(l), type, Code("C", c),
                               Code("IT", seed % kItems), qty, qty * (seed % 3 + 1),
                               erp::enums::SaleLineGoods, sale});
            }
        }
}

// A reached row: customer, scope type, code, threshold; and what it earns on.
using Key = std::tuple<std::string, long long, std::string, double>;
// Quantity and value are the totals of the whole scope, not the part above the threshold, so two
// bands reached in one scope carry the same three figures.
struct Totals {
    double quantity, value, budget;
};
using Reached = std::map<Key, Totals>;

// --- hand-written SQL ---------------------------------------------------------------------

class HandWritten {
public:
    // Both statements are prepared once, so the timed rounds only bind and run them. In m_Scopes a
    // line counts in every scope it matches. DISTINCT folds a scope's two thresholds into one row,
    // or each line would be added twice; the LEFT JOIN with TOTAL keeps a scope without lines, at
    // 0.0 instead of NULL.
    explicit HandWritten(const TestCompany& company) : m_Db(company) {
        m_Scopes = m_Db.Prepare(
            "WITH lines AS ("
            " SELECT h.CustSupp AS customer, l.Item AS item, i.CommodityCtg AS ctg, "
            "  i.Producer AS producer, "
            "  CASE WHEN h.DocumentType = ?4 THEN -l.Qty ELSE l.Qty END AS qty, "
            "  CASE WHEN h.DocumentType = ?4 THEN -l.TaxableAmount ELSE l.TaxableAmount END AS v "
            " FROM ERP_SaleDoc h JOIN ERP_SaleDocDetail l ON l.SaleDocId = h.SaleDocId "
            " JOIN QV_AdvItems a ON a.Item = l.Item AND a.DisableBudget = 0 "
            " LEFT JOIN ERP_Item i ON i.Item = l.Item "
            " WHERE h.DocumentDate BETWEEN ?2 AND ?3 AND h.DocumentType IN (?4, ?5, ?6, ?7) "
            "  AND l.SaleType = ?8 AND l.LineType IN (?9, ?10) AND l.Item <> ''), "
            "scopes AS (SELECT DISTINCT Customer, CalculationType, Code FROM QV_CustomerBudget "
            " WHERE FiscalYear = ?1) "
            "SELECT s.Customer, s.CalculationType, s.Code, "
            " TOTAL(l.qty), TOTAL(l.v), ci.IsBands "
            "FROM scopes s JOIN QV_CustomerInfo ci ON ci.Customer = s.Customer "
            "LEFT JOIN lines l ON l.customer = s.Customer AND ("
            " s.CalculationType = ?11 OR (s.CalculationType = ?11 + 1 AND l.item = s.Code) OR "
            " (s.CalculationType = ?11 + 2 AND l.ctg = s.Code) OR "
            " (s.CalculationType = ?11 + 3 AND l.producer = s.Code)) "
            "GROUP BY s.Customer, s.CalculationType, s.Code");
        // The order matters to Of: a scope's rows come together, highest threshold first.
        m_Rows = m_Db.Prepare(
            "SELECT Customer, CalculationType, Code, HigherQuota, BudgetType, Discount1, "
            "DiscountValue FROM QV_CustomerBudget WHERE FiscalYear = ?1 "
            "ORDER BY Customer, CalculationType, Code, HigherQuota DESC");
    }

    // Runs in two passes: the first reads each scope's totals into a map, the second walks the
    // budget rows and keeps the thresholds those totals reach.
    Reached Of(const Year& year) {
        struct Scope {
            double quantity, value;
            bool bands;
        };
        std::map<std::tuple<std::string, long long, std::string>, Scope> scopes;
        char from[32], to[32];
        std::snprintf(from, sizeof from, "%d-01-01 00:00:00", year.year);
        std::snprintf(to, sizeof to, "%d-12-31 00:00:00", year.year);
        sqlite3_stmt* s = m_Scopes.get();
        sqlite3_bind_int64(s, 1, year.year);
        // SQLITE_STATIC makes SQLite keep the pointer without copying, so both buffers have to
        // live until the last step. Bindings survive a reset, which is why each call binds again
        // before stepping.
        sqlite3_bind_text(s, 2, from, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, to, -1, SQLITE_STATIC);
        sqlite3_bind_int64(s, 4, erp::enums::SaleDocCreditNote);
        sqlite3_bind_int64(s, 5, erp::enums::SaleDocInvoice);
        sqlite3_bind_int64(s, 6, erp::enums::SaleDocAccompanyingInvoice);
        sqlite3_bind_int64(s, 7, erp::enums::SaleDocReceipt);
        sqlite3_bind_int64(s, 8, erp::enums::SaleTypeSale);
        sqlite3_bind_int64(s, 9, erp::enums::SaleLineGoods);
        sqlite3_bind_int64(s, 10, erp::enums::SaleLineService);
        sqlite3_bind_int64(s, 11, kScopeAll);
        while (sqlite3_step(s) == SQLITE_ROW)
            scopes[{benchraw::Text(s, 0), sqlite3_column_int64(s, 1), benchraw::Text(s, 2)}] = {
                sqlite3_column_double(s, 3), sqlite3_column_double(s, 4),
                sqlite3_column_int64(s, 5) != 0};
        // Without the reset, the binds of the next round would be refused.
        sqlite3_reset(s);
        Reached reached;
        sqlite3_stmt* r = m_Rows.get();
        sqlite3_bind_int64(r, 1, year.year);
        std::tuple<std::string, long long, std::string> done;
        while (sqlite3_step(r) == SQLITE_ROW) {
            const std::tuple<std::string, long long, std::string> scopeKey{
                benchraw::Text(r, 0), sqlite3_column_int64(r, 1), benchraw::Text(r, 2)};
            const auto scope = scopes.find(scopeKey);
            // A scope is missing when its customer has no QV_CustomerInfo row, since the inner
            // join drops it. The second test skips the lower thresholds of a scope already
            // settled.
            if (scope == scopes.end() || scopeKey == done) continue;
            const double quota = sqlite3_column_double(r, 3);
            const bool onQuantity = sqlite3_column_int64(r, 4) == kOnQuantity;
            const double total = onQuantity ? scope->second.quantity : scope->second.value;
            // A total short of the threshold by less than 1e-6 still reaches it, so rounding in
            // the sums cannot lose a row: 29.9999999 counts as 30.
            if (total < quota && std::fabs(total - quota) >= 1e-6) continue;
            // Discount1 is a percentage of the value and DiscountValue an amount per unit. With
            // the seeded 2 and 0.1, a value of 200 on 40 units earns 200 * 2 / 100 + 40 * 0.1 = 8.
            const double budget = scope->second.value * sqlite3_column_double(r, 5) / 100 +
                                  scope->second.quantity * sqlite3_column_double(r, 6);
            reached[{std::get<0>(scopeKey), std::get<1>(scopeKey), std::get<2>(scopeKey), quota}] =
                {scope->second.quantity, scope->second.value, budget};
            // Without bands only the highest reached threshold counts. A total of 45 against 30
            // and 10 gives the row of 30 alone; with bands it gives both.
            if (!scope->second.bands) done = scopeKey;
        }
        sqlite3_reset(r);
        return reached;
    }

private:
    // Declared before the statements, so it is built before they are prepared on it and destroyed
    // after them.
    benchraw::RawDb m_Db;
    benchraw::Statement m_Scopes;
    benchraw::Statement m_Rows;
};

// --- the computation ----------------------------------------------------------------------

Reached ThroughWizard(pactbatches::BDEndYearBudget& wizard, const Year& year) {
    wizard.year = year.year;
    wizard.OnYearChanged();
    if (!wizard.CalcolaBudget()) return {};
    Reached reached;
    const auto& list = *wizard.GetList();
    for (int i = 0; i < list.GetSize(); ++i) {
        const pactbatches::TEndYearBudget& r = *list.GetRow(i);
        reached[{r.Customer.GetString(), static_cast<long long>(r.CalculationType.GetValue()),
                 r.Code.GetString(), r.HigherQuota}] = {r.TotQuantity, r.TotTaxableAmount,
                                                        r.Budget};
    }
    return reached;
}

// Two empty results count as a disagreement, since they would prove nothing. Once the sizes match,
// finding each computed key among the SQL's is enough, as no extra row can be left over. The
// threshold is part of the key and has to match exactly; only the totals have a tolerance.
bool Agree(pactbatches::BDEndYearBudget& wizard, HandWritten& sql, const Year& year) {
    const Reached a = ThroughWizard(wizard, year);
    const Reached b = sql.Of(year);
    if (a.size() != b.size() || a.empty()) {
        std::printf("year %d: the computation reaches %zu rows, the SQL %zu\n", year.year, a.size(),
                    b.size());
        return false;
    }
    for (const auto& [key, totals] : a) {
        const auto other = b.find(key);
        if (other == b.end() || std::fabs(totals.quantity - other->second.quantity) > 1e-6 ||
            std::fabs(totals.value - other->second.value) > 1e-6 ||
            std::fabs(totals.budget - other->second.budget) > 1e-6) {
            std::printf("year %d, %s: the computation and the SQL differ\n", year.year,
                        std::get<0>(key).c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ModulesCompany company("PactBatches");
    {
        SqlTransaction seed(company.GetConnection());
        Seed(company.GetConnection());
        // Has to follow Seed, because it finds the codes to enter by reading the rows that name
        // them.
        benchcodes::EnterNamedCodes(company.GetConnection());
        seed.Commit();
    }
    AfxSetApplicationDate(DataDate(31, 12, 2026));
    auto* wizard = dynamic_cast<pactbatches::BDEndYearBudget*>(AfxGetTbCmdManager()->RunDocument(
        "Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget", "BackGround"));
    if (!wizard) {
        std::printf("the wizard does not open\n");
        return 1;
    }
    HandWritten handWritten(company);
    // Both years are compared before anything is timed, so a wrong result ends the run without a
    // ratio being printed.
    for (const Year& year : kYears)
        if (!Agree(*wizard, handWritten, year)) return 1;

    // The registered functions run later, inside RunRegisteredRounds, and write here by reference,
    // so the map has to outlive that call. The year is captured by copy.
    std::map<int, PairResult> results;
    for (const Year& year : kYears) {
        RegisterRounds(
            "Year/" + std::to_string(year.lines),
            [wizard, &handWritten, &results, year](benchmark::State& state) {
                AlternatingPair rounds;
                // The computation is passed first and the SQL second, matching the ratio named in
                // the report. DoNotOptimize keeps the compiler from dropping a result nobody
                // reads.
                for (auto _ : state)
                    rounds.Round(
                        state, [&] { benchmark::DoNotOptimize(ThroughWizard(*wizard, year)); },
                        [&] { benchmark::DoNotOptimize(handWritten.Of(year)); });
                results[year.lines] = rounds.Result();
                state.counters["ratio"] = rounds.Result().ratio;
            },
            kRounds);
    }
    if (!RunRegisteredRounds(argc, argv)) return 1;

    const bool over = ReportSizes(results, 10000, 40000, "Year of", "lines, computation / SQL",
                                  "line", kSqlLimit, kGrowthLimit);
    // Closes the wizard while the company is still alive; the pointer must not be used after this.
    AfxGetTbCmdManager()->CloseAllDocuments();
    return over ? 1 : 0;
}
