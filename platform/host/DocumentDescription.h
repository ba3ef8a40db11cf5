#pragma once
// What "calicore doc" is asked to enter: the header fields, the lines and the answers to the
// message boxes, read from a JSON file and checked before any company is opened.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DocumentDescription {
public:
    // What the user types into a field: text (empty clears it), or a check box's state.
    struct Value {
        std::string text;
        std::optional<bool> check;  // set for a JSON true or false
    };
    // A field or column, by its name or its id, and its value, in the order given.
    using Fields = std::vector<std::pair<std::string, Value>>;

    // Throws HostError naming the file and what is wrong with it.
    static DocumentDescription Read(const std::filesystem::path& file);
    static DocumentDescription Parse(const std::string& text);

    const Fields& GetHeader() const { return m_Header; }
    const std::vector<Fields>& GetLines() const { return m_Lines; }
    // Empty: the document's first grid.
    const std::string& GetGrid() const { return m_Grid; }
    // Message-box answers (IDOK, IDYES, ...), in the order the boxes come.
    const std::vector<int>& GetAnswers() const { return m_Answers; }
    // The paths the file dialogs take, in the order the dialogs come.
    const std::vector<std::string>& GetFiles() const { return m_Files; }
    // Whether "lines" comes before "header" in the file.
    bool LinesFirst() const { return m_bLinesFirst; }

private:
    std::vector<int> m_Answers;
    std::vector<std::string> m_Files;
    Fields m_Header;
    std::vector<Fields> m_Lines;
    std::string m_Grid;
    bool m_bLinesFirst = false;
};
