/*
 * Seeds the data for lending a fridge to the demo's customer, then lends one and prints what the
 * company recorded about it. Seed goes through DemoCompany's Seeded and Enter, so its steps print
 * and fail like the base ones, and it needs the base company's storage SEDE in place. Walk enters
 * a delivery note through a document run and reads the movements, interventions and contract back
 * from the database with plain queries. Each walk takes a new serial number, so the road can be
 * walked repeatedly on the same company.
 */
#include "host/DemoLoanRoad.h"

#include <algorithm>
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

using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kLoanItem = "FRIGO";
// Must be a branch of the road's customer: DemoCompany enters B1 for BAR01.
constexpr const char* kLoanBranch = "B1";
// Used in three places that must agree: the seeded reason, the test for present loan parameters,
// and the delivery note of the walk.
constexpr const char* kDeliveryReason = "CONSC";

// Ties an inventory reason to the field of the loan parameters that names it, so that one loop in
// Seed can store the reason and fill in the parameter.
struct LoanReason {
    const char* code;
    const char* description;
    const char* parameter;
};
constexpr LoanReason kLoanReasons[] = {
    {kDeliveryReason, "Goods lent", "QV_FreeLoanDefault_DeliveryReason"},
    {"RESOC", "Lent goods returned", "QV_FreeLoanDefault_ReturnReason"},
    {"INVC", "Lent goods counted", "QV_FreeLoanDefault_InventoryReason"},
    {"VENDC", "Lent goods sold", "QV_FreeLoanDefault_SellReason"}};

// Null and other kinds of value give an empty text. A real number is written with six decimals:
// 2.5 becomes "2.500000".
std::string Text(const DbValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<long long>(&value)) return std::to_string(*number);
    if (const auto* real = std::get_if<double>(&value)) return std::to_string(*real);
    return {};
}

// A serial number no movement of the company names yet: a demo run again lends another
// fridge, as no two goods out on loan share a serial number.
std::string NextSerialNumber(SqlConnection& db) {
    // Stays 0 when no serial fits the pattern, which makes the first one FR-0001.
    long long last = 0;
    for (const auto& row :
         db.Query("SELECT IdNumber FROM QV_FreeLoanMoviments WHERE IdNumber LIKE 'FR-%'")) {
        const std::string serial = Text(row[0]);
        // The search starts after the three characters of "FR-", so npos means that digits alone
        // follow.
        const auto digits = serial.find_first_not_of("0123456789", 3);
        // The lower bound keeps a bare "FR-" from reaching stoll, which throws on an empty text;
        // the upper one leaves at most 11 digits, which fit a long long. Comparing numbers rather
        // than texts puts FR-10000 after FR-9999.
        if (serial.size() > 3 && serial.size() < 15 && digits == std::string::npos)
            last = std::max(last, std::stoll(serial.substr(3)));
    }
    char serial[24];
    // Four digits are a minimum width: 7 gives FR-0008, 9999 gives FR-10000.
    std::snprintf(serial, sizeof serial, "FR-%04lld", last + 1);
    return serial;
}

// Writes a count of seconds as hours and minutes: 9000 gives 02:30, and seconds beyond the minute
// are dropped. A value that is not an integer, null included, reads as 00:00.
std::string Clock(const DbValue& seconds) {
    const long long s = std::get_if<long long>(&seconds) ? std::get<long long>(seconds) : 0;
    // The remainder by 100 holds the hours to two digits, so that the text fits its small buffer.
    const int hours = static_cast<int>(s / 3600 % 100);
    const int minutes = static_cast<int>(s % 3600 / 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    return text;
}

}  // namespace

// All three classes must be loaded; with one missing, DemoCommand leaves out both the seeding and
// the walk.
bool DemoLoanRoad::IsLoaded() {
    return CatalogRows::IsLoaded("TFreeLoanDefault") &&
           CatalogRows::IsLoaded("CDArticoliRizezudu") &&
           CatalogRows::IsLoaded("CDVenditaRizezudu");
}

