#pragma once
// A document's message list: errors, warnings and information for the user.
#include <string>
#include <vector>

class CMessages {
public:
    enum MessageType { MSG_ERROR = 0, MSG_WARNING = 1, MSG_HINT = 2 };

    struct Message {
        std::string text;
        MessageType type;
    };

    void Add(const std::string& text, MessageType type = MSG_ERROR);
    void Append(const CMessages& other);
    void ClearMessages() { m_Messages.clear(); }

    bool IsEmpty() const { return m_Messages.empty(); }
    bool ErrorFound() const { return Any(MSG_ERROR); }
    bool WarningFound() const { return Any(MSG_WARNING); }
    bool HintFound() const { return Any(MSG_HINT); }
    const std::vector<Message>& GetMessages() const { return m_Messages; }
    // How many messages were ever added, cleared ones included: whoever shows the list while
    // its owner clears it now and then (a procedure at each of its steps) sees which are new.
    size_t GetAddedCount() const { return m_nAdded; }
    // Every message on its own line, errors first.
    std::string ToString() const;

private:
    bool Any(MessageType type) const;

    std::vector<Message> m_Messages;
    size_t m_nAdded = 0;
};
