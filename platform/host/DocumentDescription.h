#pragma once
// What "calicore doc" and "calicore run" are asked to type: the header fields, the lines, the
// pages of a wizard, the commands to press and the answers to the message boxes, read from a
// JSON file and checked before any company is opened.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class DocumentDescription {
public:
    // How deep a description may nest its arrays and objects; real ones need five levels.
    static constexpr int kMaxDepth = 32;
    // What the user types into a field: text (empty clears it), or a check box's state.
    struct Value {
        std::string text;
        std::optional<bool> check;  // set for a JSON true or false
    };
    // A field or column, by its name or its id, and its value, in the order given.
    using Fields = std::vector<std::pair<std::string, Value>>;
    // A line of the grid: a new row appended, or the existing row `row` (from 1) changed, or
    // deleted when `remove` is set.
    struct Line {
        int row = 0;
        bool remove = false;
        Fields fields;
        // A column of the row double-clicked after its fields are typed (empty: none).
        std::string doubleClick;
    };
    // What is typed on one window or wizard page.
    struct Page {
        Fields header;
        std::vector<Line> lines;
        std::string grid;         // empty: the window's first grid
        bool linesFirst = false;  // "lines" comes before "header"
    };

    // A click on a bar of a chart: the chart control (name or id), the bar's row and column
    // (from 1), the button, and the item of the pop-up menu the click opens to take (none:
    // the menu, if any, is dismissed).
    struct ChartClick {
        std::string chart;
        int row = 0;
        int col = 0;
        bool right = false;
        std::string menu;
    };
    // A step of "commands": a toolbar or button command pressed (by name or id), fields and
    // lines typed between two presses, or a click on a chart ({"click": {...}}).
    struct Command {
        std::string press;  // empty for a typing step
        Page typed;
        std::optional<ChartClick> click;
    };

    // A loading form of the host run from the record being entered ("load"): its namespace,
    // the fields typed on it (such as the customer whose documents it lists), and the stored
    // documents it loads, each by its id or its number as the form lists it.
    struct Load {
        struct Document {
            long long id = 0;    // set when the document is named by its id
            std::string number;  // set when it is named by its number
        };
        std::string finder;
        Fields header;
        std::vector<Document> documents;
    };

    // Throws HostError naming the file and what is wrong with it.
    static DocumentDescription Read(const std::filesystem::path& file);
    static DocumentDescription Parse(const std::string& text);

    // The window's own fields, typed first.
    const Page& GetPage() const { return m_Page; }
    const Fields& GetHeader() const { return m_Page.header; }
    const std::vector<Line>& GetLines() const { return m_Page.lines; }
    const std::string& GetGrid() const { return m_Page.grid; }
    bool LinesFirst() const { return m_Page.linesFirst; }
    // A wizard's pages, typed one by one with Next pressed between them.
    const std::vector<Page>& GetPages() const { return m_Pages; }
    // Commands pressed and typing steps, in order.
    const std::vector<Command>& GetCommands() const { return m_Commands; }
    // Message-box answers (IDOK, IDYES, ...), in the order the boxes come.
    const std::vector<int>& GetAnswers() const { return m_Answers; }
    // The paths the file dialogs take, in the order the dialogs come.
    const std::vector<std::string>& GetFiles() const { return m_Files; }
    // The follow-up operations of the save ticked or unticked, by their tags, in order.
    const std::vector<std::pair<std::string, bool>>& GetOperations() const { return m_Operations; }
    // The loading forms run, with the documents they load, before the lines are typed.
    const std::vector<Load>& GetLoads() const { return m_Loads; }
    // The row of the run (from 1) at which Stop is pressed; 0 when it is not.
    int GetStopAtRow() const { return m_nStopAtRow; }
    // Whether the file has keys that only a batch procedure or wizard takes.
    bool HasBatchKeys() const { return !m_Pages.empty() || m_bCommandsGiven || m_nStopAtRow > 0; }

private:
    std::vector<int> m_Answers;
    std::vector<std::string> m_Files;
    std::vector<std::pair<std::string, bool>> m_Operations;
    Page m_Page;
    std::vector<Page> m_Pages;
    std::vector<Command> m_Commands;
    bool m_bCommandsGiven = false;
    int m_nStopAtRow = 0;
    std::vector<Load> m_Loads;
};
