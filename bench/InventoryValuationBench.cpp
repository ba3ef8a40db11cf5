// What the purchase side's valuation adds to saving a supplier's inventory entry of 200 lines,
// each from a line of a bill of lading, measured side by side in one run: the same entry saved
// through the host document with no Calicore library loaded, and with the libraries up to
// CratesStockHooks, whose hook gives every line the purchase price of its source line and has
// it recalculated. The two sides alternate round by round; the run fails when the median of
// the rounds' CPU ratios passes three (valued / plain).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "NamedCodes.h"
#include "erp/core/HostEnums.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

constexpr int kLines = 200;
constexpr double kLimit = 3.0;
constexpr int kRounds = 5;
constexpr int kSaves = 20;
constexpr long long kBillOfLading = 9830400;  // 150:0
constexpr long long kBillId = 10;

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

// 200 items received on bill of lading 10, one line each, and the reason of goods received
// into storage MAG. With the valuation, each bill line keeps its purchase price with the excise.
class Company {
public:
    explicit Company(bool valued) : m_Company(valued ? "CratesStockHooks" : "ErpPurchases") {
        erp::TInventoryReasons reason;
        reason.Reason = "ACQ";
        reason.Description = "Goods received";
        reason.Phase1ReceivedAction = erp::enums::InventoryActionIncrease;
        Insert(reason);
        for (int i = 0; i < kLines; ++i) {
            erp::TItem item;
            item.Item = ItemCode(i);
            item.BaseUoM = "PZ";
            Insert(item);
            const std::string columns = valued ? ", PurchasePrice" : "";
            const std::string price = valued ? ", ?" : "";
            std::vector<DbValue> values{kBillId, static_cast<long long>(i + 1), kBillOfLading,
                                        ItemCode(i)};
            if (valued) values.push_back(1.25 + i * 0.5);
            m_Company.GetConnection().Execute(
                "INSERT INTO ERP_PurchaseDocDetail (PurchaseDocId, Line, DocumentType, Item" +
                    columns + ") VALUES (?, ?, ?, ?" + price + ")",
                values);
        }
        // The supplier each timed entry receives the goods from, and the storage they go to.
        m_Company.GetConnection().Execute(
            "INSERT INTO ERP_CustSupp (CustSuppType, CustSupp) VALUES (?, 'S1')",
            {static_cast<long long>(erp::enums::CustSuppSupplier)});
        m_Company.GetConnection().Execute("INSERT INTO ERP_Storages (Storage) VALUES ('MAG')");
        benchcodes::EnterNamedCodes(m_Company.GetConnection());
    }

    erp::DInventoryEntries* OpenEntry() {
        ADMObj* adm = m_Company.GetLoader().GetCommandManager()->RunADMDocument(
            erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj, "BackGround",
            "ERP.Inventory.Documents.InventoryEntries");
        auto* entry = adm ? dynamic_cast<erp::DInventoryEntries*>(adm->GetDocument()) : nullptr;
        if (!entry) throw std::runtime_error("the inventory entry does not open");
        return entry;
    }

private:
    ModulesCompany m_Company;
};

void Fill(erp::DInventoryEntries* entry) {
    if (!entry->ADMNewDocument()) throw std::runtime_error("no new inventory entry");
    erp::TInventoryEntries* header = entry->GetHeader();
    header->Reason = "ACQ";
    header->CustSuppType = erp::enums::InventoryCustSuppSupplier;
    header->CustSupp = "S1";
    header->StoragePhase1 = "MAG";
    for (int i = 0; i < kLines; ++i) {
        erp::TInventoryEntriesDetail* line = entry->AddLine();
        line->Item = ItemCode(i);
        line->UoM = "PZ";
        line->Qty = 1 + i % 12;
        line->UnitValue = 1.0;
        line->PurchaseDocId = static_cast<int>(kBillId);
        line->PurchaseDocLine = i + 1;
        line->PurchaseDocType = static_cast<DWORD>(kBillOfLading);
    }
}

// One side's share of a round: a fresh company (only one set of libraries can be loaded at a
// time), one save to warm it up, then kSaves new entries saved, each filled outside the time.
// Answers the time of one save.
AlternatingPair::Times SaveEntries(bool valued) {
    Company company(valued);
    erp::DInventoryEntries* entry = company.OpenEntry();
    AlternatingPair::Times total;
    for (int i = 0; i <= kSaves; ++i) {
        Fill(entry);
        bool saved = false;
        const AlternatingPair::Times one =
            AlternatingPair::Time([&] { saved = entry->ADMSaveDocument(); });
        if (!saved) throw std::runtime_error(entry->GetMessages()->ToString());
        if (valued && entry->GetLinesDBT()->GetLine(kLines - 1)->UnitValue == 1.0)
            throw std::runtime_error("the lines were not valued");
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

void BM_SaveSupplierEntry(benchmark::State& state) {
    RunSelfTimedRounds(state, SaveEntries, Result(), "valued");
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRounds("BM_SaveSupplierEntry", BM_SaveSupplierEntry, kRounds);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    return ReportRatio(Result(), "valued / plain inventory entry save", kLimit);
}
