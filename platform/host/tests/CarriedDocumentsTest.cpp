// A document that another stored document carries (a note an invoice collects, by its lines or
// by the cross reference alone when it holds crates only, an order a note delivers or a cargo
// plan loads, a quotation an order loaded, a bill a purchase invoice summarised or a return to
// the supplier loaded) keeps the party the carrier relies on, and so does the carrier: moving
// either to another customer or supplier is refused naming both, whichever road writes it, and
// leaves both as they were. It keeps the lines the carrier took too, with their item, unit and
// quantity: taking one away or changing what the carrier copied is refused naming the carrier,
// and stores nothing.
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
        // Its lines (none for a carrier whose lines carry nothing of their own) and the field
        // their quantity is typed in, when the carrier holds it: a note collected, a quotation
        // taken into an order, an order a note delivered may change their quantities (their
        // empties grids stay as carried).
        const char* lines = nullptr;
        const char* counted = nullptr;
    };
    Side carried;
    Side carrier;
    const char* otherParty;
    // Other header fields of the carried document its carrier relies on, each with a value
    // to move it to.
    struct Kept {
        const char* field;
        const char* column;
        const char* value;
    };
    std::vector<Kept> kept = {};
};

std::vector<CarriedCase> CarriedCases() {
    const CarriedCase::Side note{"ERP_SaleDoc",
                                 "SaleDocId",
                                 "DocNo",
                                 "CustSupp",
                                 "ERP.Sales.Documents.DeliveryNotes",
                                 "ERP_SaleDoc_CustSupp",
                                 "ERP_SaleDocDetail"};
    // A note of crates alone has no line to keep.
    CarriedCase::Side cratesNote = note;
    cratesNote.lines = nullptr;
    const CarriedCase::Side invoice{
        "ERP_SaleDoc",         "SaleDocId", "DocNo", "CustSupp", "ERP.Sales.Documents.Invoice",
        "ERP_SaleDoc_CustSupp"};
    const CarriedCase::Side order{"ERP_SalesOrder",
                                  "SaleOrdId",
                                  "OrderNo",
                                  "CustSupp",
                                  "ERP.Sales.Documents.SaleOrder",
                                  "ERP_SalesOrder_CustSupp",
                                  "ERP_SaleOrdDetails"};
    // A plan's lines follow the order's: a line changed or taken away carries the plan along.
    CarriedCase::Side plannedOrder = order;
    plannedOrder.lines = nullptr;
    const CarriedCase::Side quotation{"ERP_CustQuotas",
                                      "CustQuotaId",
                                      "QuotationNo",
                                      "CustSupp",
                                      "ERP.Sales.Documents.CustQuota",
                                      "ERP_CustQuotas_CustSupp",
                                      "ERP_CustQuotasDetail"};
    const CarriedCase::Side bill{"ERP_PurchaseDoc",
                                 "PurchaseDocId",
                                 "DocNo",
                                 "Supplier",
                                 "ERP.Purchases.Documents.BillOfLading",
                                 "ERP_PurchaseDoc_Supplier",
                                 "ERP_PurchaseDocDetail",
                                 "Qty"};
    const CarriedCase::Side supplierReturn{"ERP_SaleDoc",
                                           "SaleDocId",
                                           "DocNo",
                                           "CustSupp",
                                           "ERP.Sales.Documents.ReturnToSupplier",
                                           "ERP_SaleDoc_CustSupp"};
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
         cratesNote,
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
        {"BillAReturnToSupplierLoaded",
         {{"doc ERP.Purchases.Documents.BillOfLading",
           R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO"},
               "lines": [{"Item": "BIRRA66", "Qty": 24, "UnitValue": 1.2}]})"},
          {"doc ERP.Sales.Documents.ReturnToSupplier",
           R"({"header": {"ERP_SaleDoc_CustSupp": "BIRRIFICIO",
                          "ERP_SaleDoc_InventoryReason": "RESO"},
               "load": {"finder": "ERP.Purchases.LoadingForms.BOLForReturnLoading",
                        "documents": [{ID}]}})"}},
         bill,
         supplierReturn,
         "FOR2"},
        // Last: the note fulfilment above delivers the first open order.
        // The plan's distance is that of the order's ship-to branch, the customer's own while
        // it names none: giving it one moves the delivery.
        {"OrderACargoPlanLoads",
         {{"doc ERP.Sales.Documents.SaleOrder",
           R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
               "lines": [{"Item": "BIRRA66", "Packs": 4}]})"},
          {"doc Calicore.RovirAdAvorov.Documents.CargoPlan",
           R"({"header": {"CP_CargoPlan_Vehicle": "V1", "CP_CargoPlan_DeliveryDate": "2026-03-12"},
               "lines": [{"NROrdine": "{NO}", "Position": 1}]})"}},
         plannedOrder,
         plan,
         "ENO02",
         {{"ERP_SalesOrder_ShipToBranch", "ShipToBranch", "B2"}}},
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
    // The lines of a document as stored: their item, unit and quantity.
    std::vector<std::vector<DbValue>> LinesOf(const CarriedCase::Side& side, long long id) const {
        return Query(std::string("SELECT Line, Item, UoM, Qty FROM ") + side.lines + " WHERE " +
                     side.id + " = " + std::to_string(id) + " ORDER BY Line");
    }
};

