#pragma once
// What the program can open, as a user finds it in the menu: every document and batch the
// loaded libraries registered (`calicore list`), and, for one of them, what `doc`, `show` and
// `run` take (`calicore describe`): its fields with their types, the items and stored values of
// an enumeration and the table a code must exist in; its grids and their columns; its tabs or
// wizard pages; its toolbar commands and push buttons; the operations of its save; the
// columns of its stored record that `--key` names.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class CTbCommandManager;

class DocumentCatalog {
public:
    explicit DocumentCatalog(CTbCommandManager& manager) : m_Manager(manager) {}

    // The namespaces of the documents registered ("Document.ERP.Items.Documents.Items"), each
    // once, in the order registered.
    static std::vector<std::string> Namespaces();
    // Throws HostError, with the namespaces near it, for a document no loaded library
    // registers.
    static void RequireRegistered(const std::string& documentNamespace);

    // [{"namespace", "title", "kind"}], kind "document", "batch", "wizard" or "loading form"
    // (opened from a record, by `load`): each document
    // opened with its window, read, and closed unchanged. One that cannot be opened on this
    // company is listed with its "error".
    nlohmann::ordered_json List();
    // The document opened with its window, every tab opened, read, and closed unchanged.
    // Throws HostError, with the namespaces near it, for one that is not registered or does
    // not open.
    nlohmann::ordered_json Describe(const std::string& documentNamespace);

private:
    CTbCommandManager& m_Manager;
};
