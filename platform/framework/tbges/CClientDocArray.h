#pragma once
// The client documents of one host document, in the order they were attached.
#include <memory>
#include <vector>

class CAbstractFormDoc;
class CClientDoc;

class CClientDocArray {
public:
    explicit CClientDocArray(CAbstractFormDoc* server = nullptr) : m_pServer(server) {}
    ~CClientDocArray();
    CClientDocArray(const CClientDocArray&) = delete;
    CClientDocArray& operator=(const CClientDocArray&) = delete;

    // With `owns` the array frees the client document with the host document.
    int Add(CClientDoc* clientDoc, bool owns = true);
    int GetSize() const { return static_cast<int>(m_Docs.size()); }
    CClientDoc* GetAt(int i) const { return m_Docs.at(static_cast<size_t>(i)).doc; }

private:
    struct Entry {
        CClientDoc* doc;
        bool owns;
    };
    CAbstractFormDoc* m_pServer;
    std::vector<Entry> m_Docs;
};