// What a change of a carried line types on its first line; "{COUNTED}" is the field its
// quantity is typed in.
struct LineChange {
    const char* name;
    const char* json;
};

std::string Typed(std::string json, const char* counted) {
    if (const size_t at = json.find("{COUNTED}"); at != std::string::npos)
        json.replace(at, 9, counted);
    return json;
}

const std::vector<LineChange>& LineChanges() {
    static const std::vector<LineChange> changes = {
        {"removed", R"({"lines": [{"row": 1, "delete": true}]})"},
        {"quantity", R"({"lines": [{"row": 1, "{COUNTED}": 7}]})"},
        {"item", R"({"lines": [{"row": 1, "Item": "ACQUA1L"}]})"},
        // A case's price with it: a bottle's price for a case is below its excise.
        {"unit", R"({"lines": [{"row": 1, "UoM": "CS", "UnitValue": 14.4}]})"},
    };
    return changes;
}

// Each carried document and its carrier, each moved to another party: refused naming the two,
// and both keep their party; the carried document's first line taken away or changed in what
// the carrier copied: refused naming the carrier, and the lines stay as stored.
TEST_F(CarriedDocumentsTest, ACarriedDocumentKeepsWhatItsCarrierReliesOn) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.CustomersSuppliers.Documents.Suppliers",
                                 R"({"header": {"ERP_CustSupp_CustSupp": "FOR2"}})"));
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.InventoryReasons",
                                 R"({"header": {"ERP_InventoryReasons_Reason": "RESO"}})"));
    ASSERT_NO_FATAL_FAILURE(
        Step("doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
             R"({"lines": [{"Branch": "B2", "CompanyName": "Bar - Secondo"}]})"));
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
        for (const CarriedCase::Kept& kept : use.kept) {
            const auto stored = [&] {
                return Query(std::string("SELECT ") + kept.column + " FROM " + use.carried.table +
                             " WHERE " + use.carried.id + " = " + std::to_string(carriedId));
            };
            const auto was = stored();
            const ProgramRun moved = With(
                std::string("doc ") + use.carried.ns + " --key " + use.carried.id + "=" +
                    std::to_string(carriedId),
                std::string(R"({"header": {")") + kept.field + R"(": ")" + kept.value + R"("}})");
            EXPECT_NE(moved.exitCode, 0) << kept.field << "\n" << moved.output;
            EXPECT_THAT(moved.output, HasSubstr(" " + carried + " is carried by ")) << kept.field;
            EXPECT_THAT(moved.output, HasSubstr(" " + carrier)) << kept.field;
            EXPECT_EQ(stored(), was) << kept.field;
        }
        if (!use.carried.lines) continue;
        const auto lines = LinesOf(use.carried, carriedId);
        ASSERT_FALSE(lines.empty());
        for (const LineChange& change : LineChanges()) {
            SCOPED_TRACE(change.name);
            if (std::string(change.json).find("{COUNTED}") != std::string::npos &&
                !use.carried.counted)
                continue;
            const ProgramRun changed = With(std::string("doc ") + use.carried.ns + " --key " +
                                                use.carried.id + "=" + std::to_string(carriedId),
                                            Typed(change.json, use.carried.counted));
            EXPECT_NE(changed.exitCode, 0) << changed.output;
            // The commit names both; the save of a document whose followed lines it checks
            // itself names the carrier (the document it refuses is the one being saved).
            EXPECT_THAT(changed.output, HasSubstr(" " + carrier)) << changed.output;
            EXPECT_EQ(LinesOf(use.carried, carriedId), lines);
        }
    }
}

}  // namespace
