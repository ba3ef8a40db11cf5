#pragma once
// The host's command manager: it knows the loaded libraries by namespace.
#include <string>
#include <vector>

class CTbCommandManager {
public:
    struct Library {
        std::string ns;
        const void* handle;
    };

    // The result is the registration's index.
    int RegisterLibrary(const std::string& libraryNamespace, const void* handle);
    void UnregisterLibrary(const void* handle);
    const std::vector<Library>& GetLibraries() const { return m_Libraries; }
    const Library* FindLibrary(const std::string& libraryNamespace) const;

private:
    std::vector<Library> m_Libraries;
};

// Null until the host creates its command manager.
CTbCommandManager* AfxGetTbCmdManager();
void AfxSetTbCmdManager(CTbCommandManager* manager);
