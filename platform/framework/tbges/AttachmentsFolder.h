#pragma once
// The company's attachments: the folder "Attachments" beside the company database. The file
// names that documents keep of their attachments are names inside it.
#include <filesystem>
#include <string>

// Empty while no company is open or its database has no file (in memory).
std::filesystem::path AfxGetAttachmentsFolder();
// The file an attachment name names: empty without a folder or a name, or for a name that
// would leave the folder (absolute, a drive or root, a ".." part).
std::filesystem::path AfxGetAttachmentPath(const std::string& name);
