// What the purchase hooks add to entering the lines of a bill of lading, measured side by side
// in one run at 100 and 1,000 lines: each line added to the bill's line grid and its item and
// quantity typed as a user types them, once with the libraries up to the commercial plan's
// purchase hooks (each line's unit carries one of five crates, so every edit runs the purchase
// empties grid's line calculations, and each item has a plan whose three strings the line
// takes), once with the host's purchases library alone. Only one set of libraries can be loaded
// at a time, so each side of a round runs on a fresh company of its own; the two sides
// alternate round by round. The bill is saved after the timed typing, and the stored lines are
// checked. The run fails when the median of the rounds' CPU ratios (hooks / plain) passes two at
// 1,000 lines or three at 100, or when the hooks' time per line at 1,000 lines passes 1.3 times
// that at 100: entering a line must cost the same however long the bill already is.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "NamedCodes.h"
#include "RawDb.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/PurchasesControlIds.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

using benchraw::RawDb;
using benchraw::Statement;

constexpr double kLargeLimit = 2.0;
constexpr double kSmallLimit = 3.0;
constexpr double kGrowthLimit = 1.3;
constexpr int kSmall = 100;
constexpr int kLarge = 1000;
constexpr int kContainers = 5;
constexpr int kItems = 200;
// Seven rounds: the ratio at 1,000 lines sits near its limit, and a median of more rounds
// moves less with the machine's load.
constexpr int kRounds = 7;

std::string Code(const char* prefix, int i) {
    char code[16];
    std::snprintf(code, sizeof code, "%s%04d", prefix, i);
    return code;
}

void Exec(RawDb& db, const std::string& sql) {
    db.Exec(sql.c_str());
}

// One side's company: supplier S1 and 200 beverages it supplies, sold by the bottle and packed in
// cases of 24; with the hooks, the parameters (the cases move the empties, the rebuild done),
// five crates of the supplier, one a case, and each item's plan of 2026.
class Company {
public:
    explicit Company(bool withHooks)
        : m_Company(withHooks ? "TradePurchasesHooks" : "ErpPurchases") {
        RawDb db(m_Company);
        db.Exec("BEGIN IMMEDIATE");
        db.Exec(
            "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES "
            "(3211265, 'S1', 'Birrificio')");
        if (withHooks) Hooks(db);
        for (int i = 0; i < kItems; ++i) {
            const std::string item = "'" + Code("IT", i) + "'";
            Exec(db, "INSERT INTO ERP_Item (Item, Description, BaseUoM, BasePrice) VALUES (" +
                         item + ", 'Birra', 'BT', " + std::to_string(1.0 + i * 0.25) + ")");
            Exec(db, "INSERT INTO ERP_ItemSuppliers (Item, Supplier, Disabled) VALUES (" + item +
                         ", 'S1', 0)");
            Exec(db,
                 "INSERT INTO ERP_ItemsComparableUoM (Item, ComparableUoM, ComparableQty, "
                 "BaseUoMQty, PacksQty) VALUES (" +
                     item + ", 'CS', 1, 24, 1)");
            if (!withHooks) continue;
            Exec(db, "INSERT INTO QV_EmptyAssociation (Item, Supplier, UoM, Empty) VALUES (" +
                         item + ", 'S1', 'CS', '" + Code("CRATE", i % kContainers) + "')");
            for (const char* table :
                 {"QV_ItemSuppDiscounts", "QV_ItemSuppAdminDiscounts", "QV_ItemSuppCommDiscounts"})
                Exec(db, std::string("INSERT INTO ") + table +
                             " (Item, Supplier, FiscalYear, Line, DiscountType, DiscountValue, "
                             "Startingdate, Endingdate, IsDisabled) VALUES (" +
                             item +
                             ", 'S1', 2026, 1, 459800577, 5, '2026-01-01 00:00:00', "
                             "'1799-12-31 00:00:00', 0)");
        }
        db.Exec("COMMIT");
        benchcodes::EnterNamedCodes(m_Company.GetConnection());
    }
    ModulesCompany& Get() { return m_Company; }

private:
    static void Hooks(RawDb& db) {
        // The purchase empties hooks save nothing before their one-off rebuild has run.
        db.Exec("INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti) VALUES (1, 1)");
        db.Exec(
            "INSERT INTO QV_PurchaseDefault (Default_Id, BaseUoMMoviment, EmptyStorage) VALUES "
            "(1, 1, 'VUOTI')");
        for (int c = 0; c < kContainers; ++c) {
            const std::string crate = "'" + Code("CRATE", c) + "'";
            Exec(db, "INSERT INTO ERP_Item (Item, Description, BaseUoM) VALUES (" + crate +
                         ", 'Cassa', 'NR')");
            Exec(db,
                 "INSERT INTO QV_PurchaseEmpty (IsEmpty, Empty, Description, Supplier, "
                 "DepositValue, MarketListValue, IsDeposit) VALUES (1, " +
                     crate + ", 'Cassa', 'S1', " + std::to_string(1.5 + c) + ", 0.5, 1)");
        }
    }

