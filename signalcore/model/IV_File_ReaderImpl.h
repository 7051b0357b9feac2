#pragma once

#include "signalcore/model/IV_File_Reader.h"

#include <cstdint>
#include <string>
#include <vector>

// Base of every concrete reader T. T declares
//   static const std::string s_type_name;
//   static const std::vector<std::string> s_extensions_list;  // with dots
//   static const std::uint64_t s_registration_id;
// and a constructor (path, ProgressCallback&) that reads the file; its
// library sets s_registration_id from registerFileReader(s_type_name,
// s_extensions_list, create) when it loads.
template <class T> class IV_File_ReaderImpl : public IV_File_Reader {
public:
    explicit IV_File_ReaderImpl(const std::string& path) : IV_File_Reader(path) {}
    IV_File_ReaderImpl(const IV_File_ReaderImpl&) = default;
    IV_File_ReaderImpl& operator=(const IV_File_ReaderImpl&) = default;
    ~IV_File_ReaderImpl() override = default;

    static IV_File_Reader* create(const std::string& path, ProgressCallback& callback) {
        return new T(path, callback);
    }

    std::uint64_t getTypeId() const override { return T::s_registration_id; }
    std::string getTypeName() const override { return T::s_type_name; }
    std::vector<std::string> getExtensionsList() const override { return T::s_extensions_list; }
};
