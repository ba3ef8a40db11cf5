/*
 * Plays a fixed sequence of five sales steps and prints the customer's empties balance after each
 * one. Walk describes the steps as JSON and hands them to Step, which enters, edits or deletes a
 * document through DocumentRun and returns the resulting JSON. The ids read from those results
 * feed later steps, so the order matters: the invoice and the change need the delivery note's id,
 * the deletion needs the return's. Balance queries the database again after each step.
 */
#include "host/DemoRoad.h"

#include <cstdio>

#include "host/CompanySession.h"
#include "host/DemoCompany.h"
#include "host/DocumentDescription.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/RecordKey.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataInt.h"
#include "tbges/CompanyInfo.h"

using Json = nlohmann::ordered_json;

namespace {
constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kReturns = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";

// %g drops trailing zeros, so 5.0 prints as 5 and 2.5 stays 2.5.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The stored JSON must hold a "record" object; an id missing from it gives 0.
std::string IdOf(const Json& stored) {
    return std::to_string(stored["record"].value("SaleDocId", 0LL));
}
}  // namespace

// An empty key enters a new document, and `remove` then has no effect; with a key, `remove`
// chooses between Delete and Edit.
Json DemoRoad::Step(const std::string& title, const std::string& documentNamespace,
                    const Json& description, const std::string& key, bool remove) {
    DocumentRun run(*m_Company.GetLoader().GetCommandManager());
    const DocumentDescription typed = DocumentDescription::Parse(description.dump());
    Json stored;
    try {
        if (key.empty()) {
            stored = run.Run(documentNamespace, typed);
        } else {
            // The result is used unchecked, so the key must be well formed; Walk builds it like
            // SaleDocId=12, with the id from an earlier step.
            const auto recordKey = RecordKey::Parse(key);
            stored = remove ? run.Delete(documentNamespace, *recordKey, typed)
                            : run.Edit(documentNamespace, *recordKey, typed);
        }
    } catch (const std::exception& e) {
        throw HostError(title + ": " + HostError::Describe(e));
    }
    if (!run.GetFailure().empty()) throw HostError(title + ": " + run.GetFailure());
    m_Out << title << '\n'
          << "  empties balance of " << DemoCompany::kRoadCustomer << " at "
          << DemoCompany::kEmptiesStorage << ": " << Balance() << '\n';
    return stored;
}

void DemoRoad::Walk() {
    const std::string customer = DemoCompany::kRoadCustomer;
    const std::string beer = DemoCompany::kRoadBeverage;
    const Json note = Step("delivery note: 5 cases of " + beer + " to " + customer, kDeliveryNotes,
                           {{"header",
                             {{"ERP_SaleDoc_CustSupp", customer},
                              {"ERP_SaleDoc_InventoryReason", DemoCompany::kSaleReason}}},
                            {"lines", {{{"Item", beer}, {"Packs", 5}}}}});
    const std::string noteId = IdOf(note);
    const Json back = Step("return from customer: 2 cases of " + beer, kReturns,
                           {{"header",
                             {{"ERP_SaleDoc_CustSupp", customer},
                              {"ERP_SaleDoc_InventoryReason", DemoCompany::kReturnReason}}},
                            {"lines", {{{"Item", beer}, {"Packs", 2}}}}});
    Step("invoice collecting delivery note " + noteId, kInvoices,
         {{"header", {{"ERP_SaleDoc_CustSupp", customer}}},
          {"lines",
           {{{"Item", beer}, {"Packs", 5}, {"ReferenceDocId", noteId}, {"ReferenceLine", 1}}}}});
    Step("delivery note " + noteId + " changed: 6 cases", kDeliveryNotes,
         {{"lines", {{{"row", 1}, {"Packs", 6}}}}}, "SaleDocId=" + noteId);
    Step("return " + IdOf(back) + " deleted", kReturns, Json::object(), "SaleDocId=" + IdOf(back),
         true);
}

std::string DemoRoad::Balance() const {
    const DataDate today = AfxGetApplicationDate();
    DataInt year, period;
    // Without a fiscal period for the application date there are no rows to look for, so a short
    // text takes the balance's place.
    if (!AfxGetCompanyInfo()->SetFiscalDataFromDate(today, year, period)) return "no fiscal period";
    std::string text;
    // Inventory plus delivered minus returned, per item: 0 + 5 - 2 prints as 3. std::get throws
    // when a column holds another type than the one asked for, a null sum included.
    for (const auto& row : m_Company.GetConnection().Query(
             "SELECT Item, InventoryQty + DeliveredQty - ReturnedQty FROM ERP_ItemsStorageQty "
             "WHERE FiscalYear = ? AND FiscalPeriod = ? AND Storage = ? AND Specificator = ? "
             "ORDER BY Item",
             {static_cast<long long>(int(year)), static_cast<long long>(int(period)),
              std::string(DemoCompany::kEmptiesStorage), std::string(DemoCompany::kRoadCustomer)}))
        text += (text.empty() ? "" : ", ") + std::get<std::string>(row[0]) + " " +
                Number(std::get<double>(row[1]));
    return text.empty() ? "none" : text;
}
