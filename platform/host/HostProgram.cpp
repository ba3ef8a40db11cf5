#include "host/HostProgram.h"

#include "host/CallCommand.h"
#include "host/DemoCommand.h"
#include "host/DocCommand.h"
#include "host/EadCommand.h"
#include "host/InitCommand.h"
#include "tbgeneric/ApplicationContext.h"

int HostProgram::Run(const std::vector<std::string>& args) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        PrintUsage(m_Out);
        return kDone;
    }
    // Warnings and failed release assertions of the libraries reach the user.
    if (const auto init = InitCommand::Parse(args)) {
        ApplicationContext::Get().SetEcho(true);
        return InitCommand(m_Out, m_Err).Run(*init) ? kDone : kFailed;
    }
    if (const auto doc = DocCommand::Parse(args)) {
        ApplicationContext::Get().SetEcho(true);
        return DocCommand(m_Out, m_Err).Run(*doc) ? kDone : kFailed;
    }
    if (const auto demo = DemoCommand::Parse(args)) {
        ApplicationContext::Get().SetEcho(true);
        return DemoCommand(m_Out, m_Err).Run(*demo) ? kDone : kFailed;
    }
    if (const auto ead = EadCommand::Parse(args)) {
        ApplicationContext::Get().SetEcho(true);
        return EadCommand(m_Out, m_Err).Run(*ead) ? kDone : kFailed;
    }
    if (const auto call = CallCommand::Parse(args)) {
        ApplicationContext::Get().SetEcho(true);
        return CallCommand(m_Out, m_Err).Run(*call);
    }
    PrintUsage(m_Err);
    return kBadUsage;
}

void HostProgram::PrintUsage(std::ostream& to) const {
    to << "usage: calicore init --db FILE [--manifest FILE]\n"
          "       calicore doc NAMESPACE --db FILE --json FILE [--manifest FILE]\n"
          "       calicore demo --db FILE [--manifest FILE]\n"
          "       calicore call --db FILE [--manifest FILE] [--doc NAMESPACE [--key "
          "COLUMN=VALUE]]\n"
          "                     [--state CREATE_FUNCTION] FUNCTION [ARG...]\n"
          "       calicore ead import --db FILE --file IE801.xml [--date DATE] [--manifest FILE]\n"
          "\n"
          "  init  open the company database FILE (created when missing), load the libraries\n"
          "        of the manifest, register them and bring every module to its database\n"
          "        release. The manifest defaults to $CALICORE_LIB_DIR/calicore.manifest, or\n"
          "        ../lib/calicore.manifest from the program's folder.\n"
          "  doc   open the company as init does, enter a new record of the document NAMESPACE\n"
          "        from the JSON file as a user would (see platform/host/README.md), save it\n"
          "        and print the stored document as JSON.\n"
          "  demo  open the company as init does, seed a small company and save a delivery\n"
          "        note, printing what it stored.\n"
          "  call  open the company as init does and run FUNCTION, exported by name by a\n"
          "        loaded library, with the ARGs typed by its declaration; on the document\n"
          "        NAMESPACE (showing the record whose COLUMN is VALUE) or on a state object\n"
          "        that CREATE_FUNCTION creates and its _Dispose partner disposes of. Prints\n"
          "        the result and every in-out argument as JSON. Exit 2 when the call does\n"
          "        not fit the function.\n"
          "  ead   import: open the company as init does and import the IE801 message into a\n"
          "        new e-AD through the document's own import (DATE: the application date);\n"
          "        print the stored e-AD as JSON, or the reasons of a refusal.\n";
}
