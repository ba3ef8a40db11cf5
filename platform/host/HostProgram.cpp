/*
 * Takes the program's arguments and returns its exit code. Run answers a call for help first, then
 * lets the two shared options be taken out of the line and passes the rest to Dispatch. Dispatch
 * offers the line to each command's parser in turn and runs the first command that accepts it;
 * when none does, the shared `problem` text decides what the user is told before the usage. The
 * run, demo and ead commands also go through AfterStoring, which checks that their output was
 * written.
 */
#include "host/HostProgram.h"

#include "host/ApplicationDateOption.h"
#include "host/CallCommand.h"
#include "host/CatalogCommand.h"
#include "host/DemoCommand.h"
#include "host/DocCommand.h"
#include "host/EadCommand.h"
#include "host/FindCommand.h"
#include "host/InitCommand.h"
#include "host/RunCommand.h"
#include "host/TerminalSafeBuffer.h"
#include "host/UserOption.h"
#include "tbgeneric/ApplicationContext.h"

int HostProgram::Run(const std::vector<std::string>& args) {
    // Help comes before the options and the parsers, so "find --help" prints the usage on the
    // output stream and ends as done, not as a bad namespace.
    if (AsksForHelp(args)) {
        PrintUsage(m_Out);
        return kDone;
    }
    // The arguments are const, so the Take calls work on a copy they can change; Dispatch gets
    // that copy.
    std::vector<std::string> command = args;
    std::string optionError;
    // The || stops at the first option that fails, so optionError holds that one's message and the
    // user option is not looked at after a bad date.
    if (!ApplicationDateOption::Take(command, optionError) ||
        !UserOption::Take(command, optionError)) {
        m_Err << "calicore: " << optionError << '\n';
        PrintUsage(m_Err);
        return kBadUsage;
    }
    return Dispatch(command);
}

bool HostProgram::AsksForHelp(const std::vector<std::string>& args) {
    const auto isHelp = [](const std::string& arg) { return arg == "--help" || arg == "-h"; };
    // The bare word "help" counts only when it stands alone. In "find help" it is the second
    // argument and goes on to the parser, which takes it for a namespace.
    if (args.size() == 1) return isHelp(args[0]) || args[0] == "help";
    // "calicore doc --help": the command's help is the program's, and asking for it is no
    // mistake.
    return args.size() == 2 && isHelp(args[1]);
}

int HostProgram::Dispatch(const std::vector<std::string>& args) {
    // Warnings and failed release assertions of the libraries reach the user. The command
    // named says what is wrong with its line.
    std::string problem;
    // A parser gives a value only for a well-formed line of its own command. For a malformed one
    // it fills `problem` and gives none, so the tests below still run, turn the line down by its
    // first word and leave that text for the end.
    if (const auto init = InitCommand::Parse(args, &problem)) {
        // The echo is turned on once a line is accepted and before its command runs, so it covers
        // the opening of the company too. A new command needs the same line.
        ApplicationContext::Get().SetEcho(true);
        return InitCommand(m_Out, m_Err).Run(*init) ? kDone : kFailed;
    }
    if (const auto doc = DocCommand::Parse(args, &problem)) {
        ApplicationContext::Get().SetEcho(true);
        // DocCommand gives an exit code of its own, which is returned as it stands; it has a case
        // for a record stored whose later steps failed.
        return DocCommand(m_Out, m_Err).Run(*doc);
    }
    if (const auto find = FindCommand::Parse(args, &problem)) {
        ApplicationContext::Get().SetEcho(true);
        // FindCommand flushes and tests its output itself and changes no record, so it has no need
        // of AfterStoring.
        return FindCommand(m_Out, m_Err).Run(*find);
    }
    if (const auto run = RunCommand::Parse(args, &problem)) {
        ApplicationContext::Get().SetEcho(true);
        // RunCommand already returns a code; AfterStoring alters it only when it is kDone.
        return AfterStoring("run", RunCommand(m_Out, m_Err).Run(*run));
    }
    if (const auto demo = DemoCommand::Parse(args, &problem)) {
        ApplicationContext::Get().SetEcho(true);
        // DemoCommand says only whether it succeeded, so its result becomes a code before the
        // output is checked.
        return AfterStoring("demo", DemoCommand(m_Out, m_Err).Run(*demo) ? kDone : kFailed);
    }
    if (const auto ead = EadCommand::Parse(args, &problem)) {
        ApplicationContext::Get().SetEcho(true);
        // An import prints after its commit, and EadCommand does not test the stream. Without
        // AfterStoring, a stored e-AD whose JSON was lost would be reported as done.
        return AfterStoring("ead", EadCommand(m_Out, m_Err).Run(*ead) ? kDone : kFailed);
    }
    if (const auto catalog = CatalogCommand::Parse(args, &problem)) {
        ApplicationContext::Get().SetEcho(true);
        return CatalogCommand(m_Out, m_Err).Run(*catalog);
    }
    if (const auto call = CallCommand::Parse(args, &problem)) {
        ApplicationContext::Get().SetEcho(true);
        return CallCommand(m_Out, m_Err).Run(*call);
    }
    // The parser's text already starts with the command's name, as in "find: --db FILE is
    // missing", so only "calicore " is put before it. With no arguments at all neither message is
    // printed, just the usage.
    if (!problem.empty())
        m_Err << "calicore " << problem << '\n';
    else if (!args.empty())
        m_Err << "calicore: unknown command \"" << TerminalSafeBuffer::Escape(args[0]) << "\"\n";
    // Here the usage goes to the error stream, which keeps the output stream free of anything but
    // results; a call for help prints it on the output.
    PrintUsage(m_Err);
    return kBadUsage;
}

