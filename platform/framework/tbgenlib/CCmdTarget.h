#pragma once
// An object that receives commands: documents, client documents, frames, views. Each class
// of the chain may add its own command map; a derived class's entries are searched before
// its base classes', and within one map the first matching entry handles the command.
#include <memory>
#include <vector>

#include "tbgeneric/RuntimeClass.h"
#include "tbgenlib/CCommandMap.h"

class CUiDocument;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;
    // Commands still queued for the target are dropped.
    ~CCmdTarget() override;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Where a command goes: by default the target's own map. True when a handler ran.
    virtual bool OnCmdMsg(UINT id, int code);
    // The state of command `id` along the same road: false when a state handler answered
    // that it cannot run now; true when every handler that answered allows it, or none did.
    virtual bool IsCommandEnabled(UINT id);
    // The document on whose behalf the target's handlers run (null for none).
    virtual CUiDocument* GetUiDocument() { return nullptr; }

protected:
    // The map of the class whose constructor calls it.
    CCommandMap& BeginMessageMap();
    bool DispatchOwnMap(UINT id, int code);
    // Through the target's own state handlers.
    bool OwnCommandState(UINT id);

private:
    // Most derived first.
    std::vector<std::unique_ptr<CCommandMap>> m_Maps;
};
