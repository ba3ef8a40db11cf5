// The commercial plan wizard's item list beside the same plan strings from hand-written SQL,
// in one run: a supplier of 2 500 items and one of 10 000, each item with four commercial
// discount lines in each of two years (20 000 and 80 000 plan lines), the two sides alternating
// round by round. The run fails when a string differs, when the median of the rounds' CPU ratios
// passes three (wizard / SQL), or when its cost per plan line at 80 000 lines passes 1.5 times
// its cost per plan line at 20 000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "AlternatingPair.h"
#include "RawDb.h"
#include "dezudareduvurodo/batchdocuments/BDWizardCreaCommPlan.h"
#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"
#include "dezudareduvurodo/components/DiscountString.h"
#include "erp/core/HostEnums.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlTransaction.h"
#include "testing/ModulesCompany.h"

namespace {

constexpr double kSqlLimit = 3.0;
constexpr double kGrowthLimit = 1.5;
constexpr int kRounds = 10;
constexpr int kLinesPerYear = 4;

struct Supplier {
    const char* code;
    int items;
    int first;  // the number of its first item
};
// The item ranges don't overlap, 0 to 2499 and 2500 to 12499, so every item has one supplier and
// is inserted once.
constexpr Supplier kSuppliers[] = {{"S20", 2500, 0}, {"S80", 10000, 2500}};

// Five digits with leading zeros keep the codes the same length for all 12500 items.
std::string Code(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "IT%05d", i);
    return code;
}

// Item -> (this year's plan, last year's plan).
using Plans = std::map<std::string, std::pair<std::string, std::string>>;

// Gives each item one supplier and eight plan lines, four for each year, all derived from the
// item's number so that runs are comparable.
void Seed(SqlConnection& db) {
    const auto supplier = db.Prepare(
        "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES (?, ?, ?)");
    const auto item = db.Prepare(
        "INSERT INTO ERP_Item (Item, Description, HasSuppliers, Disabled) VALUES (?, ?, 1, ?)");
    const auto pair = db.Prepare("INSERT INTO ERP_ItemSuppliers (Item, Supplier) VALUES (?, ?)");
    const auto line = db.Prepare(
        "INSERT INTO QV_ItemSuppCommDiscounts (Item, Supplier, FiscalYear, Line, Description, "
        "DiscountType, DiscountValue, Startingdate, Endingdate, IsDisabled) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, '1799-12-31 00:00:00', ?)");
    for (const Supplier& s : kSuppliers) {
        supplier->Execute({static_cast<long long>(erp::enums::CustSuppSupplier),
                           std::string(s.code), std::string("Fornitore ") + s.code});
        for (int i = s.first; i < s.first + s.items; ++i) {
            // One item in fifty is disabled; the wizard and the SQL both leave it out.
            item->Execute({Code(i), "Articolo " + Code(i), static_cast<long long>(i % 50 == 7)});
            pair->Execute({Code(i), std::string(s.code)});
            for (const long long year : {2025LL, 2026LL})
                // Lines stored out of their order: the strings follow Line.
                for (int l = kLinesPerYear; l >= 1; --l) {
                    const int seed = i * 7 + l + static_cast<int>(year);
                    line->Execute({Code(i), std::string(s.code), year, static_cast<long long>(l),
                                   "riga " + std::to_string(l),
                                   seed % 3 ? 459800577LL : 459800576LL, (seed % 40) / 4.0,
                                   std::string(year == 2025 ? "2025" : "2026") + "-01-01 00:00:00",
                                   static_cast<long long>(seed % 17 == 0)});
                }
        }
    }
}