// A code other than kDone is returned at once, without a flush, so an earlier failure is not
// hidden. For kDone the flush sends out what is still buffered, and the stream tests false if that
// or an earlier write failed. So kFailed stays kFailed, while kDone with a full disk becomes
// kStoredButIncomplete.
int HostProgram::AfterStoring(const char* command, int code) {
    if (code != kDone || m_Out.flush()) return code;
    // The message goes to the error stream, the output being the one that failed, and tells the
    // user that the work is kept, so that the command is not simply run again.
    m_Err << "calicore " << command
          << ": the output could not be written (what the command stored stays stored)\n";
    return kStoredButIncomplete;
}

// The stream is a parameter because the same text serves a call for help and a mistake.
void HostProgram::PrintUsage(std::ostream& to) const {
    // The pieces join into one literal, so each line needs its own \n. Nothing here is derived
    // from the parsers: an option added to a command, or a changed exit code, must be written in
    // by hand, including the codes FindCommand returns as plain numbers.
    to << "usage: calicore init --db FILE [--manifest FILE]\n"
          "       calicore doc NAMESPACE --db FILE --json FILE [--manifest FILE]\n"
          "       calicore doc NAMESPACE --db FILE --key COLUMN=VALUE [--json FILE]\n"
          "       calicore doc NAMESPACE --db FILE --key COLUMN=VALUE --delete [--json FILE]\n"
          "       calicore show NAMESPACE --db FILE --key COLUMN=VALUE\n"
          "       calicore find NAMESPACE --db FILE --key COLUMN=VALUE\n"
          "       calicore run NAMESPACE --db FILE [--json FILE] [--picture CONTROL=FILE]\n"
          "       calicore demo --db FILE [--seed] [--manifest FILE]\n"
          "       calicore list --db FILE\n"
          "       calicore describe NAMESPACE --db FILE\n"
          "       calicore call --db FILE [--manifest FILE] [--doc NAMESPACE [--key "
          "COLUMN=VALUE]]\n"
          "                     [--state CREATE_FUNCTION] FUNCTION [ARG...]\n"
          "       calicore call --db FILE [--manifest FILE] --list\n"
          "       calicore ead import --db FILE --file IE801.xml [--json FILE] [--date DATE]\n"
          "                           [--manifest FILE]\n"
          "       calicore ead export --db FILE --id DOCID [--date DATE] [--overwrite]\n"
          "  Every command also takes --date YYYY-MM-DD, the application date (today when\n"
          "  absent), --user NAME, the user it works for (whose own defaults the documents\n"
          "  read; the login name when absent), and --manifest FILE.\n"
          "\n"
          "  init  open the company database FILE (created when missing), load the libraries\n"
          "        of the manifest, register them and bring every module to its database\n"
          "        release. The manifest defaults to $CALICORE_LIB_DIR/calicore.manifest, or\n"
          "        ../lib/calicore.manifest from the program's folder.\n"
          "  doc   open the company as init does, enter a new record of the document NAMESPACE\n"
          "        from the JSON file as a user would (see platform/host/README.md), save it\n"
          "        and print the stored document as JSON. With --key, change the stored record\n"
          "        whose COLUMN is VALUE (or delete it, with --delete).\n"
          "  show  print the stored record whose COLUMN is VALUE as doc prints it (COLUMN: one\n"
          "        of those describe lists under \"key\").\n"
          "  find  list the stored records whose COLUMN holds VALUE as the document's find\n"
          "        mode finds them (text as a prefix), by a column the find mode searches.\n"
          "  run   run the batch procedure or wizard NAMESPACE: type its fields, grids and\n"
          "        pages, press its commands (Start without any), print its messages and what\n"
          "        it changed.\n"
          "  demo  open the company as init does, seed a small company and walk the main road\n"
          "        of the empties, printing the customer's balance after each step; with\n"
          "        --seed, only seed.\n"
          "  list  print every document, batch and wizard the loaded libraries registered, as\n"
          "        JSON: its namespace, title and kind.\n"
          "  describe  print what the document NAMESPACE takes, as JSON: its fields (type,\n"
          "        enumeration items and their stored values, lookups), grids and columns,\n"
          "        tabs or pages, commands and buttons, operations, the columns of --key.\n"
          "  call  open the company as init does and run FUNCTION, exported by name by a\n"
          "        loaded library, with the ARGs typed by its declaration; on the document\n"
          "        NAMESPACE (showing the record whose COLUMN is VALUE) or on a state object\n"
          "        that CREATE_FUNCTION creates and its _Dispose partner disposes of. Prints\n"
          "        the result and every in-out argument as JSON. Exit 2 when the call does\n"
          "        not fit the function. --list: the functions, each with its arguments.\n"
          "  ead   import: open the company as init does and import the IE801 message into a\n"
          "        new e-AD through the document's own import (DATE: the application date),\n"
          "        type what the JSON file holds (as doc does) into the e-AD it filled, save\n"
          "        it and print the stored e-AD as show prints it, or the reasons of a refusal.\n"
          "        export: write the report of receipt (IE818) of the e-AD DOCID through the\n"
          "        document's own export; an existing file is replaced only with --overwrite.\n"
          "        Print the file and its size as JSON, or the reasons of a refusal.\n"
          "\n"
          "  Exit codes: 0 done; 1 failed or refused, nothing stored; 2 bad usage; 3 (doc) the\n"
          "  record was stored (the message names it), but what follows its save (the\n"
          "  postings) or the output failed; (run, demo, ead) done and stored, but the output\n"
          "  failed. Only init and demo create a missing FILE.\n";
}
