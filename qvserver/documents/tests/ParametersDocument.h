#pragma once
// The namespace of the module's parameters document, which the tests open.
inline constexpr const char* kParameters = "Document.Calicore.QVServer.Documents.CalicoreDefault";
