#pragma once
// The items of the enumerations, by tag: what an enumeration combo lists. A library
// registers the enumerations it owns while it is loaded (EnumItemsRegistrar); when two
// register the same tag, the first one's items hold until it goes. An empty text is an item
// the enumeration does not have (a gap in its numbering).
#include <optional>
#include <string>
#include <vector>

#include "tbgeneric/DataEnum.h"
#include "tbgeneric/Types.h"

class EnumItems {
public:
    // Item i of the tag is texts[i]. Answers a token for Unregister.
    static int Register(WORD tag, std::vector<std::string> texts);
    static void Unregister(int token);

    static bool IsRegistered(WORD tag);
    // In item order; none for a tag nobody registered.
    static std::vector<DataEnum> Items(WORD tag);
    // The item of the tag whose text is `text` (without regard to case); none when no item is.
    static std::optional<DataEnum> Find(WORD tag, const std::string& text);
    // Empty for an item the tag does not have.
    static std::string GetText(const DataEnum& value);
};

class EnumItemsRegistrar {
public:
    EnumItemsRegistrar(WORD tag, std::vector<std::string> texts)
        : m_nToken(EnumItems::Register(tag, std::move(texts))) {}
    ~EnumItemsRegistrar() { EnumItems::Unregister(m_nToken); }
    EnumItemsRegistrar(const EnumItemsRegistrar&) = delete;
    EnumItemsRegistrar& operator=(const EnumItemsRegistrar&) = delete;

private:
    int m_nToken;
};
