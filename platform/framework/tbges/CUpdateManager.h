#pragma once
// A document's follow-up operations, each known by its tag, with a caption, an enabled
// state and a tick. Before a save or a deletion, outside its transaction: every object
// (the document's own first, then in attach order) sets its operations; the user's choices
// are applied, each one followed by every object's ChangeStatus; then every object takes
// the final state (UpdateStatus).
#include <map>
#include <memory>
#include <string>
#include <vector>

class CUpdateMngObject;

class CUpdateManager {
public:
    CUpdateManager();
    ~CUpdateManager();
    CUpdateManager(const CUpdateManager&) = delete;
    CUpdateManager& operator=(const CUpdateManager&) = delete;

    // Takes the object; its operation starts enabled and ticked.
    void AttachObject(CUpdateMngObject* object, const std::string& = "");
    // The document's own operation, asked before the others.
    void AttachDocumentObject(CUpdateMngObject* object);
    CUpdateMngObject* GetDocumentObject() const { return m_pDocumentObject; }
    const std::vector<std::unique_ptr<CUpdateMngObject>>& GetObjects() const { return m_Objects; }

    void SetCaption(const std::string& tag, const std::string& caption);
    std::string GetCaption(const std::string& tag) const;
    void SetProperties(const std::string& tag, bool enabled, bool checked);
    void SetEnabled(const std::string& tag, bool enabled);
    void SetChecked(const std::string& tag, bool checked);
    bool IsEnabled(const std::string& tag) const;
    bool IsChecked(const std::string& tag) const;
    bool HasOperation(const std::string& tag) const;
    // The tags of the operations set so far (by the last Prepare), in tag order.
    std::vector<std::string> GetTags() const;

    // The user ticks or unticks an operation, as in the list shown at the save; applied at
    // the next save only (an operation then disabled keeps its state).
    void SetUserChoice(const std::string& tag, bool checked);
    void Prepare();

private:
    struct Operation {
        std::string caption;
        bool enabled = true;
        bool checked = true;
    };
    Operation& At(const std::string& tag);
    const Operation* Find(const std::string& tag) const;
    void ForEach(void (CUpdateMngObject::*step)());

    std::vector<std::unique_ptr<CUpdateMngObject>> m_Objects;
    CUpdateMngObject* m_pDocumentObject = nullptr;
    std::map<std::string, Operation> m_Operations;
    std::vector<std::pair<std::string, bool>> m_UserChoices;
};
