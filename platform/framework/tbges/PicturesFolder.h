#pragma once
// The company's pictures: the folder "Pictures" beside the company database. Picture names
// that documents store are names inside it.
#include <filesystem>

// Empty while no company is open or its database has no file (in memory).
std::filesystem::path AfxGetPicturesFolder();
