#pragma once
// The source-string loader: user texts are written in the code in their source language
// and looked up in a translation table by source and text.
#include <string>

class SourceStrings {
public:
    static std::string Load(const std::string& source, const std::string& text);
    static void AddTranslation(const std::string& source, const std::string& text,
                               const std::string& translation);
    static void ClearTranslations();
};

// Text of the current library's source.
#define _TB(text) SourceStrings::Load(TB_LIBRARY_NAMESPACE, text)
