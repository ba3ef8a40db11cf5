#pragma once
// "--key COLUMN=VALUE": the stored record a command works on, by a column of the document's
// master record (its id, or any column its browse query reads, such as a sales document's
// number) and the value typed for it; "COLUMN=VALUE&COLUMN=VALUE" for a record of two keys.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/HostError.h"

class CAbstractFormDoc;

class RecordKey {
public:
    // A column or value that does not fit the document: the user's to mend.
    class BadKey : public HostError {
    public:
        using HostError::HostError;
    };

    // Empty when the text has no "=" or no column.
    static std::optional<RecordKey> Parse(const std::string& text);

    // Shows the record in browse mode. Throws BadKey for a column the master record does not
    // have or a value not of its type, HostError when no record has the key.
    void Browse(CAbstractFormDoc& document, const std::string& documentNamespace) const;

    const std::string& GetText() const { return m_Text; }

private:
    // Column and value typed, in order.
    std::vector<std::pair<std::string, std::string>> m_Pairs;
    std::string m_Text;
};
