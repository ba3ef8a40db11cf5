#pragma once
// The bitmap resources of the loaded libraries, by library namespace and resource id. A
// library registers its bitmaps while it is loaded (LibraryBitmapRegistrar); the data stay
// the library's own. The namespace is written with or without "Library.", in any case.
#include <cstddef>
#include <span>
#include <string>

#include "tbgenlib/WinDefs.h"

class LibraryBitmaps {
public:
    static int Register(const std::string& libraryNamespace, UINT id,
                        std::span<const unsigned char> data);
    static void Unregister(int token);
    // Empty when no loaded library has that bitmap.
    static std::span<const unsigned char> Find(const std::string& libraryNamespace, UINT id);
};

class LibraryBitmapRegistrar {
public:
    LibraryBitmapRegistrar(const std::string& libraryNamespace, UINT id,
                           std::span<const unsigned char> data)
        : m_nToken(LibraryBitmaps::Register(libraryNamespace, id, data)) {}
    ~LibraryBitmapRegistrar() { LibraryBitmaps::Unregister(m_nToken); }
    LibraryBitmapRegistrar(const LibraryBitmapRegistrar&) = delete;
    LibraryBitmapRegistrar& operator=(const LibraryBitmapRegistrar&) = delete;

private:
    int m_nToken;
};
