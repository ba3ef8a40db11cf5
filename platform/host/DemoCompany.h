#pragma once
// The small company of "calicore demo": a fiscal year, storages, inventory reasons, units of
// measure, container items with their container data, beverage items whose cases stand for a
// container, two customers; the module parameters post the empties of sales documents. Master
// data are seeded only where missing, so a company can be seeded again; units, items and
// customers are entered through their documents as a user would, the rest through the catalog's
// record classes. Each step prints a line.
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

class CompanySession;
class CatalogRows;

class DemoCompany {
public:
    // What the demo's road uses: the customer, the beverage whose cases go in crates, the
    // storage of the empties and the inventory reasons of sales and returns.
    static constexpr const char* kRoadCustomer = "BAR01";
    static constexpr const char* kRoadBeverage = "BIRRA66";
    static constexpr const char* kEmptiesStorage = "VUOTI";
    static constexpr const char* kSaleReason = "VEN";
    static constexpr const char* kReturnReason = "RESC";

    DemoCompany(CompanySession& company, std::ostream& out) : m_Company(company), m_Out(out) {}

    // Throws HostError naming the step that failed; what the steps before it stored stays.
    void Seed();

    // Enters and saves a document from a description; the document as stored.
    nlohmann::ordered_json Enter(const std::string& documentNamespace,
                                 const nlohmann::ordered_json& description);
    // Runs a step that answers whether it stored something, and prints it.
    void Seeded(const std::string& what, const std::function<bool()>& step);

private:
    void SeedRecords(const CatalogRows& rows);
    void SeedUnits(const CatalogRows& rows);
    void SeedParameters(const CatalogRows& rows);
    void SeedContainers(const CatalogRows& rows);
    void SeedBeverages(const CatalogRows& rows);
    void SeedReturnItem(const CatalogRows& rows);
    void SeedCustomers(const CatalogRows& rows);
    static nlohmann::ordered_json UnitRow(const char* unit, int perCase, const char* container);
    void WriteUnitContainer(const char* item, const char* unit, const char* container);

    CompanySession& m_Company;
    std::ostream& m_Out;
};
