#pragma once
// The items of the host's data files, by namespace ("DataFile.ERP.Company.State"): what an
// XML combo lists, each a code and its description. The library that owns a data file
// registers it while it is loaded (DataFileItemsRegistrar); when two register the same
// namespace, the first one's items hold until it goes.
#include <string>
#include <utility>
#include <vector>

class DataFileItems {
public:
    using Item = std::pair<std::string, std::string>;  // code, description

    static int Register(std::string dataFile, std::vector<Item> items);
    static void Unregister(int token);

    static bool IsRegistered(const std::string& dataFile);
    // In the file's order; none for a data file nobody registered.
    static std::vector<Item> Items(const std::string& dataFile);
};

class DataFileItemsRegistrar {
public:
    DataFileItemsRegistrar(std::string dataFile, std::vector<DataFileItems::Item> items)
        : m_nToken(DataFileItems::Register(std::move(dataFile), std::move(items))) {}
    ~DataFileItemsRegistrar() { DataFileItems::Unregister(m_nToken); }
    DataFileItemsRegistrar(const DataFileItemsRegistrar&) = delete;
    DataFileItemsRegistrar& operator=(const DataFileItemsRegistrar&) = delete;

private:
    int m_nToken;
};
