/*
 * Runs one function of the loaded libraries from the command line and prints its results as JSON,
 * or lists the functions there are. Parse splits the arguments into options, function name and
 * function arguments; Run opens the company session and hands it to Call. Call looks the function
 * up, checks the context and types the arguments before it opens a document or creates a state
 * object, then runs the function and prints. A BadCall anywhere on the way ends in exit code 2,
 * other exceptions in 1.
 */
#include "host/CallCommand.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <stdexcept>

#include "host/CommandOptions.h"
#include "host/CompanySession.h"
#include "host/DocumentRun.h"
#include "host/HostError.h"
#include "host/LibraryLoader.h"
#include "host/NearbyNames.h"
#include "host/RecordKey.h"
#include "host/TypedText.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/RuntimeClass.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/EnumItems.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"
#include "tbwoormviewer/FunctionRegistry.h"
#include "tbwoormviewer/WebServiceState.h"

namespace {

using Json = nlohmann::ordered_json;

// A call that does not fit the function: the user's to mend, exit code 2.
class BadCall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// "(date date, item text, ...)".
std::string Signature(const CFunctionDescription& function) {
    // Builds "(date date, item text)": name, then type, with a comma before each parameter but the
    // first.
    std::string text;
    for (const auto& param : function.GetParams())
        text += (text.empty() ? "" : ", ") + param.GetName() + " " + TypeNameOf(param.GetValue());
    return "(" + text + ")";
}

// The enumeration tags the company knows: those whose items a library registered and those of
// the columns of every catalogued record.
std::set<WORD> KnownEnumTags(SqlConnection& connection) {
    // Makes one throwaway object of each record class that can be created, because the tag is read
    // from the DataEnum object bound to a column.
    std::set<WORD> tags;
    for (const auto& entry : connection.GetCatalog().GetEntries()) {
        if (!entry.recordClass || !entry.recordClass->IsDynamic()) continue;
        const std::unique_ptr<CObject> object(entry.recordClass->CreateObject());
        const auto* record = dynamic_cast<const SqlRecord*>(object.get());
        if (!record) continue;
        for (const auto& column : record->GetColumns())
            if (const auto* value = dynamic_cast<const DataEnum*>(column.obj))
                tags.insert(value->GetTagValue());
    }
    return tags;
}

// Asks the registered items first, then the tags gathered from the records; either is enough.
bool IsKnownTag(WORD tag, const std::set<WORD>& known) {
    return EnumItems::IsRegistered(tag) || known.count(tag) > 0;
}

// Turns the texts into typed values inside `function` itself, where Call later picks them up. It
// stops at the first argument that does not fit.
void TypeArguments(CFunctionDescription& function, const std::vector<std::string>& texts,
                   SqlConnection& connection) {
    const int count = function.GetParamCount();
    // Checked before the loop, which indexes the texts by parameter number.
    if (static_cast<int>(texts.size()) != count)
        throw BadCall(cwsprintf("%s takes %d argument%s %s, %zu given", function.GetName().c_str(),
                                count, count == 1 ? "" : "s", Signature(function).c_str(),
                                texts.size()));
    // Filled at the first enumeration argument that holds a value, and then kept. A call without
    // such arguments does not walk the catalogue.
    std::optional<std::set<WORD>> known;
    for (int i = 0; i < count; ++i) {
        CDataObjDescription& param = *function.GetParam(i);
        if (!ParseTypedText(param.GetValue(), texts[static_cast<size_t>(i)]))
            throw BadCall(cwsprintf("argument %d (%s): \"%s\" is not a valid %s", i + 1,
                                    param.GetName().c_str(), texts[static_cast<size_t>(i)].c_str(),
                                    TypeNameOf(param.GetValue())));
        // Null for a parameter of any other type, which needs no tag check.
        const auto* value = dynamic_cast<const DataEnum*>(&param.GetValue());
        // No value given (0): nothing to look up.
        if (!value || value->GetValue() == 0) continue;
        if (!known) known = KnownEnumTags(connection);
        if (!IsKnownTag(value->GetTagValue(), *known))
            throw BadCall(
                cwsprintf("argument %d (%s): \"%s\" is of the enumeration tag %u, which "
                          "no loaded library knows",
                          i + 1, param.GetName().c_str(), texts[static_cast<size_t>(i)].c_str(),
                          static_cast<unsigned>(value->GetTagValue())));
    }
}

CFunctionDescription Describe(const std::string& name) {
    auto function = CFunctionRegistry::Get().GetDescription(name);
    // An unknown name is the user's mistake, so it is a BadCall, with similar names as a hint.
    if (!function)
        throw BadCall("no function \"" + name + "\" in the loaded libraries" +
                      NearbyNames::Hint(name, CFunctionRegistry::Get().GetNames()) +
                      " (calicore call --db FILE --list lists them)");
    return *function;
}

// What `--list` prints of one function: how it is called.
Json Listed(const CFunctionDescription& function) {
    Json described = {{"function", function.GetName()},
                      {"library", function.GetLibrary()},
                      {"arguments", Signature(function)}};
    if (function.HasContext()) described["context"] = true;
    // A handle is asked for first, so a function that returns one is listed as "handle" and not by
    // the type of a return value. A function with neither gets no "returns" entry.
    if (function.ReturnsHandle())
        described["returns"] = "handle";
    else if (function.GetReturnValue())
        described["returns"] = TypeNameOf(*function.GetReturnValue());
    return described;
}

// A context must be given exactly when the function works on one; both mismatches are refused.
void CheckContext(const CFunctionDescription& function, const CallCommand::Options& options) {
    const bool given = !options.documentNamespace.empty() || !options.stateFunction.empty();
    if (function.HasContext() && !given)
        throw BadCall(function.GetName() +
                      " works on a context object: give --doc NAMESPACE [--key COLUMN=VALUE] or "
                      "--state CREATE_FUNCTION");
    if (!function.HasContext() && given)
        throw BadCall(function.GetName() + " takes no context object: drop --doc and --state");
    if (options.stateFunction.empty()) return;
    const CFunctionDescription create = Describe(options.stateFunction);
    // CreateState runs this function with no context and no arguments, and needs a handle back, so
    // a function of another shape is refused before anything runs.
    if (!create.ReturnsHandle() || create.HasContext() || create.GetParamCount() != 0)
        throw BadCall(options.stateFunction + " is no function that creates a state object");
}

// The document of the context, showing the record of its key when one is given.
TbHandle OpenContextDocument(CTbCommandManager& manager, const CallCommand::Options& options) {
    CAbstractFormDoc* document = manager.RunDocument(options.documentNamespace);
    // Not a BadCall: the command was well formed but could not be carried out, so it ends in exit
    // code 1.
    if (!document)
        throw std::runtime_error("the document " + options.documentNamespace + " cannot be opened");
    // Without a key the document stays as it was opened, on no particular record of the user's
    // choice.
    if (options.documentKey.empty()) return document->GetContextHandle();
    const auto key = RecordKey::Parse(options.documentKey);
    if (!key) throw BadCall("--key must be COLUMN=VALUE");
    try {
        key->Browse(*document, options.documentNamespace);
    } catch (const RecordKey::BadKey& e) {
        // Turned into a BadCall, so a wrong key ends in exit code 2 like other bad arguments.
        throw BadCall(e.what());
    }
    return document->GetContextHandle();
}

TbHandle CreateState(const std::string& create) {
    CFunctionCall call(create, AfxGetMainWindow());
    call.Run();
    // A zero handle means that nothing was created, and the call cannot go on without its context.
    if (!call.GetReturnHandle()) throw std::runtime_error(create + " created no state object");
    return call.GetReturnHandle();
}

// Through the create function's partner "..._Dispose" when the library has one.
void DisposeState(const std::string& create, TbHandle state) {
    const std::string suffix = "_Create";
    // Only names longer than the suffix and ending in it have a partner. "Stock_Create" has 12
    // characters, the suffix 7, so "Stock" is left and the partner is "Stock_Dispose".
    if (create.size() <= suffix.size() ||
        create.compare(create.size() - suffix.size(), suffix.size(), suffix) != 0)
        return;
    const std::string dispose = create.substr(0, create.size() - suffix.size()) + "_Dispose";
    const auto function = CFunctionRegistry::Get().GetDescription(dispose);
    // The partner must take the state as its context and no arguments, since it is run with
    // nothing else. Without such a function the state is left alone.
    if (!function || !function->HasContext() || function->GetParamCount() != 0) return;
    CFunctionCall call(dispose, AfxGetMainWindow(), state);
    call.Run();
}

// What a report run leaves in the state-object list goes when it ends, before the libraries
// that own the objects.
class StateListEnd {
public:
    StateListEnd() = default;
    // Runs however Call ends, by return or by exception. Run owns the session outside Call, so the
    // libraries are still loaded at this point.
    ~StateListEnd() { AfxRemoveAllWebServiceStateObjects(); }
    StateListEnd(const StateListEnd&) = delete;
    StateListEnd& operator=(const StateListEnd&) = delete;
};

// Values come from the finished call, while names and by-reference flags come from the
// description. Both are indexed alike, so `function` must describe the function that `call` ran.
Json Outputs(CFunctionCall& call, const CFunctionDescription& function) {
    Json result = Json::object();
    result["function"] = function.GetName();
    if (function.ReturnsHandle())
        result["result"] = call.GetReturnHandle();
    else if (function.GetReturnValue())
        result["result"] = DocumentRun::ToJson(call.GetReturnValue());
    else
        result["result"] = nullptr;
    Json outputs = Json::object();
    for (int i = 0; i < call.GetParamCount(); ++i)
        if (function.GetParam(i)->IsPassedByRef())
            outputs[function.GetParam(i)->GetName()] = DocumentRun::ToJson(call.GetParam(i));
    result["outputs"] = outputs;
    return result;
}

}  // namespace

