#pragma once
// The names that exist near one a user mistyped: those within a few letters of it, or that
// hold it or that it holds, without regard to case, nearest first. An unknown name answered
// with them is one the user can correct without reading the source.
#include <string>
#include <vector>

class NearbyNames {
public:
    // At most `most` of `names`, each once, nearest to `typed` first.
    static std::vector<std::string> Of(const std::string& typed,
                                       const std::vector<std::string>& names, size_t most = 6);
    // " (nearby: "A", "B")", or, when none is near, " (calicore describe NAMESPACE lists
    // them)"; empty for no names and no namespace.
    static std::string Hint(const std::string& typed, const std::vector<std::string>& names,
                            const std::string& documentNamespace = {});
};
