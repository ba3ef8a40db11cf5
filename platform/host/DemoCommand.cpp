#include "host/DemoCommand.h"

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DemoCompany.h"
#include "host/DemoLoanRoad.h"
#include "host/DemoRoad.h"

std::optional<DemoCommand::Options> DemoCommand::Parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "demo") return std::nullopt;
    const auto options = CommandOptions::Parse(args, 1, {"--db", "--manifest"}, {"--seed"});
    if (!options || options->Get("--db").empty()) return std::nullopt;
    return Options{options->Get("--db"), options->Get("--manifest"), options->Has("--seed")};
}

bool DemoCommand::Run(const Options& options) {
    try {
        CompanySession company(options.database, options.manifest);
        m_Out << "database " << company.GetConnection().GetPath() << '\n';
        DemoCompany demo(company, m_Out);
        demo.Seed();
        const bool loans = DemoLoanRoad::IsLoaded();
        if (loans) DemoLoanRoad(company, demo, m_Out).Seed();
        if (options.seedOnly) return true;
        DemoRoad(company, m_Out).Walk();
        if (loans) DemoLoanRoad(company, demo, m_Out).Walk();
        return true;
    } catch (const std::exception& e) {
        m_Err << "calicore demo: " << e.what() << '\n';
        return false;
    }
}
