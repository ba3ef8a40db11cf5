#pragma once
// The "load" key of a document description: a loading form of the host (its namespace) and the
// stored documents it loads into the document being entered, before its lines are typed. A
// document is named by its id (a number) or its number as the form lists it (text).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct DocumentLoad {
    struct Document {
        long long id = 0;    // set when the document is named by its id
        std::string number;  // set when it is named by its number
    };
    std::string finder;
    std::vector<Document> documents;

    // "load": one object {"finder", "documents"} or an array of them, run in order. Throws
    // HostError saying what is wrong.
    static std::vector<DocumentLoad> Parse(const nlohmann::ordered_json& value);
};
