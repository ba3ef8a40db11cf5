// What saving a delivery note of 200 lines costs through the host document run without a
// window, with no Calicore library loaded: the baseline that the libraries' hooks on the
// sales documents are measured against. One company for the whole run; each iteration makes
// a new note (its lines priced and calculated through the automation interface) and saves it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

constexpr int kLines = 200;

std::string ItemCode(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "IT%04d", i);
    return code;
}

void Insert(const SqlRecord& record) {
    const auto copy = record.Clone();
    SqlTable table(copy.get());
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

// The company with the host areas up to sales, 200 items of one unit and a customer.
class Company {
public:
    Company() : m_Company("ErpSales") {
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = "PZ";
        unit.Description = "Pezzi";
        Insert(unit);
        for (int i = 0; i < kLines; ++i) {
            erp::TItem item;
            item.Item = ItemCode(i);
            item.Description = "Item " + std::to_string(i);
            item.BaseUoM = "PZ";
            item.BasePrice = 1.0 + i * 0.25;
            Insert(item);
        }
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
    ModulesCompany m_Company;
};

void Fill(erp::DSaleDoc* note) {
    if (!note->ADMNewDocument()) throw std::runtime_error("no new delivery note");
    note->GetHeader()->CustSupp = "C1";
    note->DoCustomerChanged();
    for (int i = 0; i < kLines; ++i) {
        erp::TSaleDocDetail* line = note->AddaLine();
        line->Item = ItemCode(i);
        line->Qty = 1 + i % 12;
        line->DiscountFormula = i % 3 ? "" : "10+5";
        note->DoItemChanged(line);
    }
}

void Save(benchmark::State& state, erp::DSaleDoc* note) {
    if (!note->ADMSaveDocument()) state.SkipWithError(note->GetMessages()->ToString().c_str());
}

// The save alone: the transaction, numbering, the checks and the writes of 200 lines.
void BM_SaveDeliveryNote200Lines(benchmark::State& state) {
    Company company;
    erp::DSaleDoc* note = company.OpenDeliveryNote();
    for (auto _ : state) {
        state.PauseTiming();
        Fill(note);
        state.ResumeTiming();
        Save(state, note);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_SaveDeliveryNote200Lines)->Unit(benchmark::kMillisecond);

// The whole note: a new record, 200 lines added, priced and calculated, then saved.
void BM_FillAndSaveDeliveryNote200Lines(benchmark::State& state) {
    Company company;
    erp::DSaleDoc* note = company.OpenDeliveryNote();
    for (auto _ : state) {
        Fill(note);
        Save(state, note);
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_FillAndSaveDeliveryNote200Lines)->Unit(benchmark::kMillisecond);

}  // namespace

// A save that fails ends its benchmark with the error, and the program with it: a baseline
// measured on failing saves would be no baseline.
int main(int argc, char** argv) {
    return RunRegisteredRounds(argc, argv) ? 0 : 1;
}
