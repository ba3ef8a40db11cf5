// What the commercial plan's purchase hooks add to entering a bill of lading of 200 lines,
// measured side by side in one run: each line's item, quantity and unit value typed into the
// bill's grid as a user types them (the host's line calculation, the purchase empties hooks'
// net value), then the bill saved; once with the libraries up to TradePurchasesHooks (each
// line's three strings read from its item's plan, its amounts on the net value, the
// administrative total and the net costs at the save), once with the libraries up to the
// purchase empties hooks only. Only one set of libraries can be loaded at a time, so each side
// of a round runs on a fresh company of its own. The run fails when the median of the rounds' CPU
// ratios passes two (plan / plain).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "RawDb.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

using benchraw::RawDb;
using benchraw::Statement;

constexpr int kLines = 200;
constexpr int kRounds = 9;
constexpr double kLimit = 2.0;

std::string ItemCode(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "IT%04d", i);
    return code;
}

// One side's company: supplier S1, the empties' rebuild done, 200 items it supplies, and (with the
// plan) each item's plan of 2026: an invoice, an administrative and a commercial line.
class Company {
public:
    explicit Company(bool withPlan)
        : m_Company(withPlan ? "TradePurchasesHooks" : "CratesPurchasesHooks") {
        RawDb db(m_Company);
        db.Exec("BEGIN IMMEDIATE");
        db.Exec(
            "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES "
            "(3211265, 'S1', 'Birrificio')");
        // The purchase empties hooks save nothing before their one-off rebuild has run.
        db.Exec("INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti) VALUES (1, 1)");
        for (int i = 0; i < kLines; ++i) {
            const std::string item = "'" + ItemCode(i) + "'";
            db.Exec(("INSERT INTO ERP_Item (Item, Description) VALUES (" + item + ", 'Birra')")
                        .c_str());
            db.Exec(("INSERT INTO ERP_ItemSuppliers (Item, Supplier, Disabled) VALUES (" + item +
                     ", 'S1', 0)")
                        .c_str());
            for (const char* table :
                 {"QV_ItemSuppDiscounts", "QV_ItemSuppAdminDiscounts", "QV_ItemSuppCommDiscounts"})
                db.Exec((std::string("INSERT INTO ") + table +
                         " (Item, Supplier, FiscalYear, Line, DiscountType, DiscountValue, "
                         "Startingdate, Endingdate, IsDisabled) VALUES (" +
                         item +
                         ", 'S1', 2026, 1, 459800577, 5, '2026-01-01 00:00:00', "
                         "'1799-12-31 00:00:00', 0)")
                            .c_str());
        }
        db.Exec("COMMIT");
    }
    ModulesCompany& Get() { return m_Company; }

private:
    ModulesCompany m_Company;
};

// The boxes no one answered, which a refused save may have shown.
std::string Unanswered() {
    std::string text;
    for (const std::string& box : CMessageBoxService::Get().GetUnanswered()) text += " " + box;
    CMessageBoxService::Get().ClearUnanswered();
    return text;
}

// One side of a round: the company (untimed), the bill typed and saved (timed).
AlternatingPair::Times EnterBill(bool withPlan) {
    Company company(withPlan);
    AfxSetApplicationDate(DataDate(10, 3, 2026));
    CTbCommandManager* manager = company.Get().GetLoader().GetCommandManager();
    AlternatingPair::Times times = AlternatingPair::Time([&] {
        auto* bill = dynamic_cast<erp::DPurchaseDoc*>(
            manager->RunDocument("ERP.Purchases.Documents.BillOfLading"));
        if (!bill || !bill->NewRecord()) throw std::runtime_error("no new bill of lading");
        bill->GetHeader()->Supplier = "S1";
        bill->OnCmdMsg(erp::purchases_ids::IDC_PD_SUPPLIER, EN_VALUE_CHANGED);
        using namespace erp::purchases_ids;
        bill->TabDialogActivate(IDC_PD_TAB_MANAGER, IDD_PD_LINES_TAB);
        auto* tabs =
            dynamic_cast<CTabManager*>(bill->GetFirstView()->FindControl(IDC_PD_TAB_MANAGER));
        CTabDialog* lines = tabs ? tabs->GetDialog(IDD_PD_LINES_TAB) : nullptr;
        auto* grid = lines ? dynamic_cast<CBodyEdit*>(lines->FindControl(IDC_PD_LINES)) : nullptr;
        if (!grid) throw std::runtime_error("the bill has no line grid");
        for (int i = 0; i < kLines; ++i) {
            const int row = grid->AddRow();
            if (row < 0 || !grid->SetCellValue(row, "Item", ItemCode(i)) ||
                !grid->SetCellValue(row, "Qty", std::to_string(1 + i % 12)) ||
                !grid->SetCellValue(row, "UnitValue", std::to_string(1.0 + i * 0.25)))
                throw std::runtime_error("line " + std::to_string(i) + " not typed");
        }
        if (!bill->SaveRecord())
            throw std::runtime_error("the bill was not saved: " + bill->GetMessages()->ToString() +
                                     Unanswered());
    });
    manager->CloseAllDocuments();
    RawDb db(company.Get());
    const Statement lines = db.Prepare(
        withPlan ? "SELECT COUNT(*) FROM ERP_PurchaseDocDetail WHERE InvoiceDiscount = '%5.000'"
                 : "SELECT COUNT(*) FROM ERP_PurchaseDocDetail");
    sqlite3_step(lines.get());
    if (sqlite3_column_int64(lines.get(), 0) != kLines)
        throw std::runtime_error("the bill does not hold its lines as typed");
    return times;
}

PairResult& Result() {
    static PairResult result;
    return result;
}

void BM_EnterBillOfLading(benchmark::State& state) {
    RunSelfTimedRounds(state, EnterBill, Result(), "plan");
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRounds("BM_EnterBillOfLading", BM_EnterBillOfLading, kRounds);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    return ReportRatio(Result(), "bill of lading with the plan / plain", kLimit);
}
