// What the sales empties hooks add to entering the lines of a delivery note, measured side by
// side in one run at 100 and 1,000 lines: each line added to the note's line grid and its item
// and quantity typed as a user types them, once with the libraries up to the sales hooks (each
// line's case unit carries one of five crates, so every edit runs the empties grid's line
// calculations), once with the host's sales library alone. Only one set of libraries can be
// loaded at a time, so each side of a round runs on a fresh company of its own; the two sides
// alternate round by round. The run fails when the median of the rounds' CPU ratios (hooks / plain)
// passes two at 1,000 lines or three at 100, or when the hooks' time per line at 1,000 lines
// passes 1.3 times that at 100: entering a line must cost the same however long the note
// already is.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "RawDb.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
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

// One side's company: customer C1 and 200 beverages sold by the bottle, packed in cases of 24;
// with the hooks, the parameters (the empties move with the packs' unit, the rebuild done) and
// five crates, one a case.
class Company {
public:
    explicit Company(bool withHooks) : m_Company(withHooks ? "HubSalesHooks" : "ErpSales") {
        RawDb db(m_Company);
        db.Exec("BEGIN IMMEDIATE");
        db.Exec(
            "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp, CompanyName) VALUES "
            "(3211264, 'C1', 'Bar Centrale')");
        if (withHooks) {
            db.Exec(
                "INSERT INTO QV_SaleDefault (Default_Id, RicostruzioneVuoti, PacksUoMMoviment, "
                "EmptyStorage) VALUES (1, 1, 1, 'VUOTI')");
            for (int c = 0; c < kContainers; ++c) {
                const std::string crate = "'" + Code("CRATE", c) + "'";
                db.Exec(("INSERT INTO ERP_Item (Item, Description, BaseUoM) VALUES (" + crate +
                         ", 'Cassa', 'NR')")
                            .c_str());
                db.Exec(("INSERT INTO QV_SaleEmpty (Empty, IsEmpty, Description, DepositValue, "
                         "IsDeposit) VALUES (" +
                         crate + ", 1, 'Cassa', " + std::to_string(1.5 + c) + ", 1)")
                            .c_str());
            }
        }
        for (int i = 0; i < kItems; ++i) {
            const std::string item = "'" + Code("IT", i) + "'";
            db.Exec(("INSERT INTO ERP_Item (Item, Description, BaseUoM, BasePrice) VALUES (" +
                     item + ", 'Birra', 'BT', " + std::to_string(1.0 + i * 0.25) + ")")
                        .c_str());
            db.Exec(("INSERT INTO ERP_ItemsGoodsData (Item, PacksUoM) VALUES (" + item + ", 'CS')")
                        .c_str());
            const std::string unit =
                "INSERT INTO ERP_ItemsComparableUoM (Item, ComparableUoM, ComparableQty, "
                "BaseUoMQty, PacksQty" +
                std::string(withHooks ? ", Empty" : "") + ") VALUES (" + item + ", 'CS', 1, 24, 1" +
                (withHooks ? ", '" + Code("CRATE", i % kContainers) + "'" : std::string()) + ")";
            db.Exec(unit.c_str());
        }
        db.Exec("COMMIT");
    }
    ModulesCompany& Get() { return m_Company; }

private:
    ModulesCompany m_Company;
};

CBodyEdit* LinesGrid(erp::DSaleDoc& note) {
    auto* tabs =
        dynamic_cast<CTabManager*>(note.GetFirstView()->FindControl(erp::ids::SaleDocTabManager));
    if (!tabs || !tabs->Activate(erp::ids::SaleDocLinesTab)) return nullptr;
    CTabDialog* lines = tabs->GetDialog(erp::ids::SaleDocLinesTab);
    return lines ? dynamic_cast<CBodyEdit*>(lines->FindControl(erp::ids::SaleDocLines)) : nullptr;
}

// With the hooks, the grid must hold what the lines deliver: one crate a line.
void CheckGrid(erp::DSaleDoc& note, int lines) {
    auto* grid = dynamic_cast<hubparts::CDGrigliaVuoti*>(
        note.GetClientDoc(RUNTIME_CLASS(hubparts::CDGrigliaVuoti)));
    const hubparts::DBTRigheVuoti* rows = grid ? grid->GetDBTRigheVuoti() : nullptr;
    if (!rows) throw std::runtime_error("the note has no empties grid");
    double delivered = 0;
    for (int i = 0; i < rows->GetSize(); ++i)
        delivered += grid->GetVuotiDetail(i)->TotalDeliveredQty;
    if (rows->GetSize() != kContainers || std::fabs(delivered - lines) > 1e-9)
        throw std::runtime_error("the empties grid holds " + std::to_string(rows->GetSize()) +
                                 " rows and " + std::to_string(delivered) + " crates");
}

// One side of a round: the company and the empty note (untimed), the lines typed (timed).
AlternatingPair::Times EnterNote(int lines, bool withHooks) {
    Company company(withHooks);
    AfxSetApplicationDate(DataDate(10, 3, 2026));
    CTbCommandManager* manager = company.Get().GetLoader().GetCommandManager();
    auto* note =
        dynamic_cast<erp::DSaleDoc*>(manager->RunDocument("ERP.Sales.Documents.DeliveryNotes"));
    if (!note || !note->NewRecord()) throw std::runtime_error("no new delivery note");
    note->GetHeader()->CustSupp = "C1";
    note->OnCmdMsg(erp::ids::SaleDocCustomer, EN_VALUE_CHANGED);
    CCommandBus::Get().Pump();
    CBodyEdit* grid = LinesGrid(*note);
    if (!grid) throw std::runtime_error("the note has no line grid");
    const AlternatingPair::Times times = AlternatingPair::Time([&] {
        for (int i = 0; i < lines; ++i) {
            const int row = grid->AddRow();
            CCommandBus::Get().Pump();
            if (row < 0 || !grid->SetCellValue(row, "Item", Code("IT", i % kItems)))
                throw std::runtime_error("line " + std::to_string(i) + " not typed");
            CCommandBus::Get().Pump();
            if (!grid->SetCellValue(row, "Qty", std::to_string(24 * (1 + i % 3))))
                throw std::runtime_error("quantity of line " + std::to_string(i) + " not typed");
            CCommandBus::Get().Pump();
        }
    });
    if (withHooks) CheckGrid(*note, lines);
    const auto unanswered = CMessageBoxService::Get().GetUnanswered();
    CMessageBoxService::Get().ClearUnanswered();
    manager->CloseAllDocuments();
    if (!unanswered.empty()) throw std::runtime_error("a box was left open: " + unanswered[0]);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<int, PairResult> results;
    RegisterSizedRounds("BM_EnterDeliveryNote", kRounds, kSmall, kLarge, EnterNote, results);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    const bool over = ReportSizes(results, kSmall, kLarge, "Delivery note of",
                                  "lines, with the sales hooks / plain", "line", kSmallLimit,
                                  kLargeLimit, kGrowthLimit);
    std::fflush(stdout);
    return over ? 1 : 0;
}
