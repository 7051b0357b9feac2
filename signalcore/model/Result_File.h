#pragma once

#include "commonkit/ProgressCallback.h"
#include "signalcore/model/Result_Reader.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A reader of one result file: the records of the file, in file order.
// Readers derive from Result_FileImpl, are registered by file extension when
// their library loads (in a registry of their own, apart from the recording
// readers'), and are built by buildResultReader as raw owning pointers. The
// order of the virtual operations is part of the interface.
class Result_File {
public:
    using Creator = Result_File* (*)(const std::string& path, ProgressCallback& callback);

    explicit Result_File(const std::string& path);
    Result_File(const Result_File&) = default;
    Result_File& operator=(const Result_File&) = default;
    virtual ~Result_File() = default;

    // The records; the file owns them, and they live as long as it does.
    virtual const std::vector<Result_Reader*>& getResults() const = 0;
    virtual std::uint64_t getTypeId() const = 0;
    virtual std::string getTypeName() const = 0;
    virtual std::vector<std::string> getExtensionsList() const = 0;

    const std::string& getFileName();

    // Registers a result-file type under its extensions (compared in lower
    // case) and returns its id, counted from 0 in registration order. Throws
    // std::invalid_argument, registering nothing, when an extension or the
    // (case-sensitive) name is already registered as a result file.
    static std::uint64_t registerResultReader(const std::string& typeName,
                                              const std::vector<std::string>& extensions,
                                              Creator create);
    // A new reader of the file, chosen by its extension, or null when no
    // result-file type takes that extension. The reader's own exceptions
    // pass through.
    static Result_File* buildResultReader(const std::string& path, ProgressCallback& callback);
    static Result_File* buildResultReader(const std::string& path);
    // Every registered extension key with the type name that reads it.
    static std::map<std::string, std::string> getExtensionTypeNameList();

private:
    std::string m_file_name;
};
