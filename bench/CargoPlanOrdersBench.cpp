// The cargo-plan wizard's order list beside the same rows and weights from hand-written SQL,
// in one run: a generated month of 1 250 open sale orders with 10 000 goods lines and one of
// 5 000 orders with 40 000 lines, over 500 customers (options with turn and distance, closing
// days), 100 ship-to branches and 50 items weighed by their case unit, the two sides alternating
// round by round. The run fails when a row differs, when the median of the rounds' CPU ratios
// passes three (wizard / SQL), or when its cost per line
// at 40 000 lines passes 1.5 times its cost per line at 10 000.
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
#include "roviradavorov/batchdocuments/BDWizardCargoPlan.h"
#include "roviradavorov/dbl/TSalesOrderList.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlTransaction.h"
#include "testing/ModulesCompany.h"

namespace {

constexpr int kCustomers = 500;
constexpr int kBranches = 100;
constexpr int kItems = 50;
constexpr int kLinesPerOrder = 8;
constexpr double kSqlLimit = 3.0;
constexpr double kGrowthLimit = 1.5;
constexpr int kRounds = 10;
// The low 16 bits hold the choice and the rest the enumeration: 7003 * 65536 + 1 = 458948609
// leaves 1 and reads as closed, while 458948608 leaves 0 and reads as open.
constexpr long long kClosed = 7003LL * 65536 + 1;

// The bounds are inclusive and compared as text by the SQL, which works because the stored order
// dates have the same fixed-width form.
struct Month {
    int month;
    int orders;
    const char* from;
    const char* to;
};
// With kLinesPerOrder these give 1250 * 8 = 10000 and 5000 * 8 = 40000 lines, the two sizes main
// passes to ReportSizes; changing either count means changing those arguments too.
constexpr Month kMonths[] = {{2, 1250, "2026-02-01 00:00:00", "2026-02-28 00:00:00"},
                             {3, 5000, "2026-03-01 00:00:00", "2026-03-31 00:00:00"}};

std::string Code(const char* prefix, int i) {
    char code[16];
    std::snprintf(code, sizeof code, "%s%04d", prefix, i);
    return code;
}
// A repeatable pseudo-random value from 0 to just below `range` in steps of 0.25, which a double
// holds exactly. Quarters(1, 80) is 7919 % 320 = 239, so 59.75. The product is an int and stays in
// range up to a seed of 271181; the largest seed used here is 81261.
double Quarters(int seed, int range) {
    return (seed * 7919 % (range * 4)) / 4.0;
}

// The order list's row as both sides see it.
struct Row {
    std::string city, turn;
    double distance, weight, volume;
    bool closed;
    bool operator==(const Row&) const = default;
};
using Rows = std::map<long long, Row>;

// Fills the tables so that the branches of the order list's rules are met: customers with and
// without options, closing days or a branch, and items with and without a weight per case. The
// values derive from the loop counters alone, so every run measures the same data.
void Seed(SqlConnection& db) {
    db.Execute(
        "INSERT INTO QV_SaleDefault (Default_Id, PacksUoMMoviment, RicostruzioneVuoti) "
        "VALUES (1, 1, 1)");
    const long long customer = erp::enums::CustSuppCustomer;
    const auto cust = db.Prepare(
        "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName, City, OpeningTimes) "
        "VALUES (?, ?, ?, ?, '8-12')");
    const auto opts = db.Prepare(
        "INSERT INTO ERP_CustSuppCustomerOptions (CustSuppType, CustSupp, VehicleTurn, "
        "DeliveryDay, Distance) VALUES (?, ?, ?, ?, ?)");
    const auto info = db.Prepare(
        "INSERT INTO QV_CustomerInfo (CustSuppType, Customer, Tuesday) VALUES (?, ?, ?)");
    for (int c = 0; c < kCustomers; ++c) {
        cust->Execute({customer, Code("C", c), "Cliente " + Code("C", c), Code("CITY", c % 40)});
        // Every fifth customer gets no options row, so turn and distance must fall back to empty
        // and 0.
        if (c % 5 != 4)
            opts->Execute({customer, Code("C", c), Code("T", c % 12), 7009LL * 65536 + c % 7 + 1,
                           Quarters(c, 80)});
        // Customer 3 gets a closed Tuesday, customer 6 an open one and customer 1 no row at all,
        // which has to count as open.
        if (c % 3 == 0) info->Execute({customer, Code("C", c), c % 2 ? kClosed : 7003LL * 65536});
    }
    const auto branch = db.Prepare(
        "INSERT INTO ERP_CustSuppBranches (CustSuppType, CustSupp, Branch, Description, City, "
        "VehicleTurn, DeliveryDay, Distance, Tuesday) VALUES (?, ?, 'B1', 'Sede', ?, ?, ?, ?, ?)");
    // Branch b belongs to customer b * 5, the same rule by which the orders below choose who may
    // ship to B1.
    for (int b = 0; b < kBranches; ++b)
        branch->Execute({customer, Code("C", b * 5), Code("BCITY", b % 20), Code("T", b % 7),
                         7009LL * 65536 + 3, Quarters(b, 30), b % 4 ? 0LL : kClosed});
    const auto unit = db.Prepare(
        "INSERT INTO ERP_ItemsComparableUoM (Item, ComparableUoM, BaseUoMQty, GrossWeight, "
        "GrossVolume, NetWeight) VALUES (?, 'CT', 12, ?, ?, ?)");
    // Every tenth item has a case unit without gross weight and volume, so its lines have to fall
    // back to the weights stored on the line itself.
    for (int i = 0; i < kItems; ++i)
        unit->Execute({Code("IT", i), i % 10 ? Quarters(i, 20) : 0.0,
                       i % 10 ? Quarters(i + 1, 1) : 0.0, Quarters(i, 18)});

    const auto order = db.Prepare(
        "INSERT INTO ERP_SalesOrder (SaleOrdId, OrderNo, OrderDate, CustSuppType, CustSupp, "
        "Delivered, Invoiced, ShipToBranch, Area) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'A1')");
    const auto line = db.Prepare(
        "INSERT INTO ERP_SaleOrdDetails (SaleOrdId, Line, SubId, LineType, Item, Qty, PacksUoM, "
        "Packs, GrossWeight, GrossVolume) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Runs on across the months, 1 to 1250 and then 1251 to 6250, because both months share one
    // order table.
    long long id = 0;
    for (const Month& m : kMonths)
        for (int o = 0; o < m.orders; ++o) {
            ++id;
            // 37 and 500 have no common factor, so any 500 consecutive orders reach each customer
            // exactly once.
            const int c = static_cast<int>(id * 37 % kCustomers);
            char date[32];
            // Days stay within 1 to 28, so the dates are valid in February and fall inside their
            // own month's bounds.
            std::snprintf(date, sizeof date, "2026-%02d-%02d 00:00:00", m.month, o % 28 + 1);
            // One order in twenty is already delivered or invoiced; one customer in five
            // ships some orders to its branch.
            order->Execute({id, std::to_string(id), date, customer, Code("C", c),
                            static_cast<long long>(id % 40 == 0),
                            static_cast<long long>(id % 40 == 1),
                            c % 5 == 0 && c / 5 < kBranches && id % 2 ? "B1" : ""});
            for (int l = 1; l <= kLinesPerOrder; ++l) {
                // Spreads the weight cases over the lines: one in four has no packs unit and one
                // in nine has 0 packs, and both then count with the line's own weight instead of
                // packs times the unit's.
                const int seed = static_cast<int>(id * 13 + l);
                // The last line of each order carries another type than goods, so a side that
                // forgot to filter by line type would show a different weight.
                const long long kind =
                    l == kLinesPerOrder ? DataEnum::MakeValue(54, 1) : erp::enums::SaleLineGoods;
                // A line's identity is its first position, as an order entered so gives it.
                line->Execute({id, static_cast<long long>(l), static_cast<long long>(l), kind,
                               Code("IT", seed % kItems), 1.0, seed % 4 ? "CT" : "",
                               static_cast<double>(seed % 9), Quarters(seed, 50),
                               Quarters(seed + 3, 2)});
            }
        }
}

// --- hand-written SQL ---------------------------------------------------------------------

class HandWritten {
public:
    explicit HandWritten(const TestCompany& company) : m_Db(company) {
        // Once the ship-to branch is found, city, turn, distance and closing day all come from it,
        // even where its value is empty; otherwise they come from the customer. Weight and volume
        // travel as one text because a scalar subquery returns a single column, which spares a
        // second pass over the lines. TOTAL answers 0.0 where SUM would answer NULL, so an order
        // without goods lines still gives two numbers.
        m_Orders = m_Db.Prepare(
            "SELECT o.SaleOrdId, "
            "CASE WHEN b.Branch IS NULL THEN COALESCE(c.City, '') ELSE b.City END, "
            "CASE WHEN b.Branch IS NULL THEN COALESCE(p.VehicleTurn, '') ELSE b.VehicleTurn END, "
            "CASE WHEN b.Branch IS NULL THEN COALESCE(p.Distance, 0) ELSE b.Distance END, "
            "CASE WHEN b.Branch IS NULL THEN COALESCE(i.Tuesday, 0) ELSE b.Tuesday END, "
            "(SELECT TOTAL(CASE WHEN u.Item IS NOT NULL AND (l.Packs * u.GrossWeight <> 0 OR "
            "   l.Packs * u.GrossVolume <> 0) THEN l.Packs * u.GrossWeight ELSE l.GrossWeight END) "
            " || '|' || TOTAL(CASE WHEN u.Item IS NOT NULL AND (l.Packs * u.GrossWeight <> 0 OR "
            "   l.Packs * u.GrossVolume <> 0) THEN l.Packs * u.GrossVolume ELSE l.GrossVolume END) "
            " FROM ERP_SaleOrdDetails l LEFT JOIN ERP_ItemsComparableUoM u "
            "   ON u.Item = l.Item AND u.ComparableUoM = l.PacksUoM AND l.PacksUoM <> '' "
            " WHERE l.SaleOrdId = o.SaleOrdId AND l.LineType = ?3) "
            "FROM ERP_SalesOrder o "
            "LEFT JOIN ERP_CustSupp c ON c.CustSuppType = o.CustSuppType AND c.CustSupp = "
            "o.CustSupp "
            "LEFT JOIN ERP_CustSuppCustomerOptions p ON p.CustSuppType = o.CustSuppType "
            "  AND p.CustSupp = o.CustSupp "
            "LEFT JOIN ERP_CustSuppBranches b ON o.ShipToBranch <> '' AND b.CustSuppType = "
            "  o.CustSuppType AND b.CustSupp = o.CustSupp AND b.Branch = o.ShipToBranch "
            "LEFT JOIN QV_CustomerInfo i ON i.CustSuppType = o.CustSuppType "
            "  AND i.Customer = o.CustSupp "
            "WHERE o.Delivered = 0 AND o.Invoiced = 0 AND o.OrderDate BETWEEN ?1 AND ?2 "
            "AND NOT EXISTS (SELECT 1 FROM CP_CargoPlanDetail d WHERE d.SaleOrd_Id = o.SaleOrdId) "
            "ORDER BY o.CustSupp, o.OrderDate");
    }

    // Runs the statement prepared in the constructor, so the rounds don't pay for parsing the SQL
    // again. SQLITE_STATIC leaves the text uncopied, which holds because the bounds are string
    // literals.
    Rows Of(const Month& month) {
        sqlite3_stmt* s = m_Orders.get();
        sqlite3_bind_text(s, 1, month.from, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 2, month.to, -1, SQLITE_STATIC);
        sqlite3_bind_int64(s, 3, erp::enums::SaleLineGoods);
        Rows rows;
        while (sqlite3_step(s) == SQLITE_ROW) {
            // The text has the form "12.5|0.75": what stands before the bar is the weight, what
            // follows it the volume.
            const std::string weights = benchraw::Text(s, 5);
            const auto bar = weights.find('|');
            rows[sqlite3_column_int64(s, 0)] = {benchraw::Text(s, 1),
                                                benchraw::Text(s, 2),
                                                sqlite3_column_double(s, 3),
                                                std::stod(weights.substr(0, bar)),
                                                std::stod(weights.substr(bar + 1)),
                                                sqlite3_column_int64(s, 4) % 65536 != 0};
        }
        // Without the reset the next round's binds would be refused, as SQLite doesn't bind to a
        // statement still in the middle of its run.
        sqlite3_reset(s);
        return rows;
    }

private:
    // Declared before the statement so that it is destroyed after it: members go in reverse order,
    // and a statement has to be finalized before its connection closes.
    benchraw::RawDb m_Db;
    benchraw::Statement m_Orders;
};

// --- the wizard ---------------------------------------------------------------------------

Rows ThroughWizard(haulbatches::BDWizardCargoPlan& wizard, const Month& month) {
    wizard.m_StartDate = DataDate::Parse(month.from);
    wizard.m_EndingDate = DataDate::Parse(month.to);
    wizard.RiempiListaOrdini();
    Rows rows;
    const auto& list = *wizard.GetOrderList();
    for (int i = 0; i < list.GetSize(); ++i) {
        const haultables::TSalesOrderList& r = *list.GetDetail(i);
        rows[r.SaleOrd_Id] = {r.City.GetString(), r.VehicleTurn.GetString(),
                              r.Distance,         r.GrossWeight,
                              r.GrossVolume,      static_cast<bool>(r.Closed)};
    }
    return rows;
}

// Compares the two sides order by order and prints the first difference. Numbers may differ by
// 1e-9, because the sums may be added in another order and the SQL's pass through text.
bool Agree(haulbatches::BDWizardCargoPlan& wizard, HandWritten& sql, const Month& month) {
    const Rows a = ThroughWizard(wizard, month);
    const Rows b = sql.Of(month);
    if (a.size() != b.size()) {
        std::printf("month %d: the wizard lists %zu orders, the SQL %zu\n", month.month, a.size(),
                    b.size());
        return false;
    }
    for (const auto& [id, row] : a) {
        // With equal sizes one pass over the wizard's orders is enough; an order the SQL doesn't
        // list makes `at` throw.
        const Row& other = b.at(id);
        if (row.city != other.city || row.turn != other.turn || row.closed != other.closed ||
            std::fabs(row.distance - other.distance) > 1e-9 ||
            std::fabs(row.weight - other.weight) > 1e-9 ||
            std::fabs(row.volume - other.volume) > 1e-9) {
            std::printf("order %lld: wizard %s %s %.2f %.2f %.2f %d, SQL %s %s %.2f %.2f %.2f %d\n",
                        id, row.city.c_str(), row.turn.c_str(), row.distance, row.weight,
                        row.volume, row.closed, other.city.c_str(), other.turn.c_str(),
                        other.distance, other.weight, other.volume, other.closed);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ModulesCompany company("HaulBatches");
    {
        // The block ends the transaction before the wizard and the hand-written side start to
        // read.
        SqlTransaction seed(company.GetConnection());
        Seed(company.GetConnection());
        benchcodes::EnterNamedCodes(company.GetConnection());
        seed.Commit();
    }
    // The SQL reads only the Tuesday columns, so a date on another weekday would set the two sides
    // against different closing days.
    AfxSetApplicationDate(DataDate(10, 3, 2026));  // a Tuesday
    auto* wizard = dynamic_cast<haulbatches::BDWizardCargoPlan*>(AfxGetTbCmdManager()->RunDocument(
        "Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan", "BackGround"));
    if (!wizard) {
        std::printf("the wizard does not open\n");
        return 1;
    }
    HandWritten handWritten(company);
    // Both months are checked before anything is timed, so no ratio is printed for sides that
    // answer differently.
    for (const Month& month : kMonths)
        if (!Agree(*wizard, handWritten, month)) return 1;

    // Each iteration is one round of both sides over the same month.
    std::map<int, PairResult> results;
    for (const Month& month : kMonths) {
        const int lines = month.orders * kLinesPerOrder;
        // The lambda runs only later, inside RunRegisteredRounds, so the loop's `month` and
        // `lines` are captured by value; `results` and `handWritten` live in main until then.
        RegisterRounds(
            "Month/" + std::to_string(lines),
            [wizard, &handWritten, &results, month, lines](benchmark::State& state) {
                AlternatingPair rounds;
                for (auto _ : state)
                    rounds.Round(
                        state, [&] { benchmark::DoNotOptimize(ThroughWizard(*wizard, month)); },
                        [&] { benchmark::DoNotOptimize(handWritten.Of(month)); });
                results[lines] = rounds.Result();
                state.counters["ratio"] = rounds.Result().ratio;
            },
            kRounds);
    }
    if (!RunRegisteredRounds(argc, argv)) return 1;

    // These pairs carry no growth of their own, so ReportSizes derives it from the medians: 10 ms
    // of CPU at 10000 lines and 60 ms at 40000 make 1.5, which still passes, as only more than the
    // limit fails.
    const bool over = ReportSizes(results, 10000, 40000, "Month of", "lines, wizard / SQL", "line",
                                  kSqlLimit, kGrowthLimit);
    // The wizard has to be closed while the company it works on still exists.
    AfxGetTbCmdManager()->CloseAllDocuments();
    return over ? 1 : 0;
}