// The steps run from what is named to what names it: storage and reasons before the parameters,
// the technician before the intervention type, and that type before the item whose lines use it.
void DemoLoanRoad::Seed() {
    const CatalogRows rows(m_Company.GetConnection());
    m_Seeder.Seeded("storage COMODATO", [&] {
        return rows.InsertIfMissing(
            "TStorages",
            {{"Storage", std::string("COMODATO")}, {"Description", std::string("Lent goods")}}, 1);
    });
    Json parameters = Json::object();
    for (const LoanReason& r : kLoanReasons) {
        m_Seeder.Seeded(std::string("inventory reason ") + r.code, [&] {
            return rows.InsertIfMissing("TInventoryReasons",
                                        {{"Reason", std::string(r.code)},
                                         {"Description", std::string(r.description)},
                                         {"Storage", std::string("SEDE")},
                                         {"StoragePhase1", std::string("SEDE")}},
                                        1);
        });
        // Stands outside the step, so the parameters name a reason also when it was already
        // present and nothing was stored.
        parameters[r.parameter] = r.code;
    }
    parameters["QV_FreeLoanDefault_FreeLoanStorage"] = "COMODATO";
    m_Seeder.Seeded("loan parameters", [&] {
        // The parameters are recognised by their delivery reason, so a row that names another
        // reason does not count as present.
        if (rows.Exists("TFreeLoanDefault", {{"DeliveryReason", std::string(kDeliveryReason)}}))
            return false;
        m_Seeder.Enter("Calicore.Rizezudu.Documents.RizezuduDefault", {{"header", parameters}});
        return true;
    });
    m_Seeder.Seeded("technician T1", [&] {
        if (rows.Exists("TTechnicians", {{"Technician", std::string("T1")}})) return false;
        m_Seeder.Enter(
            "Calicore.Rizezudu.Documents.TecniciRizezudu",
            {{"header",
              {{"QV_Technicians_Technician", "T1"}, {"QV_Technicians_Name", "Mario Rossi"}}},
             {"lines", {{{"Inizio Validità", "2025-01-01"}, {"OrdinaryCost", 30}}}}});
        return true;
    });
    m_Seeder.Seeded("intervention type SAN", [&] {
        if (rows.Exists("TInterventions", {{"Intervention", std::string("SAN")}})) return false;
        m_Seeder.Enter("Calicore.Rizezudu.Documents.InterventiRizezudu",
                       {{"header",
                         {{"QV_Interventions_Intervention", "SAN"},
                          {"QV_Interventions_Description", "Sanificazione"},
                          {"QV_Interventions_Technician", "T1"}}}});
        return true;
    });
    // Only the item's code is looked up: an existing item is left as it is, its loan tab included.
    m_Seeder.Seeded(std::string("lent good ") + kLoanItem, [&] {
        if (rows.Exists("TItem", {{"Item", std::string(kLoanItem)}})) return false;
        // The item's loan tab: lent free of charge, sanitised after 30 and 90 days.
        m_Seeder.Enter(
            "ERP.Items.Documents.Items",
            {{"header",
              {{"ERP_Item_Item", kLoanItem},
               {"ERP_Item_Description", "Frigo vetrina"},
               {"ERP_Item_BaseUoM", "NR"},
               {"QV_FreeLoanItems_IsFreeLoan", true}}},
             {"grid", "DocVuoti"},
             {"lines",
              {{{"Intervento", "SAN"}, {"Intervento ogni (gg)", 30}, {"Ore Intervento", 3600}},
               {{"Intervento", "SAN"}, {"Intervento ogni (gg)", 90}, {"Ore Intervento", 3600}}}}});
        return true;
    });
}

