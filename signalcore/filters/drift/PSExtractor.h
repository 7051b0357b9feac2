#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/TypeList.h"
#include "signalcore/model/InjectionType.h"

#include <cstdint>
#include <string>
#include <vector>

// A self-potential (drift) extractor: removes the drift from the samples of
// one channel and returns a measure of how much it changed them. Built by
// type name through the registry.
class PSExtractor {
public:
    using Creator = PSExtractor* (*)();

    PSExtractor() = default;
    PSExtractor(const PSExtractor&) = default;
    PSExtractor& operator=(const PSExtractor&) = default;
    virtual ~PSExtractor() = default;

    virtual PSExtractor* clone() const = 0;
    // period: samples per injection period; stackFronts: the increasing
    // sample indexes of the stack fronts.
    virtual double executeInPlace(std::vector<double>& samples, std::uint64_t period,
                                  const HighPrecisionTime& sampleTime,
                                  const std::vector<std::uint64_t>& stackFronts,
                                  InjectionType type) const = 0;
    virtual std::uint64_t getTypeId() const = 0;
    virtual std::string getTypeName() const = 0;

    // The corrected copy of the samples; the argument stays as it is.
    std::vector<double> execute(const std::vector<double>& samples, std::uint64_t period,
                                const HighPrecisionTime& sampleTime,
                                const std::vector<std::uint64_t>& stackFronts,
                                InjectionType type) const;

    static std::uint64_t registerPSExtractorType(std::string name, Creator create);
    // A new extractor of the named type, owned by the caller; null when no
    // type has that name.
    static PSExtractor* buildPSExtractor(std::string name);
    static std::vector<std::string> getTypeNameList();

private:
    struct Entry {
        std::string name;
        Creator create;
    };
    static TypeList<Entry>& get_type_list();
};

// Gives a concrete extractor T its creation, copy, type id and type name
// from T's static s_registration_id and s_type_name.
template <class T> class PSExtractorImpl : public PSExtractor {
public:
    static PSExtractor* create() { return new T(); }

    PSExtractor* clone() const override { return new T(static_cast<const T&>(*this)); }
    std::uint64_t getTypeId() const override { return T::s_registration_id; }
    std::string getTypeName() const override { return T::s_type_name; }
};
