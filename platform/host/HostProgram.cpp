#include "host/HostProgram.h"

#include "host/InitCommand.h"
#include "tbgeneric/ApplicationContext.h"

int HostProgram::Run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        PrintUsage(m_Out);
        return kDone;
    }
    const auto init = InitCommand::Parse(args);
    if (!init) {
        PrintUsage(m_Err);
        return kBadUsage;
    }
    // Warnings and failed release assertions of the libraries reach the user.
    ApplicationContext::Get().SetEcho(true);
    return InitCommand(m_Out, m_Err).Run(*init) ? kDone : kFailed;
}

void HostProgram::PrintUsage(std::ostream& to) const {
    to << "usage: calicore init --db FILE [--manifest FILE]\n"
          "\n"
          "  init  open the company database FILE (created when missing), load the libraries\n"
          "        of the manifest, register them and bring every module to its database\n"
          "        release. The manifest defaults to $CALICORE_LIB_DIR/calicore.manifest, or\n"
          "        ../lib/calicore.manifest from the program's folder.\n";
}
