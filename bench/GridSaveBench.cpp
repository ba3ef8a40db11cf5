// What the empties grid adds to saving a delivery note of 200 lines, measured side by side
// in one run: the same note saved through the host document with no Calicore library
// loaded, and with the libraries up to HubParts and a sales empties grid attached (the rows
// rebuilt from the lines before the save, the delivery of the containers posted as an
// inventory entry after it). The two sides alternate round by round; the run fails when the
// median of the rounds' CPU ratios passes two (grid / plain).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "NamedCodes.h"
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
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

constexpr int kLines = 200;
constexpr int kContainers = 5;
constexpr double kLimit = 2.0;
constexpr int kRounds = 9;
constexpr int kSaves = 20;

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
        benchcodes::EnterNamedCodes(m_Company.GetConnection());
        // The company's creation is no part of the saves: what it left in the write-ahead
        // log goes to the database now, not in the checkpoint of a timed save.
        m_Company.GetConnection().ExecuteScript("PRAGMA wal_checkpoint(TRUNCATE);");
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
        // The lines' units move the empties.
        params.BaseUoMMoviment = true;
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

// One side's share of a round: a fresh company (only one set of libraries can be loaded at a
// time), one save to warm it up, then kSaves new notes saved, each filled outside the time.
// Answers the time of one save.
AlternatingPair::Times SaveDeliveryNotes(bool withGrid) {
    Company company(withGrid);
    erp::DSaleDoc* note = company.OpenDeliveryNote();
    AlternatingPair::Times total;
    for (int i = 0; i <= kSaves; ++i) {
        Fill(note);
        bool saved = false;
        const AlternatingPair::Times one =
            AlternatingPair::Time([&] { saved = note->ADMSaveDocument(); });
        if (!saved) throw std::runtime_error(note->GetMessages()->ToString());
        if (i == 0) continue;
        total.real += one.real / kSaves;
        total.cpu += one.cpu / kSaves;
    }
    return total;
}

PairResult& Result() {
    static PairResult result;
    return result;
}

// Each iteration is one round of both sides: the grid's saves, then the plain ones.
void BM_SaveDeliveryNote(benchmark::State& state) {
    RunSelfTimedRounds(state, SaveDeliveryNotes, Result(), "grid");
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRounds("BM_SaveDeliveryNote", BM_SaveDeliveryNote, kRounds);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    return ReportRatio(Result(), "empties grid / plain save", kLimit);
}
