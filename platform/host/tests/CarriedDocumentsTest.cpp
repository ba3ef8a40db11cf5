// A document that another stored document carries (a note an invoice collects, by its lines or
// by the cross reference alone when it holds crates only, an order a note delivers or a cargo
// plan loads, a quotation an order loaded, a bill a purchase invoice summarised) keeps the party
// the carrier relies on, and so does the carrier: moving either to another customer or
// supplier is refused naming both, whichever road writes it, and leaves both as they were.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

using ::testing::HasSubstr;

namespace {

// A carried document and the carrier made from it, and the two moves refused.
struct CarriedCase {
    const char* name;
    // Each made in turn; "{ID}" is the id of the carried document, the first made, "{NO}" its
    // number.
    std::vector<std::pair<std::string, std::string>> make;
    // The carried and the carrier: table, id column, number column, party column, document
    // namespace and the party field the move types (none for a carrier without a party).
    struct Side {
        const char* table;
        const char* id;
        const char* number;
        const char* party;
        const char* ns;
        const char* field;
    };
    Side carried;
    Side carrier;
    const char* otherParty;
};

std::vector<CarriedCase> CarriedCases() {
    const CarriedCase::Side note{"ERP_SaleDoc",
                                 "SaleDocId",
                                 "DocNo",
                                 "CustSupp",
                                 "ERP.Sales.Documents.DeliveryNotes",
                                 "ERP_SaleDoc_CustSupp"};
    const CarriedCase::Side invoice{
        "ERP_SaleDoc",         "SaleDocId", "DocNo", "CustSupp", "ERP.Sales.Documents.Invoice",
        "ERP_SaleDoc_CustSupp"};
    const CarriedCase::Side order{"ERP_SalesOrder",
                                  "SaleOrdId",
                                  "OrderNo",
                                  "CustSupp",
                                  "ERP.Sales.Documents.SaleOrder",
                                  "ERP_SalesOrder_CustSupp"};
    const CarriedCase::Side quotation{"ERP_CustQuotas",
                                      "CustQuotaId",
                                      "QuotationNo",
                                      "CustSupp",
                                      "ERP.Sales.Documents.CustQuota",
                                      "ERP_CustQuotas_CustSupp"};
    const CarriedCase::Side bill{"ERP_PurchaseDoc",
                                 "PurchaseDocId",
                                 "DocNo",
                                 "Supplier",
                                 "ERP.Purchases.Documents.BillOfLading",
                                 "ERP_PurchaseDoc_Supplier"};
    const CarriedCase::Side purchaseInvoice{"ERP_PurchaseDoc",
                                            "PurchaseDocId",
                                            "DocNo",
                                            "Supplier",
                                            "ERP.Purchases.Documents.Invoice",
                                            "ERP_PurchaseDoc_Supplier"};
    // A plan has no party: the customers of the orders it loads are its.
    const CarriedCase::Side plan{"CP_CargoPlan", "CargoPlan_Id", "CargoPlanNo",
                                 nullptr,        nullptr,        nullptr};
    return {
        {"NoteAnInvoiceCollects",
         {{"doc ERP.Sales.Documents.DeliveryNotes",
           R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
               "lines": [{"Item": "BIRRA66", "Packs": 1}]})"},
          {"doc ERP.Sales.Documents.Invoice",
           R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
               "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [{ID}]}})"}},
         note,
         invoice,
         "ENO02"},
        // A note of crates alone gives the invoice no line: the cross reference carries it.
        {"CratesNoteAnInvoiceCollectsWithoutLines",
         {{"doc Calicore.QVServer.Documents.DeliveryNotes",
           R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
               "commands": [{"grid": "Vuoti",
                             "lines": [{"Vuoto": "CASSA12", "ManualDeliveredQty": 2}]}]})"},
          {"doc ERP.Sales.Documents.Invoice",
           R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
               "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [{ID}]}})"}},
         note,
         invoice,
         "ENO02"},
        {"OrderANoteDelivers",
         {{"doc ERP.Sales.Documents.SaleOrder",
           R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
               "lines": [{"Item": "BIRRA66", "Packs": 4}]})"},
          {"run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
           R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
               "lines": [{"row": 1, "Selected": true}]})"}},
         order,
         note,
         "ENO02"},
        {"QuotationAnOrderLoaded",
         {{"doc ERP.Sales.Documents.CustQuota",
           R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"},
               "lines": [{"Item": "BIRRA66", "Packs": 10}]})"},
          {"doc ERP.Sales.Documents.SaleOrder",
           R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
               "load": {"finder": "ERP.Sales.LoadingForms.CustQuotaLoading",
                        "documents": [{ID}]}})"}},
         quotation,
         order,
         "ENO02"},
        {"BillAPurchaseInvoiceSummarised",
         {{"doc ERP.Purchases.Documents.BillOfLading",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO"},
               "lines": [{"Item": "BIRRA66", "Qty": 24, "UnitValue": 1.2}]})"},
          {"doc ERP.Purchases.Documents.Invoice",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO"},
               "load": {"finder": "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading",
                        "documents": [{ID}]}})"}},
         bill,
         purchaseInvoice,
         "FOR2"},
        // Last: the note fulfilment above delivers the first open order.
        {"OrderACargoPlanLoads",
         {{"doc ERP.Sales.Documents.SaleOrder",
           R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
               "lines": [{"Item": "BIRRA66", "Packs": 4}]})"},
          {"doc Calicore.RovirAdAvorov.Documents.CargoPlan",
           R"({"header": {"CP_CargoPlan_Vehicle": "V1", "CP_CargoPlan_DeliveryDate": "2026-03-12"},
               "lines": [{"NROrdine": "{NO}", "Position": 1}]})"}},
         order,
         plan,
         "ENO02"},
    };
}

