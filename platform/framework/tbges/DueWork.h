#pragma once
// Work that a committed save still owes (the postings that follow it) and who completes it. A
// library whose saves can leave work due registers its completer for as long as it is loaded;
// the host runs them all when it opens a company, so that what a killed or failed program left
// due is done, or reported, by the next run.
#include <functional>
#include <string>
#include <vector>

class CAbstractFormDoc;

class DueWork {
public:
    // A line for each piece of work completed, and one for each that could not be.
    struct Outcome {
        std::vector<std::string> done;
        std::vector<std::string> left;
    };
    // Completes what is due.
    using Completer = std::function<Outcome()>;

    // Registered while it lives.
    class Registration {
    public:
        Registration(std::string name, Completer completer);
        ~Registration();
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;

    private:
        std::string m_Name;
    };

    // Runs every completer, in the order registered: what each completed and what is still due.
    static Outcome CompleteAll();

    // The usual way to complete a document's work: the document of `documentNamespace`, run
    // without a window, is given its key by `setKey` (false: not a document of that kind),
    // browsed, changed and saved as it stands, so that its save and the steps after it do what
    // is due. Empty when that went through, else the reasons.
    static std::string SaveAgain(const char* documentNamespace,
                                 const std::function<bool(CAbstractFormDoc&)>& setKey);
};
