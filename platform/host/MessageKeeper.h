#pragma once
// Keeps what a document's message list holds once a save's steps are done: a document clears
// its information lines when it goes back to browse mode (the user has read them by then), and
// the program prints them all the same. Attached last, its extra steps run after every library's.
#include <vector>

#include "tbgeneric/CMessages.h"
#include "tbges/CClientDoc.h"

class CAbstractFormDoc;

class MessageKeeper : public CClientDoc {
public:
    explicit MessageKeeper(CAbstractFormDoc* document) : m_pDocument(document) {}
    bool OnExtraNewTransaction() override { return Keep(); }
    bool OnExtraEditTransaction() override { return Keep(); }
    bool OnExtraDeleteTransaction() override { return Keep(); }
    const std::vector<CMessages::Message>& Kept() const { return m_Kept; }

    // The messages kept followed by those the document holds now, each once: the list as it
    // stands when it still holds the kept ones first.
    static std::vector<CMessages::Message> Merged(const std::vector<CMessages::Message>& kept,
                                                  const std::vector<CMessages::Message>& now);

private:
    bool Keep();

    CAbstractFormDoc* m_pDocument;
    std::vector<CMessages::Message> m_Kept;
};