class CarriedDocumentsTest : public SeededDemoScenario {
protected:
    CarriedDocumentsTest() : SeededDemoScenario("calicore-carried-") {}

    long long Last(const CarriedCase::Side& side) const {
        return std::get<long long>(
            Query(std::string("SELECT MAX(") + side.id + ") FROM " + side.table)[0][0]);
    }
    std::string ColumnOf(const CarriedCase::Side& side, const char* column, long long id) const {
        return std::get<std::string>(Query(std::string("SELECT ") + column + " FROM " + side.table +
                                           " WHERE " + side.id + " = " + std::to_string(id))[0][0]);
    }
};

// Each carried document and its carrier, each moved to another party: refused naming the two,
// and both keep their party.
TEST_F(CarriedDocumentsTest, NeitherACarriedDocumentNorItsCarrierChangesParty) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.CustomersSuppliers.Documents.Suppliers",
                                 R"({"header": {"ERP_CustSupp_CustSupp": "FOR2"}})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc Calicore.RovirAdAvorov.Documents.Vehicles",
                                 R"({"header": {"VE_Vehicles_Vehicle": "V1",
                                     "VE_Vehicles_GrossWeight": 3500,
                                     "VE_Vehicles_GrossVolume": 10}})"));
    for (const CarriedCase& use : CarriedCases()) {
        SCOPED_TRACE(use.name);
        long long carriedId = 0;
        for (const auto& [command, json] : use.make) {
            std::string filled = json;
            if (const size_t at = filled.find("{ID}"); at != std::string::npos)
                filled.replace(at, 4, std::to_string(carriedId));
            if (const size_t at = filled.find("{NO}"); at != std::string::npos)
                filled.replace(at, 4, ColumnOf(use.carried, use.carried.number, carriedId));
            ASSERT_NO_FATAL_FAILURE(Step(command, filled));
            if (!carriedId) carriedId = Last(use.carried);
        }
        const long long carrierId = Last(use.carrier);
        const std::string carried = ColumnOf(use.carried, use.carried.number, carriedId);
        const std::string carrier = ColumnOf(use.carrier, use.carrier.number, carrierId);
        for (const auto& [side, id] :
             {std::pair{use.carried, carriedId}, std::pair{use.carrier, carrierId}}) {
            if (!side.party) continue;
            const std::string party = ColumnOf(side, side.party, id);
            const ProgramRun moved =
                With(std::string("doc ") + side.ns + " --key " + side.id + "=" + std::to_string(id),
                     std::string(R"({"header": {")") + side.field + R"(": ")" + use.otherParty +
                         R"("}})");
            EXPECT_NE(moved.exitCode, 0) << side.ns << "\n" << moved.output;
            EXPECT_THAT(moved.output, HasSubstr(" " + carried + " is carried by ")) << side.ns;
            EXPECT_THAT(moved.output, HasSubstr(" " + carrier)) << side.ns;
            EXPECT_EQ(ColumnOf(side, side.party, id), party) << side.ns;
        }
    }
}

}  // namespace
