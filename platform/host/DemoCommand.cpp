#include "host/DemoCommand.h"

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DemoCompany.h"
#include "host/DemoRoad.h"
#include "host/HostError.h"

std::optional<DemoCommand::Options> DemoCommand::Parse(const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "demo") return std::nullopt;
    const auto options = CommandOptions::Parse(args, 1, {"--db", "--manifest"}, {"--seed"});
    if (!options || options->Get("--db").empty()) return std::nullopt;
    return Options{options->Get("--db"), options->Get("--manifest"), options->Has("--seed")};
}

bool DemoCommand::Run(const Options& options) {
    try {
        CompanySession company(options.database, options.manifest, CompanySession::Missing::Create);
        m_Out << "database " << company.GetConnection().GetPath() << '\n';
        DemoCompany demo(company, m_Out);
        demo.Seed();
        if (!options.seedOnly) DemoRoad(company, m_Out).Walk();
        return true;
    } catch (const std::exception& e) {
        m_Err << "calicore demo: " << HostError::Describe(e) << '\n';
        return false;
    }
}
