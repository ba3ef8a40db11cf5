/*
 * Looks a command up in the target's own maps and runs the first handler found; state queries walk
 * the same maps in the same order, and destruction takes the target's queued commands off the bus.
 */
#include "tbgenlib/CCmdTarget.h"

#include "tbgenlib/CCommandBus.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::~CCmdTarget() {
    CCommandBus::Get().Forget(this);
}

bool CCmdTarget::OnCmdMsg(UINT id, int code) {
    return DispatchOwnMap(id, code);
}

bool CCmdTarget::IsCommandEnabled(UINT id) {
    return OwnCommandState(id);
}

bool CCmdTarget::OwnCommandState(UINT id) {
    for (const auto& map : m_Maps)
        if (const CCommandMap::StateHandler* state = map->FindState(id)) return (*state)();
    return true;
}

CCommandMap& CCmdTarget::BeginMessageMap() {
    // Base constructors run first, so inserting at the front puts a derived class's map ahead of
    // its bases' maps.
    m_Maps.insert(m_Maps.begin(), std::make_unique<CCommandMap>());
    return *m_Maps.front();
}

bool CCmdTarget::DispatchOwnMap(UINT id, int code) {
    for (const auto& map : m_Maps) {
        if (const CCommandMap::Handler* handler = map->Find(id, code)) {
            // A copy: the handler may close the window whose map holds it.
            const CCommandMap::Handler run = *handler;
            run();
            return true;
        }
    }
    return false;
}