// Adds a further delivery note at each call; unlike Seed, it does not look for an earlier one.
void DemoLoanRoad::Walk() {
    const std::string customer = DemoCompany::kRoadCustomer;
    const std::string title = std::string("loan delivery note: ") + kLoanItem + " lent to " +
                              customer + " branch " + kLoanBranch;
    // The run is held here instead of going through DemoCompany::Enter, because its failure text
    // is read afterwards.
    DocumentRun run(*m_Company.GetLoader().GetCommandManager());
    const std::string serial = NextSerialNumber(m_Company.GetConnection());
    const Json description = {{"header",
                               {{"ERP_SaleDoc_CustSupp", customer},
                                {"ERP_SaleDoc_InventoryReason", kDeliveryReason},
                                {"ERP_SaleDocShipping_Branch", kLoanBranch}}},
                              {"lines", {{{"Item", kLoanItem}, {"Qty", 1}, {"SerialNo", serial}}}}};
    try {
        run.Run("ERP.Sales.Documents.DeliveryNotes",
                DocumentDescription::Parse(description.dump()));
    } catch (const std::exception& e) {
        // The title tells which step failed, and as a HostError the message passes through
        // CompanySession::Run unchanged.
        throw HostError(title + ": " + e.what());
    }
    // A run can also fail without throwing and leave only its failure text. Checked before the
    // title is printed, so that a printed title means the note went through.
    if (!run.GetFailure().empty()) throw HostError(title + ": " + run.GetFailure());
    m_Out << title << '\n';
    // The loan tables are queried by customer and branch joined without a separator: BAR01 and B1
    // give BAR01B1.
    const std::string branch = customer + kLoanBranch;
    SqlConnection& db = m_Company.GetConnection();
    m_Out << "  movements of " << branch << ":\n";
    // Lists the movements of earlier walks as well. Cutting the date to ten characters leaves the
    // day without the time, and an empty date stays empty.
    for (const auto& row :
         db.Query("SELECT Line, Item, IdNumber, PlantDate, EntryId, IsRendered FROM "
                  "QV_FreeLoanMoviments WHERE CustomerBranch = ? ORDER BY Line",
                  {branch}))
        m_Out << "    " << Text(row[0]) << " " << Text(row[1]) << " " << Text(row[2]) << " "
              << Text(row[3]).substr(0, 10) << " entry " << Text(row[4])
              << (Text(row[5]) == "1" ? " returned" : "") << '\n';
    m_Out << "  interventions of " << branch << ":\n";
    // The mark for a cancelled intervention and the notes in brackets appear only where the row
    // has them.
    for (const auto& row : db.Query(
             "SELECT Line, Item, Intervention, InterventionDate, StartingHour, EndingHour, "
             "Technician, IsCancelled, Notes FROM QV_BranchInterventions WHERE CustomerBranch = ? "
             "ORDER BY Line",
             {branch}))
        m_Out << "    " << Text(row[0]) << " " << Text(row[1]) << " " << Text(row[2]) << " "
              << Text(row[3]).substr(0, 10) << " " << Clock(row[4]) << "-" << Clock(row[5]) << " "
              << Text(row[6]) << (Text(row[7]) == "1" ? " cancelled" : "")
              << (Text(row[8]).empty() ? "" : " (" + Text(row[8]) + ")") << '\n';
    // Contracts are an extra that IsLoaded does not ask for; without their class the walk ends
    // here and their tables are not queried.
    if (!CatalogRows::IsLoaded("CDVenditaContratto")) return;
    // The note just entered is taken to be the sales document with the highest id. If it has no
    // contract, nothing is printed.
    for (const auto& contract :
         db.Query("SELECT Contract_Id, ContractNo, ContractDate FROM QV_Contracts "
                  "WHERE Doc_Id = (SELECT MAX(SaleDocId) FROM ERP_SaleDoc)")) {
        m_Out << "  contract " << Text(contract[1]) << " of " << Text(contract[2]).substr(0, 10)
              << ":\n";
        for (const auto& line : db.Query("SELECT Line, Item, IdNumber FROM QV_ContractDetail "
                                         "WHERE Contract_Id = ? ORDER BY Line",
                                         {contract[0]}))
            m_Out << "    " << Text(line[0]) << " " << Text(line[1]) << " " << Text(line[2])
                  << '\n';
    }
}
