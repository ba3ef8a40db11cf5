/*
 * Keeps the objects of a session alive between calls, by handle. Adding registers the object with
 * CContextHandles and lists it; removing takes it off the list first, then unregisters the handle,
 * and only then deletes it. The list has its own mutex, held just for the map operations.
 */
#include "tbwoormviewer/WebServiceState.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace {
class StateList {
public:
    static StateList& Get() {
        static StateList* list = new StateList;
        return *list;
    }

    TbHandle Add(CObject* object) {
        if (!object) return 0;
        const TbHandle handle = CContextHandles::Register(object);
        std::lock_guard lock(m_Mutex);
        m_Objects[handle] = object;
        return handle;
    }

    bool Exists(TbHandle handle) {
        std::lock_guard lock(m_Mutex);
        return m_Objects.count(handle) > 0;
    }

    // Null when the handle is not listed.
    CObject* Take(TbHandle handle) {
        CObject* object = nullptr;
        {
            std::lock_guard lock(m_Mutex);
            const auto it = m_Objects.find(handle);
            if (it == m_Objects.end()) return nullptr;
            object = it->second;
            // Finding and erasing under one lock means that of two threads removing the same
            // handle only one gets the object, so it is not deleted twice.
            m_Objects.erase(it);
        }
        CContextHandles::Unregister(handle);
        return object;
    }

    // A snapshot, so that the caller can remove entries while walking through it.
    std::vector<TbHandle> Handles() {
        std::lock_guard lock(m_Mutex);
        std::vector<TbHandle> handles;
        for (const auto& [handle, object] : m_Objects) handles.push_back(handle);
        return handles;
    }

private:
    std::mutex m_Mutex;
    std::map<TbHandle, CObject*> m_Objects;
};
}  // namespace

TbHandle AfxAddWebServiceStateObject(CObject* object) {
    return StateList::Get().Add(object);
}

bool AfxExistWebServiceStateObject(TbHandle handle) {
    return StateList::Get().Exists(handle);
}

bool AfxRemoveWebServiceStateObject(TbHandle handle, bool deleteObject) {
    CObject* object = StateList::Get().Take(handle);
    if (!object) return false;
    // Deleted outside the list's lock: a destructor may dispose of objects of its own.
    if (deleteObject) delete object;
    return true;
}

int AfxRemoveAllWebServiceStateObjects() {
    int count = 0;
    // An object's destructor may already have removed a later handle of the snapshot; the removal
    // then answers false and is not counted.
    for (TbHandle handle : StateList::Get().Handles())
        if (AfxRemoveWebServiceStateObject(handle)) ++count;
    return count;
}
