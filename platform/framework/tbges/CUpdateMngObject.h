#pragma once
// One follow-up operation of a save (posting inventory entries, movements, ...), shown to
// the user ticked or not and known by its tag. The update manager asks it to set its
// operations, tells it of every change of the ticks, and asks it to take the final state.
#include <string>

#include "tbgeneric/RuntimeClass.h"

class CUpdateManager;

class CUpdateMngObject : public CObject {
    DECLARE_DYNAMIC(CUpdateMngObject)
public:
    CUpdateMngObject() = default;
    ~CUpdateMngObject() override = default;
    CUpdateMngObject(const CUpdateMngObject&) = delete;
    CUpdateMngObject& operator=(const CUpdateMngObject&) = delete;

    virtual std::string GetDocumentTag() const { return {}; }
    // Its caption and properties for the coming save.
    virtual void SetOperations() {}
    // After any tick changed.
    virtual void ChangeStatus() {}
    // The ticks are final.
    virtual void UpdateStatus() {}

    CUpdateManager* GetUpdateManager() const { return m_pManager; }
    // Left out of this save by a caller that saves the document again for its own module's
    // sake (SkippedOperations.h): unticked, yet what the operation stored before stays.
    bool IsSkippedForThisSave() const { return m_bSkipped; }

private:
    friend class CUpdateManager;
    friend void SkipOperationForNextSave(CUpdateManager&, const std::string&);
    CUpdateManager* m_pManager = nullptr;
    bool m_bSkipNext = false;
    bool m_bSkipped = false;
};
