/*
 * Moves raw C arguments into a call's data objects and its results back out, throwing when a raw
 * form does not fit the declared type. Run checks the shape, passes each argument through In, runs
 * the body, passes each through Out and then reads the value with Result. Out depends on the
 * checks In has made, so that order must stay. A failure is kept per thread, apart from other
 * threads' errors.
 */
#include "tbwoormviewer/FunctionExport.h"

#include <new>
#include <string>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CApplicationErrorException.h"

// Result is overloaded on both unsigned and TbHandle; as one type the two could not be told apart.
static_assert(!std::is_same_v<TbHandle, unsigned>, "a handle must not read as an enumeration");

namespace {

thread_local std::string t_LastError;
thread_local bool t_Failed = false;

[[noreturn]] void Refuse(const CFunctionCall& call, int index, const char* form) {
    // Indexes start at 0 but messages count from 1: index 0 reads "Argument 1".
    throw CApplicationErrorException(cwsprintf("Argument %d of %s cannot be given as %s", index + 1,
                                               call.GetName().c_str(), form));
}

[[noreturn]] void RefuseValue(const CFunctionCall& call, const char* form) {
    throw CApplicationErrorException(
        cwsprintf("The value of %s cannot be answered as %s", call.GetName().c_str(), form));
}

// Every In overload for a pointer comes through here before the body runs, which is why Out writes
// through its pointers without a null check.
template <class T>
T* Read(const T* pointer, const CFunctionCall& call, int index) {
    if (!pointer)
        throw CApplicationErrorException(
            cwsprintf("Argument %d of %s is a null pointer", index + 1, call.GetName().c_str()));
    return const_cast<T*>(pointer);
}

bool IsIntegral(WORD type) {
    return type == DataType::Integer || type == DataType::Long || type == DataType::Bool ||
           type == DataType::Enum;
}

// Answers 0 when the stored value is not an integer, so callers check the type first, or rely on
// In having checked it.
long long IntegerOf(const DataObj& value) {
    const DbValue stored = value.GetDbValue();
    if (const auto* i = std::get_if<long long>(&stored)) return *i;
    return 0;
}

TbString NewString(const std::string& text) {
    TbString copy = TbStringAllocLen(text.data(), text.size());
    // A failed allocation becomes an exception, so the export reports an error instead of handing
    // out a null string as a result.
    if (!copy) throw std::bad_alloc();
    return copy;
}

std::string TextOf(const DataObj& value) {
    // A date goes out in its stored form, not as FormatData would write it.
    if (value.GetDataType() == DataType::Date) return std::get<std::string>(value.GetDbValue());
    return value.FormatData();
}

}  // namespace

const char* TbGetLastError() noexcept {
    // The pointer leads into the thread's own string. The thread's next guarded call clears that
    // string, so a caller who wants to keep the text must copy it before then.
    return t_Failed ? t_LastError.c_str() : nullptr;
}

void TbClearLastError() noexcept {
    t_Failed = false;
    t_LastError.clear();
}

// Call it only inside a catch handler: the bare throw below rethrows the exception being handled,
// and with none it ends the program.
void TbSetLastErrorFromCurrentException() noexcept {
    t_Failed = true;
    try {
        throw;
    } catch (const std::exception& e) {
        // Copying the message can itself throw, which would end the program in a noexcept
        // function. The text is left empty instead and becomes "unknown error" below.
        try {
            t_LastError = e.what();
        } catch (...) {
            t_LastError.clear();
        }
    } catch (...) {
        t_LastError.clear();
    }
    if (t_LastError.empty()) t_LastError = "unknown error";
}

