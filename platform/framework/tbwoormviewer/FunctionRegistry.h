#pragma once
// Functions called by name. A library registers each of its functions with a description
// (name, context, parameters, value) and the body that runs it; the host, reports and the
// library's own exported C functions find it by that name and run that same body, always on
// the UI thread.
//
// A body reads its arguments from the call and writes its outputs and value back into it:
//
//   void RapportoVuoti(CFunctionCall& call) {
//       CDGrigliaVuoti* grid = GridOf(call.Context<CAbstractFormDoc>("CDGrigliaVuoti"));
//       call.Result<DataBool>() = grid->RapportoVuoti(call.Param<DataInt>(0),
//       call.Param<DataStr>(1), ...);
//   }
//   static const CFunctionRegistrar kRapportoVuoti(
//       CFunctionDescription("__CDGrigliaVuoti_RapportoVuoti", DataBool()).SetContext()
//           .AddParam("row", DataInt()).AddParam("container", DataStr(),
//           CDataObjDescription::PARAM_INOUT) ...,
//       &RapportoVuoti);
#include <optional>
#include <string>
#include <vector>

#include "tbges/ContextHandle.h"
#include "tbwoormviewer/CFunctionDescription.h"
#include "tbwoormviewer/FunctionWrapper.h"

class CFunctionCall {
public:
    // A call of a registered function, its arguments at their types' empty values. Throws
    // CApplicationErrorException "Unknown function: <name>".
    explicit CFunctionCall(const std::string& name, TbWindow window = TB_NO_WINDOW,
                           TbHandle context = 0);

    const std::string& GetName() const { return m_Description.GetName(); }
    // The arguments as the call holds them, in the description's form.
    const CFunctionDescription& GetDescription() const { return m_Description; }
    // The main window, whatever window the caller gave: every window is the UI thread's.
    TbWindow GetWindow() const { return m_Window; }
    TbHandle GetContext() const { return m_Context; }

    int GetParamCount() const { return m_Description.GetParamCount(); }
    // Throw CApplicationErrorException for an index the function does not have, or an
    // argument of another type than asked.
    DataObj& GetParam(int index);
    template <class T>
    T& Param(int index) {
        T* value = dynamic_cast<T*>(&GetParam(index));
        if (!value) ThrowWrongType(index, RUNTIME_CLASS(T)->m_lpszClassName);
        return *value;
    }
    // The value's data object: throws for a function without a value or of another type.
    DataObj& GetReturnValue();
    template <class T>
    T& Result() {
        T* value = dynamic_cast<T*>(&GetReturnValue());
        if (!value) ThrowWrongType(-1, RUNTIME_CLASS(T)->m_lpszClassName);
        return *value;
    }
    void SetReturnHandle(TbHandle handle) { m_ReturnHandle = handle; }
    TbHandle GetReturnHandle() const { return m_ReturnHandle; }

    // The context object when it is registered and of class T; otherwise throws
    // "Invalid context object: <className>".
    template <class T>
    T* Context(const std::string& className) const {
        return AfxResolveContext<T>(m_Context, className);
    }

    // Runs the function's body on the UI thread; what the body throws comes out here.
    void Run();

private:
    [[noreturn]] void ThrowWrongType(int index, const char* expected) const;

    CFunctionDescription m_Description;
    TbWindow m_Window;
    TbHandle m_Context;
    TbHandle m_ReturnHandle = 0;
};

using FunctionBody = void (*)(CFunctionCall& call);

class CFunctionRegistry {
public:
    static CFunctionRegistry& Get();

    // False, with a release assertion, when the name is taken or the body missing.
    bool Register(const CFunctionDescription& description, FunctionBody body);
    // Removes the name when it is registered with that body.
    void Unregister(const std::string& name, FunctionBody body);
    bool Exists(const std::string& name) const;
    std::optional<CFunctionDescription> GetDescription(const std::string& name) const;
    // Sorted.
    std::vector<std::string> GetNames() const;

    // Runs the body registered under the call's name, on the UI thread. Throws
    // CApplicationErrorException when no function has that name any more.
    void Call(CFunctionCall& call) const;

private:
    CFunctionRegistry() = default;
};

// Registers a function while the library that holds it is loaded: a static object of the
// library.
class CFunctionRegistrar {
public:
    CFunctionRegistrar(const CFunctionDescription& description, FunctionBody body,
                       const char* library = TB_LIBRARY_NAMESPACE);
    ~CFunctionRegistrar();
    CFunctionRegistrar(const CFunctionRegistrar&) = delete;
    CFunctionRegistrar& operator=(const CFunctionRegistrar&) = delete;

private:
    std::string m_Name;
    FunctionBody m_Body;
    bool m_bRegistered;
};
