/*
 * Maps numeric handles to live objects through one process-wide table of slots, guarded by a
 * mutex. Registering fills a slot, unregistering empties it and raises its generation, and a
 * lookup succeeds only while both parts of the handle match. AfxResolveContext adds a class check
 * and turns a failed lookup into an exception.
 */
#include "tbges/ContextHandle.h"

#include <mutex>
#include <vector>

#include "tbges/CApplicationErrorException.h"

namespace {

class HandleTable {
public:
    static HandleTable& Get() {
        // Never destroyed: objects of unloaded libraries may still be listed at exit.
        static HandleTable* table = new HandleTable;
        return *table;
    }

    TbHandle Register(CObject* object) {
        if (!object) return 0;
        std::lock_guard lock(m_Mutex);
        std::uint32_t slot;
        // Freed slots are reused before the table grows, the last freed first; the generation
        // raised on release tells the new handle from the old.
        if (!m_Free.empty()) {
            slot = m_Free.back();
            m_Free.pop_back();
        } else {
            slot = static_cast<std::uint32_t>(m_Slots.size());
            m_Slots.push_back({});
        }
        m_Slots[slot].object = object;
        return Make(slot, m_Slots[slot].generation);
    }

    // For example, slot 0 first gives handle 4294967296 (generation 1); once released it gives
    // 8589934592 (generation 2), and the first handle no longer matches.
    void Unregister(TbHandle handle) {
        std::lock_guard lock(m_Mutex);
        Slot* slot = Lookup(handle);
        if (!slot) return;
        slot->object = nullptr;
        // Generation 0 is never handed out, so handle 0 stays "no object" after a wrap.
        if (++slot->generation == 0) slot->generation = 1;
        m_Free.push_back(SlotOf(handle));
    }

    CObject* Find(TbHandle handle) {
        std::lock_guard lock(m_Mutex);
        const Slot* slot = Lookup(handle);
        return slot ? slot->object : nullptr;
    }

private:
    struct Slot {
        CObject* object = nullptr;
        std::uint32_t generation = 1;
    };

    static TbHandle Make(std::uint32_t slot, std::uint32_t generation) {
        return (TbHandle(generation) << 32) | slot;
    }
    static std::uint32_t SlotOf(TbHandle handle) { return static_cast<std::uint32_t>(handle); }
    static std::uint32_t GenerationOf(TbHandle handle) {
        return static_cast<std::uint32_t>(handle >> 32);
    }

    // Call with m_Mutex held: the result points into m_Slots and may dangle once Register grows
    // the vector. An emptied slot is refused even when the generation matches.
    Slot* Lookup(TbHandle handle) {
        const std::uint32_t slot = SlotOf(handle);
        if (slot >= m_Slots.size()) return nullptr;
        Slot& s = m_Slots[slot];
        return s.object && s.generation == GenerationOf(handle) ? &s : nullptr;
    }

    std::mutex m_Mutex;
    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_Free;
};

}  // namespace

TbHandle CContextHandles::Register(CObject* object) {
    return HandleTable::Get().Register(object);
}
void CContextHandles::Unregister(TbHandle handle) {
    HandleTable::Get().Unregister(handle);
}
CObject* CContextHandles::Find(TbHandle handle) {
    return HandleTable::Get().Find(handle);
}

void AfxThrowInvalidContext(const std::string& className) {
    throw CApplicationErrorException("Invalid context object: " + className);
}

CObject* AfxResolveContext(TbHandle handle, const CRuntimeClass* kind,
                           const std::string& className) {
    CObject* object = CContextHandles::Find(handle);
    // A null kind skips the class check.
    if (!object || (kind && !object->IsKindOf(kind))) AfxThrowInvalidContext(className);
    return object;
}
