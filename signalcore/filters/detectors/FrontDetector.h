#pragma once

#include "signalcore/filters/TypeList.h"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

class ProgressCallback;

// A detector of the injection fronts in a sample vector. Stateless: one
// object may serve any number of channels and threads. Built by type name
// through the registry.
class FrontDetector {
public:
    using Creator = FrontDetector* (*)();
    using Result = std::pair<std::uint64_t, double>;

    FrontDetector() = default;
    FrontDetector(const FrontDetector&) = delete;
    FrontDetector& operator=(const FrontDetector&) = delete;
    virtual ~FrontDetector() = default;

    // Searches the samples from `start` on for the next front of an
    // injection of `period` samples. Returns the index of the front sample
    // and its score, or notFound() when there is none or when `progress`
    // answers cancelled.
    virtual Result detect(ProgressCallback& progress, const std::vector<double>& samples,
                          std::uint64_t start, double threshold, std::uint64_t period) const = 0;
    virtual std::uint64_t getTypeId() const = 0;
    virtual std::string getTypeName() const = 0;

    static Result notFound() { return {std::numeric_limits<std::uint64_t>::max(), 0.0}; }

    static std::uint64_t registerFrontDetectorType(std::string name, Creator create);
    // A new detector of the named type, owned by the caller; null when no
    // type has that name.
    static FrontDetector* buildDetector(std::string name);
    static std::vector<std::string> getTypeNameList();

private:
    struct Entry {
        std::string name;
        Creator create;
    };
    static TypeList<Entry>& get_type_list();
};

// Gives a concrete detector T its creation, type id and type name from T's
// static s_registration_id and s_type_name.
template <class T> class FrontDetectorImpl : public FrontDetector {
public:
    static FrontDetector* create() { return new T(); }

    std::uint64_t getTypeId() const override { return T::s_registration_id; }
    std::string getTypeName() const override { return T::s_type_name; }
};
