// What the purchase empties grid adds to saving a bill of lading of 200 lines, measured side by
// side in one run: the same bill saved through the host document with no Calicore library
// loaded, and with the libraries up to the purchase hooks (the grid rebuilt from the lines, the
// excise priced again, and the excise document's lines built, one per excised item, before
// the save). The same for a purchase invoice of 200 lines under an inventory reason, which with
// the hooks also gets its deposit line and posts its delivered containers in an inventory entry
// after the save. The two sides alternate round by round; the run fails when the median of the
// rounds' ratios passes three (grid / plain) for either.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "NamedCodes.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/purchases/ADMPurchaseDocObj.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tboledb/SqlConnection.h"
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

// The document saved, and whether it is the invoice with deposits and postings.
struct Saved {
    const char* documentNamespace;
    bool invoice;
};
constexpr Saved kBillOfLading{"ERP.Purchases.Documents.BillOfLading", false};
constexpr Saved kInvoice{"ERP.Purchases.Documents.Invoice", true};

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
// the waters) is excised by degrees; for the invoice the received goods and containers move the
// stock, and the containers' deposits are charged on the deposit item.
class Company {
public:
    Company(bool withGrid, bool invoice)
        : m_Company(withGrid ? "CratesPurchasesHooks" : "ErpPurchases") {
        if (withGrid) Containers(invoice);
        if (invoice) Reasons();
        for (int i = 0; i < kLines; ++i) Item(i, withGrid);
        erp::TCustSupp supplier;
        supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
        supplier.CustSupp = "S1";
        supplier.CompanyName = "Birrificio";
        Insert(supplier);
        benchcodes::EnterNamedCodes(m_Company.GetConnection());
    }

    erp::DPurchaseDoc* Open(const Saved& saved) {
        ADMObj* adm = m_Company.GetLoader().GetCommandManager()->RunADMDocument(
            erp::ADMPurchaseDocObj::admADMPurchaseDocObj, "BackGround", saved.documentNamespace);
        auto* document = adm ? dynamic_cast<erp::DPurchaseDoc*>(adm->GetDocument()) : nullptr;
        if (!document)
            throw std::runtime_error(std::string(saved.documentNamespace) + " does not open");
        return document;
    }

private:
    static void Reasons() {
        for (const char* code : {"ACQ", "CARV"}) {
            erp::TInventoryReasons reason;
            reason.Reason = code;
            reason.Phase1ReceivedAction = DataEnum(erp::enums::InventoryActionIncrease);
            reason.StoragePhase1 = "MAIN";
            Insert(reason);
        }
    }
    static void Containers(bool invoice) {
        hubtables::TCalicoreDefault core;
        core.Default_Id = 1;
        core.RicostruzioneVuoti = true;
        Insert(core);
        cratestables::TVodezAzeduvazDefault params;
        params.Default_Id = 1;
        // The lines' units move the empties.
        params.BaseUoMMoviment = true;
        params.EmptyStorage = "VUOTI";
        if (invoice) {
            params.AutomaticDeposit = true;
            params.DepositItem = "CAUZ";
            params.ContextDelivery = true;
            params.DeliveryReason = "CARV";
        }
        Insert(params);
        erp::TItem deposit;
        deposit.Item = "CAUZ";
        deposit.Description = "Cauzioni";
        deposit.BaseUoM = "NR";
        Insert(deposit);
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

void Fill(erp::DPurchaseDoc* bill, const Saved& saved) {
    if (!bill->ADMNewDocument()) throw std::runtime_error("no new document");
    bill->GetHeader()->Supplier = "S1";
    if (saved.invoice) bill->GetHeader()->Reason = "ACQ";
    for (int i = 0; i < kLines; ++i) {
        erp::TPurchaseDocDetail* line = bill->AddaLine();
        line->Item = Code("IT", i);
        line->UoM = "CT";
        line->Qty = 1 + i % 12;
        line->UnitValue = 1.0 + i * 0.25;
        bill->CalculateLine(*line);
    }
}

// The hooks' invoices must have stored what is measured: a deposit line and a posted entry each.
void CheckDepositsAndPostings() {
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    const auto count = [&](const char* sql) {
        return std::get<long long>(connection->Query(sql)[0][0]);
    };
    const long long invoices = count("SELECT COUNT(*) FROM ERP_PurchaseDoc");
    if (count("SELECT COUNT(*) FROM ERP_PurchaseDocDetail WHERE Item = 'CAUZ'") != invoices ||
        count("SELECT COUNT(*) FROM ERP_InventoryEntries WHERE Notes = 'Movimento vuoti'") !=
            invoices)
        throw std::runtime_error("the invoices' deposit lines or postings are missing");
}

// One side's share of a round: a fresh company (only one set of libraries can be loaded at a
// time), one save to warm it up, then kSaves new documents saved, each filled outside the time.
// Answers the time of one save.
AlternatingPair::Times SaveDocuments(bool withGrid, const Saved& saved) {
    Company company(withGrid, saved.invoice);
    erp::DPurchaseDoc* bill = company.Open(saved);
    AlternatingPair::Times total;
    for (int i = 0; i <= kSaves; ++i) {
        Fill(bill, saved);
        bool saved = false;
        const AlternatingPair::Times one =
            AlternatingPair::Time([&] { saved = bill->ADMSaveDocument(); });
        if (!saved) throw std::runtime_error(bill->GetMessages()->ToString());
        if (i == 0) continue;
        total.real += one.real / kSaves;
        total.cpu += one.cpu / kSaves;
    }
    if (withGrid && saved.invoice) CheckDepositsAndPostings();
    return total;
}

PairResult& Result() {
    static PairResult result;
    return result;
}

PairResult& InvoiceResult() {
    static PairResult result;
    return result;
}

// Each iteration is one round of both sides: the grid's saves, then the plain ones.
void BM_SaveBillOfLading(benchmark::State& state) {
    RunSelfTimedRounds(
        state, [](bool withGrid) { return SaveDocuments(withGrid, kBillOfLading); }, Result(),
        "grid");
}

void BM_SaveInvoiceWithDeposits(benchmark::State& state) {
    RunSelfTimedRounds(
        state, [](bool withGrid) { return SaveDocuments(withGrid, kInvoice); }, InvoiceResult(),
        "grid");
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRounds("BM_SaveBillOfLading", BM_SaveBillOfLading, kRounds);
    RegisterRounds("BM_SaveInvoiceWithDeposits", BM_SaveInvoiceWithDeposits, kRounds);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    const int bill = ReportRatio(Result(), "purchase empties grid / plain save", kLimit);
    const int invoice = ReportRatio(
        InvoiceResult(), "purchase invoice with deposits and postings / plain save", kLimit);
    return bill != 0 || invoice != 0 ? 1 : 0;
}