std::optional<CallCommand::Options> CallCommand::Parse(const std::vector<std::string>& args,
                                                       std::string* problem) {
    if (args.empty() || args[0] != "call") return std::nullopt;
    const auto refuse = [&](const std::string& why) {
        return CommandOptions::Refuse<Options>(problem, "call: " + why);
    };
    // Steps over the options to the function's name: --list counts as one argument, the others as
    // two. In "call --db x.db Fn 5" it goes from 1 to 3, so "Fn" is the function and "5" its
    // argument.
    size_t at = 1;
    while (at < args.size() && args[at].rfind("--", 0) == 0) at += args[at] == "--list" ? 1 : 2;
    const std::vector<std::string> head(
        args.begin(), args.begin() + static_cast<long>(std::min(at, args.size())));
    std::string wrong;
    const auto options = CommandOptions::Parse(
        head, 1, {"--db", "--manifest", "--doc", "--key", "--state"}, {"--list"}, &wrong);
    if (!options) return refuse(wrong);
    if (options->Has("--list")) {
        // Something left after the options would be a function name, which a listing has no use
        // for.
        if (at < args.size()) return refuse("--list takes no FUNCTION");
        if (options->Get("--db").empty()) return refuse("--db FILE is missing");
        Options listing;
        listing.list = true;
        listing.database = options->Get("--db");
        listing.manifest = options->Get("--manifest");
        return listing;
    }
    if (at >= args.size() || args[at].empty())
        return refuse("the FUNCTION to call follows the options");
    if (options->Get("--db").empty()) return refuse("--db FILE is missing");
    Options parsed{args[at],
                   std::vector<std::string>(args.begin() + static_cast<long>(at) + 1, args.end()),
                   options->Get("--db"),
                   options->Get("--manifest"),
                   options->Get("--doc"),
                   options->Get("--key"),
                   options->Get("--state"),
                   false};
    // A key only makes sense for the document it is looked up in, so it needs --doc. Here only the
    // '=' is checked; RecordKey parses the rest when the document is open.
    if (!parsed.documentKey.empty() &&
        (parsed.documentNamespace.empty() || parsed.documentKey.find('=') == std::string::npos))
        return refuse("--key takes COLUMN=VALUE, with --doc NAMESPACE");
    // A call has one context handle, so it can come from a document or from a state object, not
    // from both.
    if (!parsed.documentNamespace.empty() && !parsed.stateFunction.empty())
        return refuse("--doc and --state cannot be given together");
    return parsed;
}

