/*
 * Maps function names to a description and a body, shared by the whole process behind one mutex. A
 * CFunctionCall begins with its own copy of the description, whose data objects hold that call's
 * arguments and value, so calls do not disturb one another. Run then looks the name up again and
 * runs the body through a CFunctionWrapper. Registrars add functions when constructed and take
 * them out when destroyed.
 */
#include "tbwoormviewer/FunctionRegistry.h"

#include <map>
#include <mutex>

#include "tbgeneric/DataObj.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CApplicationErrorException.h"

namespace {

struct Entry {
    CFunctionDescription description;
    FunctionBody body;
};

// Never destroyed: libraries unregister from their own static destructors, which may run
// after this file's at exit.
std::mutex& RegistryMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

// Hold RegistryMutex for every use of the map, and copy out what is needed after the lock ends,
// since an entry can be unregistered at any time.
std::map<std::string, Entry>& Entries() {
    static auto* entries = new std::map<std::string, Entry>;
    return *entries;
}

[[noreturn]] void ThrowUnknown(const std::string& name) {
    throw CApplicationErrorException("Unknown function: " + name);
}

CFunctionDescription DescriptionOf(const std::string& name) {
    std::lock_guard lock(RegistryMutex());
    // Function names must match exactly, case included, unlike parameter names in FindParam.
    const auto it = Entries().find(name);
    if (it == Entries().end()) ThrowUnknown(name);
    return it->second.description;
}

}  // namespace

// Every window belongs to the UI thread, so whatever window the caller names, the call is
// the main window's: a body that compares it with GetThreadMainWnd() finds itself at home.
CFunctionCall::CFunctionCall(const std::string& name, TbWindow, TbHandle context)
    : m_Description(DescriptionOf(name)), m_Window(AfxGetMainWindow()), m_Context(context) {}

DataObj& CFunctionCall::GetParam(int index) {
    CDataObjDescription* param = m_Description.GetParam(index);
    if (!param)
        throw CApplicationErrorException(
            cwsprintf("%s has no argument %d", GetName().c_str(), index + 1));
    return param->GetValue();
}

DataObj& CFunctionCall::GetReturnValue() {
    DataObj* value = m_Description.GetReturnValue();
    if (!value) throw CApplicationErrorException(GetName() + " answers no value");
    return *value;
}

void CFunctionCall::ThrowWrongType(int index, const char* expected) const {
    // A negative index stands for the return value: Result passes -1, Param the argument's own
    // index.
    if (index < 0)
        throw CApplicationErrorException(
            cwsprintf("The value of %s is not a %s", GetName().c_str(), expected));
    throw CApplicationErrorException(
        cwsprintf("Argument %d of %s is not a %s", index + 1, GetName().c_str(), expected));
}

void CFunctionCall::Run() {
    CFunctionRegistry::Get().Call(*this);
}

CFunctionRegistry& CFunctionRegistry::Get() {
    static CFunctionRegistry registry;
    return registry;
}

bool CFunctionRegistry::Register(const CFunctionDescription& description, FunctionBody body) {
    if (!TB_ASSERT(body && !description.GetName().empty(), "CFunctionRegistry::Register"))
        return false;
    std::lock_guard lock(RegistryMutex());
    const bool taken = Entries().count(description.GetName()) > 0;
    // The first function to take a name keeps it. The later one gets false, and its registrar then
    // leaves the entry alone when destroyed.
    if (!TB_ASSERT(!taken, "CFunctionRegistry::Register")) return false;
    Entries().emplace(description.GetName(), Entry{description, body});
    return true;
}

void CFunctionRegistry::Unregister(const std::string& name, FunctionBody body) {
    std::lock_guard lock(RegistryMutex());
    const auto it = Entries().find(name);
    // Comparing the body keeps a caller from removing another function that holds the same name.
    if (it != Entries().end() && it->second.body == body) Entries().erase(it);
}

bool CFunctionRegistry::Exists(const std::string& name) const {
    std::lock_guard lock(RegistryMutex());
    return Entries().count(name) > 0;
}

std::optional<CFunctionDescription> CFunctionRegistry::GetDescription(
    const std::string& name) const {
    std::lock_guard lock(RegistryMutex());
    const auto it = Entries().find(name);
    if (it == Entries().end()) return std::nullopt;
    // A copy, so it stays usable after the function is unregistered.
    return it->second.description;
}

std::vector<std::string> CFunctionRegistry::GetNames() const {
    std::lock_guard lock(RegistryMutex());
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

void CFunctionRegistry::Call(CFunctionCall& call) const {
    FunctionBody body = nullptr;
    {
        // The lock covers only the lookup and ends before the body runs. A body may itself call a
        // function by name, and locking this non-recursive mutex twice on one thread could hang.
        // The name is looked up again because it may have been unregistered since the call was
        // constructed.
        std::lock_guard lock(RegistryMutex());
        const auto it = Entries().find(call.GetName());
        if (it == Entries().end()) ThrowUnknown(call.GetName());
        body = it->second.body;
    }
    // The lambda refers to the call and to a local variable, so the body must have finished before
    // this method returns.
    CFunctionWrapper(call.GetWindow(), [&] { body(call); }).Call(false);
}

CFunctionRegistrar::CFunctionRegistrar(const CFunctionDescription& description, FunctionBody body,
                                       const char* library)
    : m_Name(description.GetName()), m_Body(body) {
    // The caller's description is const, so the library is set on a copy; a null library becomes
    // an empty name.
    CFunctionDescription registered(description);
    registered.SetLibrary(library ? library : "");
    m_bRegistered = CFunctionRegistry::Get().Register(registered, body);
}

CFunctionRegistrar::~CFunctionRegistrar() {
    // Only a registration that succeeded is undone. The function stays callable for as long as
    // this object lives, so the registrar has to last as long as the library's code is in use.
    if (m_bRegistered) CFunctionRegistry::Get().Unregister(m_Name, m_Body);
}