namespace TbRawCall {

void CheckShape(const CFunctionCall& call, int rawCount, bool withContext) {
    // Calling a function declared with SetContext through TbCallByName fails here with "needs a
    // context object"; the opposite mix-up gives "takes no context object".
    if (call.GetDescription().HasContext() != withContext)
        throw CApplicationErrorException(call.GetName() + (withContext
                                                               ? " takes no context object"
                                                               : " needs a context object"));
    // The counts must be equal, as no argument has a default: a function of 3 parameters given 2
    // fails with "takes 3 arguments, not 2".
    if (call.GetParamCount() != rawCount)
        throw CApplicationErrorException(cwsprintf("%s takes %d arguments, not %d",
                                                   call.GetName().c_str(), call.GetParamCount(),
                                                   rawCount));
}

void In(CFunctionCall& call, int index, int value) {
    DataObj& param = call.GetParam(index);
    if (!IsIntegral(param.GetDataType())) Refuse(call, index, "an integer");
    param.SetDbValue(static_cast<long long>(value));
}

void In(CFunctionCall& call, int index, unsigned value) {
    DataObj& param = call.GetParam(index);
    if (!IsIntegral(param.GetDataType())) Refuse(call, index, "an unsigned integer");
    // Widened from unsigned, so 4294967295 is passed on as that number and not as -1.
    param.SetDbValue(static_cast<long long>(value));
}

void In(CFunctionCall& call, int index, double value) {
    // The cast accepts DataDbl and the classes derived from it. Raw forms are not converted: the
    // C++ type of the argument selects the overload, so a double argument has to be passed as a
    // double.
    auto* param = dynamic_cast<DataDbl*>(&call.GetParam(index));
    if (!param) Refuse(call, index, "a double");
    *param = value;
}

void In(CFunctionCall& call, int index, bool value) {
    // Stricter than the int form: a flag fits only a DataBool, while an int fits a DataBool too.
    auto* param = dynamic_cast<DataBool*>(&call.GetParam(index));
    if (!param) Refuse(call, index, "a flag");
    *param = value;
}

void In(CFunctionCall& call, int index, TbString value) {
    DataObj& param = call.GetParam(index);
    const std::string text = TbStringToStd(value);
    if (auto* str = dynamic_cast<DataStr*>(&param)) {
        *str = text;
    } else if (auto* date = dynamic_cast<DataDate*>(&param)) {
        // A full date, so that a time the caller gives comes back.
        date->SetFullDate(true);
        const std::string trimmed = Trim(text);
        const DataDate read = DataDate::Parse(trimmed);
        // An empty result is accepted only for blank text or the stored empty date. Other text
        // that reads as empty is refused, so a mistyped date does not pass as no date.
        if (read.IsEmpty() && !trimmed.empty() && trimmed != DataDate::EmptyStored)
            throw CApplicationErrorException(cwsprintf("Argument %d of %s is not a date: %s",
                                                       index + 1, call.GetName().c_str(),
                                                       trimmed.c_str()));
        *date = read;
    } else {
        Refuse(call, index, "a string");
    }
}

// The value pointed to follows the same rules as a plain one. Nothing is written through the
// pointer until the body has returned, so a refused argument leaves the earlier ones as they were.
void In(CFunctionCall& call, int index, int* value) {
    In(call, index, *Read(value, call, index));
}
void In(CFunctionCall& call, int index, unsigned* value) {
    In(call, index, *Read(value, call, index));
}
void In(CFunctionCall& call, int index, double* value) {
    In(call, index, *Read(value, call, index));
}
void In(CFunctionCall& call, int index, bool* value) {
    In(call, index, *Read(value, call, index));
}
void In(CFunctionCall& call, int index, TbString* value) {
    In(call, index, *Read(value, call, index));
}

// Pointers are written whatever direction the description gives. Plain values take the empty Out
// template instead.
void Out(CFunctionCall& call, int index, int* value) {
    *value = static_cast<int>(IntegerOf(call.GetParam(index)));
}

void Out(CFunctionCall& call, int index, unsigned* value) {
    *value = static_cast<unsigned>(IntegerOf(call.GetParam(index)));
}

// The unchecked cast holds because In has already found this argument to be a DataDbl; the bool
// form below relies on In in the same way.
void Out(CFunctionCall& call, int index, double* value) {
    *value = static_cast<const DataDbl&>(call.GetParam(index)).GetValue();
}

void Out(CFunctionCall& call, int index, bool* value) {
    *value = static_cast<const DataBool&>(call.GetParam(index));
}

void Out(CFunctionCall& call, int index, TbString* value) {
    // The new string first: the caller sees a string other than the one it gave.
    TbString fresh = NewString(TextOf(call.GetParam(index)));
    // Freed only once the new string exists: if NewString throws, the caller still holds a valid
    // string here.
    TbStringFree(*value);
    *value = fresh;
}

// In never sees the return value, so each Result overload checks its type itself. Here a number
// other than 0 answers true, so an enumeration value of 3 does too.
void Result(CFunctionCall& call, bool& value) {
    DataObj& result = call.GetReturnValue();
    if (!IsIntegral(result.GetDataType())) RefuseValue(call, "a flag");
    value = IntegerOf(result) != 0;
}

void Result(CFunctionCall& call, int& value) {
    DataObj& result = call.GetReturnValue();
    if (!IsIntegral(result.GetDataType())) RefuseValue(call, "an integer");
    value = static_cast<int>(IntegerOf(result));
}

void Result(CFunctionCall& call, long& value) {
    DataObj& result = call.GetReturnValue();
    if (!IsIntegral(result.GetDataType())) RefuseValue(call, "an integer");
    value = static_cast<long>(IntegerOf(result));
}

void Result(CFunctionCall& call, unsigned& value) {
    DataObj& result = call.GetReturnValue();
    if (!IsIntegral(result.GetDataType())) RefuseValue(call, "an unsigned integer");
    value = static_cast<unsigned>(IntegerOf(result));
}

void Result(CFunctionCall& call, double& value) {
    const auto* result = dynamic_cast<const DataDbl*>(&call.GetReturnValue());
    if (!result) RefuseValue(call, "a double");
    value = result->GetValue();
}

void Result(CFunctionCall& call, TbString& value) {
    const DataObj& result = call.GetReturnValue();
    // Numbers and flags are refused, not turned into text.
    if (result.GetDataType() != DataType::String && result.GetDataType() != DataType::Date)
        RefuseValue(call, "a string");
    value = NewString(TextOf(result));
}

void Result(CFunctionCall& call, TbHandle& value) {
    // A handle is not a data object, so the description's flag decides. It stays 0 when the body
    // never calls SetReturnHandle.
    if (!call.GetDescription().ReturnsHandle()) RefuseValue(call, "a handle");
    value = call.GetReturnHandle();
}

}  // namespace TbRawCall