void CallCommand::Call(CompanySession& company, const Options& options) {
    if (options.list) {
        Json listed = Json::array();
        for (const std::string& name : CFunctionRegistry::Get().GetNames())
            if (const auto function = CFunctionRegistry::Get().GetDescription(name))
                listed.push_back(Listed(*function));
        // With this error handler, bytes that are not UTF-8 are replaced in the output. The
        // default would throw.
        m_Out << listed.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
        return;
    }
    // Declared before the other objects of the call, so it is destroyed after them.
    const StateListEnd stateListEnd;
    CFunctionDescription function = Describe(options.function);
    CheckContext(function, options);
    // Typed before anything is opened or created: a call that does not fit does nothing.
    TypeArguments(function, options.arguments, company.GetConnection());
    TbHandle context = 0;
    if (!options.documentNamespace.empty())
        context = OpenContextDocument(*company.GetLoader().GetCommandManager(), options);
    // Parse lets through at most one of the two sources, so this does not overwrite a document's
    // handle. With neither the context stays 0.
    if (!options.stateFunction.empty()) context = CreateState(options.stateFunction);
    CFunctionCall call(options.function, AfxGetMainWindow(), context);
    // The call has parameters of its own, so the values typed into the description are copied over
    // one by one.
    for (int i = 0; i < call.GetParamCount(); ++i)
        call.GetParam(i).Assign(function.GetParam(i)->GetValue());
    call.Run();
    // The results are read before the state object is disposed of and printed after it. If
    // disposing throws, no result is printed, only the error.
    const Json printed = Outputs(call, function);
    if (!options.stateFunction.empty()) DisposeState(options.stateFunction, context);
    m_Out << printed.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

int CallCommand::Run(const Options& options) {
    try {
        // Opened inside the outer try, so a session that cannot be opened is reported with exit
        // code 1.
        CompanySession company(options.database, options.manifest);
        try {
            Call(company, options);
            return 0;
        } catch (const BadCall&) {
            // BadCall is itself a std::exception. Without this handler the next one would turn it
            // into a HostError, and the exit code would be 1 instead of 2.
            throw;
        } catch (const std::exception& e) {
            // A library's function may throw an exception of the library's own class, whose
            // code the session unloads with the library: it is told while the library is
            // still loaded.
            throw HostError(HostError::Describe(e));
        }
    } catch (const BadCall& e) {
        m_Err << "calicore call: " << HostError::Describe(e) << '\n';
        return 2;
    } catch (const std::exception& e) {
        m_Err << "calicore call: " << HostError::Describe(e) << '\n';
        return 1;
    }
}
