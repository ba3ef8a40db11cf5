#pragma once
// The exported C form of functions called by name. Each export is one line that hands its
// raw arguments to the registered function of the same name:
//
//   extern "C" TB_EXPORT bool __CDGrigliaVuoti_RapportoVuoti(TbWindow window, TbHandle document,
//       int row, TbString* container, double* delivered, ...) noexcept {
//       return TbCallByNameOn<bool>("__CDGrigliaVuoti_RapportoVuoti", window, document, row,
//                                   container, delivered, ...);
//   }
//
// Raw forms: int (DataInt, DataLng, DataBool, DataEnum), unsigned (DataEnum), double (DataDbl
// and its kinds), bool (DataBool), TbString (DataStr; DataDate as "YYYY-MM-DD HH:MM:SS", the
// empty date as its stored literal, and any form DataDate::Parse reads on the way in). A
// pointer is an argument in and out: after the call every pointer gets its data object's
// value, a string pointer a new string (the old one is freed). Values come back in the same
// forms; a TbString value belongs to the caller; a TbHandle value is a handle the function
// made.
//
// No exception leaves an export: a failure answers 0, false or null and leaves the text in
// TbGetLastError, with the caller's arguments untouched.
#include <exception>
#include <type_traits>

#include "tbges/ContextHandle.h"
#include "tbwoormviewer/FunctionRegistry.h"
#include "tbwoormviewer/TbString.h"

extern "C" {
// The failure of the calling thread's last guarded call; null when it succeeded.
const char* TbGetLastError() noexcept;
}
void TbClearLastError() noexcept;
// Records the exception being handled as the thread's last error.
void TbSetLastErrorFromCurrentException() noexcept;

// Runs the body; an exception becomes the last error and the answer R{}.
template <class R, class Body>
R TbGuardedCall(Body&& body) noexcept {
    TbClearLastError();
    try {
        return body();
    } catch (...) {
        TbSetLastErrorFromCurrentException();
    }
    if constexpr (!std::is_void_v<R>) return R{};
}

namespace TbRawCall {
void CheckShape(const CFunctionCall& call, int rawCount, bool withContext);

void In(CFunctionCall& call, int index, int value);
void In(CFunctionCall& call, int index, unsigned value);
void In(CFunctionCall& call, int index, double value);
void In(CFunctionCall& call, int index, bool value);
void In(CFunctionCall& call, int index, TbString value);
void In(CFunctionCall& call, int index, int* value);
void In(CFunctionCall& call, int index, unsigned* value);
void In(CFunctionCall& call, int index, double* value);
void In(CFunctionCall& call, int index, bool* value);
void In(CFunctionCall& call, int index, TbString* value);
// A literal is no TbString: it would read as a flag.
void In(CFunctionCall& call, int index, const char* value) = delete;

template <class T>
void Out(CFunctionCall&, int, T) {}
void Out(CFunctionCall& call, int index, int* value);
void Out(CFunctionCall& call, int index, unsigned* value);
void Out(CFunctionCall& call, int index, double* value);
void Out(CFunctionCall& call, int index, bool* value);
void Out(CFunctionCall& call, int index, TbString* value);

void Result(CFunctionCall& call, bool& value);
void Result(CFunctionCall& call, int& value);
void Result(CFunctionCall& call, long& value);
void Result(CFunctionCall& call, unsigned& value);
void Result(CFunctionCall& call, double& value);
void Result(CFunctionCall& call, TbString& value);
void Result(CFunctionCall& call, TbHandle& value);

template <class R, class... Raw>
R Run(const char* name, TbWindow window, bool withContext, TbHandle context, Raw... raw) {
    CFunctionCall call(name, window, context);
    CheckShape(call, static_cast<int>(sizeof...(Raw)), withContext);
    int index = 0;
    (In(call, index++, raw), ...);
    call.Run();
    index = 0;
    (Out(call, index++, raw), ...);
    if constexpr (!std::is_void_v<R>) {
        R value{};
        Result(call, value);
        return value;
    }
}
}  // namespace TbRawCall

// A function without a context object.
template <class R, class... Raw>
R TbCallByName(const char* name, TbWindow window, Raw... raw) noexcept {
    return TbGuardedCall<R>([&] { return TbRawCall::Run<R>(name, window, false, 0, raw...); });
}

// A function on a context object: a document, or a state object a function created.
template <class R, class... Raw>
R TbCallByNameOn(const char* name, TbWindow window, TbHandle context, Raw... raw) noexcept {
    return TbGuardedCall<R>([&] { return TbRawCall::Run<R>(name, window, true, context, raw...); });
}
