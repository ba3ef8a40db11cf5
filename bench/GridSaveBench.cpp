// What the empties grid adds to saving a delivery note of 200 lines, measured side by side
// in one run: the same note saved through the host document with no Calicore library
// loaded, and with the libraries up to HubParts and a sales empties grid attached (the rows
// rebuilt from the lines before the save, the delivery of the containers posted as an
// inventory entry after it). The run fails when the grid's save costs more than three times
// the plain one.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "RatioReporter.h"
#include "erp/core/TCustSupp.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/tests/testgrid/TestGridRegistration.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TVuoti.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

constexpr int kLines = 200;
constexpr int kContainers = 5;
constexpr double kLimit = 3.0;

std::string Code(const char* prefix, int i) {
    char code[16];
    std::snprintf(code, sizeof code, "%s%04d", prefix, i);
    return code;
}

void Insert(const SqlRecord& record) {
    const auto copy = record.Clone();
    SqlTable table(copy.get());
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

// 200 items sold by the piece or in cases of 24, and a customer. With the grid, each case
// unit carries one of five containers.
class Company {
public:
    explicit Company(bool withGrid) : m_Company(withGrid ? "HubParts" : "ErpSales") {
        if (withGrid) {
            m_pGrid = std::make_unique<hubparts::testgrid::TestGridRegistration>();
            Containers();
        }
        for (int i = 0; i < kLines; ++i) Item(i, withGrid);
        erp::TCustSupp customer;
        customer.CustSupp = "C1";
        customer.CompanyName = "Bar Centrale";
        Insert(customer);
    }

    erp::DSaleDoc* OpenDeliveryNote() {
        ADMObj* adm = m_Company.GetLoader().GetCommandManager()->RunADMDocument(
            erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround",
            "ERP.Sales.Documents.DeliveryNotes");
        auto* note = adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
        if (!note) throw std::runtime_error("the delivery note does not open");
        return note;
    }

private:
    static void Containers() {
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        params.RicostruzioneVuoti = true;
        params.EmptyStorage = "VUOTI";
        params.DeliveryReason = "CONS";
        params.ContextDelivery = true;
        Insert(params);
        erp::TInventoryReasons reason;
        reason.Reason = "CONS";
        reason.Description = "Empties delivered";
        Insert(reason);
        for (int c = 0; c < kContainers; ++c) {
            erp::TItem item;
            item.Item = Code("CRATE", c);
            item.BaseUoM = "NR";
            Insert(item);
            hubtables::TVuoti vuoto;
            vuoto.Empty = Code("CRATE", c);
            vuoto.IsEmpty = true;
            vuoto.DepositValue = 1.5 + c;
            vuoto.MarketListValue = 0.5;
            Insert(vuoto);
        }
    }
    static void Item(int i, bool withGrid) {
        erp::TItem item;
        item.Item = Code("IT", i);
        item.Description = "Item " + std::to_string(i);
        item.BaseUoM = "PZ";
        item.BasePrice = 1.0 + i * 0.25;
        Insert(item);
        erp::TItemsComparableUoM unit;
        unit.Item = Code("IT", i);
        unit.ComparableUoM = "CT";
        unit.BaseUoMQty = 24;
        if (withGrid) {
            auto* derivate = dynamic_cast<hubtables::TAddOnUoMDerivate*>(
                unit.GetAddOnFields(RUNTIME_CLASS(hubtables::TAddOnUoMDerivate)));
            if (!derivate) throw std::runtime_error("no container columns on units");
            derivate->Empty = Code("CRATE", i % kContainers);
        }
        Insert(unit);
    }

    ModulesCompany m_Company;
    std::unique_ptr<hubparts::testgrid::TestGridRegistration> m_pGrid;
};

void Fill(erp::DSaleDoc* note) {
    if (!note->ADMNewDocument()) throw std::runtime_error("no new delivery note");
    note->GetHeader()->CustSupp = "C1";
    note->DoCustomerChanged();
    for (int i = 0; i < kLines; ++i) {
        erp::TSaleDocDetail* line = note->AddaLine();
        line->Item = Code("IT", i);
        line->Qty = 1 + i % 12;
        note->DoItemChanged(line);
        line->UoM = "CT";
    }
}

void SaveDeliveryNote(benchmark::State& state, bool withGrid) {
    Company company(withGrid);
    erp::DSaleDoc* note = company.OpenDeliveryNote();
    for (auto _ : state) {
        state.PauseTiming();
        Fill(note);
        state.ResumeTiming();
        if (!note->ADMSaveDocument()) {
            state.SkipWithError(note->GetMessages()->ToString().c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_SaveDeliveryNoteWithoutLibraries(benchmark::State& state) {
    SaveDeliveryNote(state, false);
}
BENCHMARK(BM_SaveDeliveryNoteWithoutLibraries)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_SaveDeliveryNoteWithEmptiesGrid(benchmark::State& state) {
    SaveDeliveryNote(state, true);
}
BENCHMARK(BM_SaveDeliveryNoteWithEmptiesGrid)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const auto& times = reporter.GetTimes();
    const auto plain = times.find("BM_SaveDeliveryNoteWithoutLibraries/min_time:1.000");
    const auto grid = times.find("BM_SaveDeliveryNoteWithEmptiesGrid/min_time:1.000");
    if (plain == times.end() || grid == times.end()) return 0;  // filtered out
    const double ratio = grid->second / plain->second;
    std::printf("empties grid / plain save: %.2fx (limit %.1fx)\n", ratio, kLimit);
    return ratio <= kLimit ? 0 : 1;
}
