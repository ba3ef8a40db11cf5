#pragma once
// The rows of the customs' code lists that the test messages carry, loaded as a company loads
// the agency's tables (nothing in the system writes them): the e-AD shows their descriptions.
#include <string>

namespace eadtest {

inline std::string MessageCodeLists() {
    std::string script;
    const auto add = [&script](const char* table, const std::string& row) {
        script += std::string("INSERT OR IGNORE INTO ") + table + " VALUES (" + row + ");";
    };
    for (const char* language : {"it", "en", "de", "fr", "es"})
        add("DAA_T001 (Codice, Descrizione)", std::string("'") + language + "', '" + language + "'");
    add("DAA_T002 (Codice, Descrizione)", "'H', 'Ore'");
    add("DAA_T004 (Codice, Descrizione)", "'IT', 'Italia'");
    add("DAA_T007 (Codice, Descrizione)", "'12', 'Speditore e trasportatore'");
    add("DAA_T008 (Codice, Descrizione)", "'3', 'Trasporto stradale'");
    add("DAA_T009 (Codice, Descrizione)", "'1', 'Container'");
    for (const char* kind : {"BO", "CA", "KG"})
        add("DAA_T010 (Codice, DescrizioneItaliana)", std::string("'") + kind + "', '" + kind + "'");
    add("DAA_T012 (CPA, Descrizione)", "'B000', 'Birra'");
    for (const char* type : {"1", "2", "3", "4", "5", "6", "8"})
        add("DAA_T015 (Codice, Descrizione)",
            std::string("'") + type + "', 'Destinazione " + type + "'");
    add("DAA_T016 (Codice, Descrizione)", "'1', 'Speditore'");
    add("DAA_T017 (Codice, Descrizione)", "'1', 'Origine'");
    return script;
}

}  // namespace eadtest
