#pragma once
// Objects as callers outside the C++ code see them (the report engine, web services, the
// host program): a handle made of a slot and a generation, never an address. A handle is
// looked up before use, so a stale, forged or foreign handle is refused without touching
// memory.
#include <cstdint>
#include <string>

#include "tbgeneric/RuntimeClass.h"

// 0 is no object. The low 32 bits are the slot, the high 32 bits its generation.
using TbHandle = std::uint64_t;

class CContextHandles {
public:
    // A new handle for the object. The caller unregisters it before the object goes.
    static TbHandle Register(CObject* object);
    // Every copy of the handle goes stale; unknown handles are ignored.
    static void Unregister(TbHandle handle);
    // Null for a handle that is not (or no longer) registered.
    static CObject* Find(TbHandle handle);
};

// Keeps its owner registered while it lives; an object holds one as a member.
class CContextRegistration {
public:
    explicit CContextRegistration(CObject* owner) : m_Handle(CContextHandles::Register(owner)) {}
    ~CContextRegistration() { CContextHandles::Unregister(m_Handle); }
    CContextRegistration(const CContextRegistration&) = delete;
    CContextRegistration& operator=(const CContextRegistration&) = delete;

    TbHandle GetHandle() const { return m_Handle; }

private:
    TbHandle m_Handle;
};

// The object of the handle when it is registered and of `kind`; otherwise throws
// CApplicationErrorException "Invalid context object: <className>", the class the caller
// wanted to reach through it.
CObject* AfxResolveContext(TbHandle handle, const CRuntimeClass* kind,
                           const std::string& className);
[[noreturn]] void AfxThrowInvalidContext(const std::string& className);

template <class T>
T* AfxResolveContext(TbHandle handle, const std::string& className) {
    T* object = dynamic_cast<T*>(AfxResolveContext(handle, RUNTIME_CLASS(T), className));
    if (!object) AfxThrowInvalidContext(className);
    return object;
}