class HandWritten {
public:
    explicit HandWritten(const TestCompany& company) : m_Db(company) {
        // The conditions on the plan lines stand in the join, not in WHERE, so that an item
        // without an enabled line still comes back, as one row with a NULL year. The order by Line
        // decides the order of the tokens in each string.
        m_Lines = m_Db.Prepare(
            "SELECT i.Item, l.FiscalYear, l.DiscountType, l.DiscountValue FROM ERP_Item i "
            "JOIN ERP_ItemSuppliers s ON s.Item = i.Item AND s.Supplier = ?1 "
            "LEFT JOIN QV_ItemSuppCommDiscounts l ON l.Item = i.Item AND l.Supplier = ?1 "
            "  AND l.IsDisabled = 0 AND l.FiscalYear IN (?2, ?2 - 1) "
            "WHERE i.HasSuppliers = 1 AND i.Disabled = 0 "
            "ORDER BY i.Item, l.FiscalYear, l.Line");
    }
    Plans Of(const Supplier& supplier) {
        sqlite3_stmt* s = m_Lines.get();
        sqlite3_bind_text(s, 1, supplier.code, -1, SQLITE_STATIC);
        // Has to be the year main sets as the wizard's FiscalYear; the query takes the year before
        // it from the same parameter.
        sqlite3_bind_int64(s, 2, 2026);
        Plans plans;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // Looking the item up creates its entry, so an item without lines is still listed,
            // with two empty strings.
            auto& plan = plans[benchraw::Text(s, 0)];
            if (sqlite3_column_type(s, 1) == SQLITE_NULL) continue;
            // The tokens are written by the program's own DiscountString, so this side's time
            // includes the formatting as well as the query.
            tradeparts::DiscountString::AppendToken(
                sqlite3_column_int64(s, 1) == 2026 ? plan.first : plan.second,
                static_cast<DWORD>(sqlite3_column_int64(s, 2)), sqlite3_column_double(s, 3));
        }
        sqlite3_reset(s);
        return plans;
    }

private:
    // Has to outlive the statement, hence its place before it.
    benchraw::RawDb m_Db;
    benchraw::Statement m_Lines;
};

// Changes only the supplier and reloads the list; the year and the discount flags must already be
// set, as main does once after opening the wizard.
Plans ThroughWizard(tradebatches::BDWizardCreaCommPlan& wizard, const Supplier& supplier) {
    wizard.Supplier = supplier.code;
    wizard.LoadItemsList();
    Plans plans;
    const auto& list = *wizard.GetItemsList();
    for (int i = 0; i < list.GetSize(); ++i) {
        const tradebatches::TCommPlanDetail& row = *list.GetDetail(i);
        plans[row.Item.GetString()] = {row.CommercialPlan.GetString(),
                                       row.OldCommercialPlan.GetString()};
    }
    return plans;
}

}  // namespace

int main(int argc, char** argv) {
    ModulesCompany company("TradeBatches");
    {
        SqlTransaction seed(company.GetConnection());
        Seed(company.GetConnection());
        seed.Commit();
    }
    AfxSetApplicationDate(DataDate(10, 3, 2026));
    auto* wizard =
        dynamic_cast<tradebatches::BDWizardCreaCommPlan*>(AfxGetTbCmdManager()->RunDocument(
            "Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan", "BackGround"));
    if (!wizard) {
        std::printf("the wizard does not open\n");
        return 1;
    }
    wizard->FiscalYear = 2026;
    wizard->CommDiscount = true;
    wizard->InvoiceDiscount = false;
    HandWritten handWritten(company);
    for (const Supplier& s : kSuppliers) {
        const Plans a = ThroughWizard(*wizard, s);
        const Plans b = handWritten.Of(s);
        // The count is checked as well, since two empty lists would also be equal. One item in
        // fifty is disabled, so 2500 - 50 = 2450 and 10000 - 200 = 9800 are expected; this needs
        // item counts and first numbers that are multiples of 50.
        if (a != b || a.size() != static_cast<size_t>(s.items - s.items / 50)) {
            std::printf("%s: the wizard lists %zu items, the SQL %zu, or their plans differ\n",
                        s.code, a.size(), b.size());
            return 1;
        }
    }

    std::map<int, PairResult> results;
    for (const Supplier& s : kSuppliers) {
        // 2500 * 4 * 2 = 20000 and 10000 * 4 * 2 = 80000, the keys under which ReportSizes looks
        // for the results below.
        const int lines = s.items * kLinesPerYear * 2;
        RegisterRounds(
            "ItemList/" + std::to_string(lines),
            [wizard, &handWritten, &results, s, lines](benchmark::State& state) {
                AlternatingPair rounds;
                for (auto _ : state)
                    rounds.Round(
                        state, [&] { benchmark::DoNotOptimize(ThroughWizard(*wizard, s)); },
                        [&] { benchmark::DoNotOptimize(handWritten.Of(s)); });
                results[lines] = rounds.Result();
                state.counters["ratio"] = rounds.Result().ratio;
            },
            kRounds);
    }
    // False for an unknown option or a benchmark that ended with an error; the program then fails
    // without printing ratios.
    if (!RunRegisteredRounds(argc, argv)) return 1;

    // A size filtered out on the command line is skipped, and the growth is checked only when both
    // sizes ran.
    const bool over = ReportSizes(results, 20000, 80000, "Plan of", "lines, wizard / SQL", "line",
                                  kSqlLimit, kGrowthLimit);
    AfxGetTbCmdManager()->CloseAllDocuments();
    return over ? 1 : 0;
}
