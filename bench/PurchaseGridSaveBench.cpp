// What the purchase empties grid adds to saving a bill of lading of 200 lines, measured side by
// side in one run: the same bill saved through the host document with no Calicore library
// loaded, and with the libraries up to the purchase hooks (the grid rebuilt from the lines, the
// excise priced again, and the excise document's lines built, one per excised item, before
// the save).
// The two sides alternate round by round; the run fails when the median of the rounds' ratios
// passes three (grid / plain).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/purchases/ADMPurchaseDocObj.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace {

constexpr int kLines = 200;
constexpr int kContainers = 5;
constexpr double kLimit = 3.0;
constexpr int kRounds = 5;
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

// 200 items bought by the piece or in cases of 24, and a supplier. With the grid, each case
// of an item is one of the supplier's five containers, and every other item (the beers, not
// the waters) is excised by degrees.
class Company {
public:
    explicit Company(bool withGrid)
        : m_Company(withGrid ? "CratesPurchasesHooks" : "ErpPurchases") {
        if (withGrid) Containers();
        for (int i = 0; i < kLines; ++i) Item(i, withGrid);
        erp::TCustSupp supplier;
        supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
        supplier.CustSupp = "S1";
        supplier.CompanyName = "Birrificio";
        Insert(supplier);
    }

    erp::DPurchaseDoc* OpenBillOfLading() {
        ADMObj* adm = m_Company.GetLoader().GetCommandManager()->RunADMDocument(
            erp::ADMPurchaseDocObj::admADMPurchaseDocObj, "BackGround",
            "ERP.Purchases.Documents.BillOfLading");
        auto* bill = adm ? dynamic_cast<erp::DPurchaseDoc*>(adm->GetDocument()) : nullptr;
        if (!bill) throw std::runtime_error("the bill of lading does not open");
        return bill;
    }

private:
    static void Containers() {
        hubtables::TCalicoreDefault core;
        core.Default_Id = 1;
        core.RicostruzioneVuoti = true;
        Insert(core);
        cratestables::TVodezAzeduvazDefault params;
        params.Default_Id = 1;
        // The lines' units move the empties.
        params.BaseUoMMoviment = true;
        params.EmptyStorage = "VUOTI";
        Insert(params);
        for (int c = 0; c < kContainers; ++c) {
            cratestables::TAnagraficaVuotiAcq empty;
            empty.IsEmpty = true;
            empty.Empty = Code("CRATE", c);
            empty.Supplier = "S1";
            empty.DepositValue = 1.5 + c;
            empty.MarketListValue = 0.5;
            empty.IsDeposit = true;
            Insert(empty);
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
        Insert(unit);
        if (!withGrid) return;
        cratestables::TAssociazioneVuotiAcq association;
        association.Item = Code("IT", i);
        association.Supplier = "S1";
        association.UoM = "CT";
        association.Empty = Code("CRATE", i % kContainers);
        Insert(association);
        if (i % 2 != 0) return;
        cratestables::TAccisaArticolo excise;
        excise.Item = Code("IT", i);
        excise.IsInlandDuty = true;
        excise.InlandDutyType = DataEnum(7004, 1);
        excise.Degree = 4 + i % 8;
        excise.Hectoliters = 0.2;
        excise.IFShare = 2.5;
        excise.Nomenclature = "2203";
        Insert(excise);
    }

    ModulesCompany m_Company;
};

void Fill(erp::DPurchaseDoc* bill) {
    if (!bill->ADMNewDocument()) throw std::runtime_error("no new bill of lading");
    bill->GetHeader()->Supplier = "S1";
    for (int i = 0; i < kLines; ++i) {
        erp::TPurchaseDocDetail* line = bill->AddaLine();
        line->Item = Code("IT", i);
        line->UoM = "CT";
        line->Qty = 1 + i % 12;
        line->UnitValue = 1.0 + i * 0.25;
        bill->CalculateLine(*line);
    }
}

// One side's share of a round: a fresh company (only one set of libraries can be loaded at a
// time), one save to warm it up, then kSaves new bills saved, each filled outside the time.
// Answers the time of one save.
AlternatingPair::Times SaveBillsOfLading(bool withGrid) {
    Company company(withGrid);
    erp::DPurchaseDoc* bill = company.OpenBillOfLading();
    AlternatingPair::Times total;
    for (int i = 0; i <= kSaves; ++i) {
        Fill(bill);
        bool saved = false;
        const AlternatingPair::Times one =
            AlternatingPair::Time([&] { saved = bill->ADMSaveDocument(); });
        if (!saved) throw std::runtime_error(bill->GetMessages()->ToString());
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
void BM_SaveBillOfLading(benchmark::State& state) {
    RunSelfTimedRounds(state, SaveBillsOfLading, Result(), "grid");
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRounds("BM_SaveBillOfLading", BM_SaveBillOfLading, kRounds);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    return ReportRatio(Result(), "purchase empties grid / plain save", kLimit);
}