    ModulesCompany m_Company;
};

CBodyEdit* LinesGrid(erp::DPurchaseDoc& bill) {
    using namespace erp::purchases_ids;
    bill.TabDialogActivate(IDC_PD_TAB_MANAGER, IDD_PD_LINES_TAB);
    auto* tabs = dynamic_cast<CTabManager*>(bill.GetFirstView()->FindControl(IDC_PD_TAB_MANAGER));
    CTabDialog* lines = tabs ? tabs->GetDialog(IDD_PD_LINES_TAB) : nullptr;
    return lines ? dynamic_cast<CBodyEdit*>(lines->FindControl(IDC_PD_LINES)) : nullptr;
}

// The boxes no one answered, which a refused save may have shown.
std::string Unanswered() {
    std::string text;
    for (const std::string& box : CMessageBoxService::Get().GetUnanswered()) text += " " + box;
    CMessageBoxService::Get().ClearUnanswered();
    return text;
}

long long Count(RawDb& db, const char* sql) {
    const Statement count = db.Prepare(sql);
    sqlite3_step(count.get());
    return sqlite3_column_int64(count.get(), 0);
}

// What the save stored: every line, with the hooks each with its plan's discount and the crates
// of the cases in the empties grid.
void CheckStored(ModulesCompany& company, int lines, bool withHooks) {
    RawDb db(company);
    if (Count(db, "SELECT COUNT(*) FROM ERP_PurchaseDocDetail") != lines)
        throw std::runtime_error("the bill does not hold its lines");
    if (!withHooks) return;
    if (Count(db, "SELECT COUNT(*) FROM ERP_PurchaseDocDetail WHERE InvoiceDiscount = '%5.000'") !=
        lines)
        throw std::runtime_error("the lines do not carry their plan's discount");
    if (Count(db, "SELECT COUNT(*) FROM QV_PurchaseEmptyMovDetail") != kContainers)
        throw std::runtime_error("the empties grid does not hold one row a crate");
}

// One side of a round: the company and the empty bill (untimed), the lines typed (timed), the
// bill saved and checked (untimed).
AlternatingPair::Times EnterBill(int lines, bool withHooks) {
    Company company(withHooks);
    AfxSetApplicationDate(DataDate(10, 3, 2026));
    CTbCommandManager* manager = company.Get().GetLoader().GetCommandManager();
    auto* bill = dynamic_cast<erp::DPurchaseDoc*>(
        manager->RunDocument("ERP.Purchases.Documents.BillOfLading"));
    if (!bill || !bill->NewRecord()) throw std::runtime_error("no new bill of lading");
    bill->GetHeader()->Supplier = "S1";
    bill->OnCmdMsg(erp::purchases_ids::IDC_PD_SUPPLIER, EN_VALUE_CHANGED);
    CCommandBus::Get().Pump();
    CBodyEdit* grid = LinesGrid(*bill);
    if (!grid) throw std::runtime_error("the bill has no line grid");
    const AlternatingPair::Times times = AlternatingPair::Time([&] {
        for (int i = 0; i < lines; ++i) {
            const int row = grid->AddRow();
            CCommandBus::Get().Pump();
            if (row < 0 || !grid->SetCellValue(row, "Item", Code("IT", i % kItems)))
                throw std::runtime_error("line " + std::to_string(i) + " not typed");
            CCommandBus::Get().Pump();
            if (!grid->SetCellValue(row, "UoM", "CS") ||
                !grid->SetCellValue(row, "Qty", std::to_string(1 + i % 3)))
                throw std::runtime_error("quantity of line " + std::to_string(i) + " not typed");
            CCommandBus::Get().Pump();
        }
    });
    if (!bill->SaveRecord())
        throw std::runtime_error("the bill was not saved: " + bill->GetMessages()->ToString() +
                                 Unanswered());
    const std::string unanswered = Unanswered();
    manager->CloseAllDocuments();
    if (!unanswered.empty()) throw std::runtime_error("a box was left open:" + unanswered);
    CheckStored(company.Get(), lines, withHooks);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<int, PairResult> results;
    RegisterSizedRounds("BM_EnterBillOfLading", kRounds, kSmall, kLarge, EnterBill, results);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    const bool over = ReportSizes(results, kSmall, kLarge, "Bill of lading of",
                                  "lines, with the purchase hooks / plain", "line", kSmallLimit,
                                  kLargeLimit, kGrowthLimit);
    std::fflush(stdout);
    return over ? 1 : 0;
}
