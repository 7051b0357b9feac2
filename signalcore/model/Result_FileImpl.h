#pragma once

#include "signalcore/model/Result_File.h"

#include <cstdint>
#include <string>
#include <vector>

// Base of every concrete result-file reader T. T declares
//   static const std::string s_type_name;
//   static const std::vector<std::string> s_extensions_list;  // with dots
//   static const std::uint64_t s_registration_id;
// and a constructor (path, ProgressCallback&) that reads the file; its
// library sets s_registration_id from registerResultReader(s_type_name,
// s_extensions_list, create) when it loads.
template <class T> class Result_FileImpl : public Result_File {
public:
    explicit Result_FileImpl(const std::string& path) : Result_File(path) {}
    Result_FileImpl(const Result_FileImpl&) = default;
    Result_FileImpl& operator=(const Result_FileImpl&) = default;
    ~Result_FileImpl() override = default;

    static Result_File* create(const std::string& path, ProgressCallback& callback) {
        return new T(path, callback);
    }

    std::uint64_t getTypeId() const override { return T::s_registration_id; }
    std::string getTypeName() const override { return T::s_type_name; }
    std::vector<std::string> getExtensionsList() const override { return T::s_extensions_list; }
};
