/*
 * Enters a supplier and the discount plan of one beverage, then buys that beverage and prints
 * which discounts the bill received. Seed goes first: it enters the supplier, then the
 * item-supplier pair with the plan that PlanOf builds, leaving out what is already stored. Walk
 * relies on those rows, enters a bill of lading through DocumentRun and reads the result back from
 * the database with plain queries, with PlanCell turning values into text. IsLoaded tells whether
 * the hooks needed for this are present.
 */
#include "host/DemoPlanRoad.h"

#include <cstdio>
#include <string>

#include "host/CatalogRows.h"
#include "host/CompanySession.h"
#include "host/DemoCompany.h"
#include "host/DocumentDescription.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlConnection.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kPlanSupplier = "BIRRIFICIO";
constexpr const char* kItemsSuppliers = "ERP.Items.Documents.ItemsSuppliers";
// The two DiscountType values: PlanOf gives kPercentage to the 10 and the 2, and kAmount to the
// 0.5, so the same DiscountValue field holds a rate or an amount.
constexpr long long kAmount = 459800576;
constexpr long long kPercentage = 459800577;

// 10% on the invoice, 0.50 off per unit administratively, 2% commercial, from New Year's Day.
Json PlanOf(const std::string& item, long long year) {
    const std::string start = std::to_string(year) + "-01-01";
    const auto line = [&](long long type, double value) {
        return Json::array({{{"Descrizione", "demo"},
                             {"DiscountType", type},
                             {"DiscountValue", value},
                             {"Startingdate", start}}});
    };
    return {{"header",
             {{"ERP_ItemSuppliers_Item", item}, {"ERP_ItemSuppliers_Supplier", kPlanSupplier}}},
            {"commands",
             {{{"grid", "ItemSuppDiscounts"}, {"lines", line(kPercentage, 10)}},
              {{"grid", "ItemSuppAdminDiscounts"}, {"lines", line(kAmount, 0.5)}},
              {{"grid", "ItemSuppCommDiscounts"}, {"lines", line(kPercentage, 2)}}}}};
}

std::string PlanCell(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", *real);
        return text;
    }
    return {};
}

}  // namespace

bool DemoPlanRoad::IsLoaded() {
    return CatalogRows::IsLoaded("TItemSuppDiscounts") &&
           CatalogRows::IsLoaded("CDPianoPurchaseDoc") &&
           CatalogRows::IsLoaded("CDCommPlanItemsSupplier");
}

void DemoPlanRoad::Seed() {
    const CatalogRows rows(m_Company.GetConnection());
    const std::string item = DemoCompany::kRoadBeverage;
    m_Seeder.Seeded(std::string("supplier ") + kPlanSupplier, [&] {
        // An existing supplier is left as it is, so seeding a second time does not enter it twice.
        if (rows.Exists("TCustSupp", {{"CustSuppType", 3211265LL}, {"CustSupp", kPlanSupplier}}))
            return false;
        // The credit note field is added below only when its own hook is loaded. IsLoaded does not
        // ask for that hook, so the header must also work without the field.
        Json header = {{"ERP_CustSupp_CustSupp", kPlanSupplier},
                       {"ERP_CustSupp_CompanyName", "Birrificio del Borgo"}};
        // It settles administrative discounts by credit note, on its plan tab.
        if (CatalogRows::IsLoaded("CDCommPlanSuppliers"))
            header["QV_SuppCommPlan_IsCreditNote"] = true;
        m_Seeder.Enter("ERP.CustomersSuppliers.Documents.Suppliers", {{"header", header}});
        return true;
    });
    // Entered through the item-supplier document, as a buyer does: the pair marks the item as
    // bought from suppliers, which the plan wizard looks for, and its plan tabs hold the plan.
    const long long year = ApplicationContext::Get().GetApplicationDate().Year();
    // The lookup is by item and supplier, without the year: a pair already stored keeps the plan
    // it has.
    m_Seeder.Seeded(
        item + " bought from " + kPlanSupplier + " with its plan of " + std::to_string(year), [&] {
            if (rows.Exists("TItemSuppliers", {{"Item", item}, {"Supplier", kPlanSupplier}}))
                return false;
            m_Seeder.Enter(kItemsSuppliers, PlanOf(item, year));
            return true;
        });
}

void DemoPlanRoad::Walk() {
    const std::string item = DemoCompany::kRoadBeverage;
    const std::string title = std::string("bill of lading: ") + item + " from " + kPlanSupplier;
    DocumentRun run(*m_Company.GetLoader().GetCommandManager());
    const Json description = {{"header", {{"ERP_PurchaseDoc_Supplier", kPlanSupplier}}},
                              {"lines", {{{"Item", item}, {"Qty", 24}, {"UnitValue", 1.2}}}}};
    try {
        run.Run("ERP.Purchases.Documents.BillOfLading",
                DocumentDescription::Parse(description.dump()));
    } catch (const std::exception& e) {
        throw HostError(title + ": " + e.what());
    }
    // A failure can also come back without an exception, so both ways end in a HostError that
    // starts with the title. The title is printed only after both checks.
    if (!run.GetFailure().empty()) throw HostError(title + ": " + run.GetFailure());
    m_Out << title << '\n';
    SqlConnection& db = m_Company.GetConnection();
    // The bill just entered is taken to be the one with the highest id. On an empty table MAX
    // still gives one row, holding null, and a comparison with null matches no line.
    const auto bills = db.Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc");
    const DbValue id = bills.empty() ? DbValue() : bills[0][0];
    // The printing below goes by position: each discount in columns 4 to 6 is paired with its
    // amount three columns later, such as InvoiceDiscount in 4 with InvoiceDiscountAmount in 7. A
    // change to the SELECT list must move the indexes too.
    for (const auto& row : db.Query(
             "SELECT Line, Item, Qty, UnitValue, InvoiceDiscount, AdminDiscount, "
             "CommercialDiscount, InvoiceDiscountAmount, AdminDiscountAmount, CommDiscountAmount, "
             "PurchasePrice, LineAmount FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = ? "
             "ORDER BY Line",
             {id}))
        m_Out << "  " << PlanCell(row[0]) << " " << PlanCell(row[1]) << " qty " << PlanCell(row[2])
              << " at " << PlanCell(row[3]) << ": invoice " << PlanCell(row[4]) << " ("
              << PlanCell(row[7]) << "), administrative " << PlanCell(row[5]) << " ("
              << PlanCell(row[8]) << "), commercial " << PlanCell(row[6]) << " ("
              << PlanCell(row[9]) << "); price " << PlanCell(row[10]) << ", amount "
              << PlanCell(row[11]) << '\n';
    for (const auto& row : db.Query("SELECT CreditNoteDiscount, SecondInvoiceDiscount FROM "
                                    "QV_PurchaseAdminDiscounts WHERE DocumentId = ?",
                                    {id}))
        m_Out << "  administrative discounts: credit note " << PlanCell(row[0])
              << ", second invoice " << PlanCell(row[1]) << '\n';
}
