#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/TypeList.h"

#include <cstdint>
#include <string>
#include <vector>

class InjectionData;

// A correction of the samples of one synchronised injection once its stack
// fronts are known; returns a measure of what it changed. One parameter,
// the scale. Built by type name through the registry.
class PostProcessingFilter {
public:
    using Creator = PostProcessingFilter* (*)(std::uint64_t scale);

    explicit PostProcessingFilter(std::uint64_t scale) : m_scale(scale) {}
    PostProcessingFilter(const PostProcessingFilter&) = default;
    PostProcessingFilter& operator=(const PostProcessingFilter&) = default;
    virtual ~PostProcessingFilter() = default;

    virtual PostProcessingFilter* clone() const = 0;
    virtual double executeInPlace(std::vector<double>& samples, const InjectionData& injection,
                                  const HighPrecisionTime& sampleTime,
                                  const std::vector<std::uint64_t>& stackFronts) const = 0;
    virtual std::uint64_t getTypeId() const = 0;
    virtual std::string getTypeName() const = 0;

    std::uint64_t getScale() const { return m_scale; }
    // The corrected copy of the samples; the argument stays as it is.
    std::vector<double> execute(const std::vector<double>& samples, const InjectionData& injection,
                                const HighPrecisionTime& sampleTime,
                                const std::vector<std::uint64_t>& stackFronts) const;

    static std::uint64_t registerPostProcessingFilterType(std::string name, Creator create);
    // A new filter of the named type with that scale, owned by the caller;
    // null when no type has that name.
    static PostProcessingFilter* buildPostProcessingFilter(std::string name, std::uint64_t scale);
    static std::vector<std::string> getTypeNameList();

private:
    struct Entry {
        std::string name;
        Creator create;
    };
    static TypeList<Entry>& get_type_list();

    std::uint64_t m_scale;
};

// Gives a concrete post-processing filter T its creation, copy, type id and
// type name from T's static s_registration_id and s_type_name.
template <class T> class PostProcessingFilterImpl : public PostProcessingFilter {
public:
    explicit PostProcessingFilterImpl(std::uint64_t scale) : PostProcessingFilter(scale) {}

    static PostProcessingFilter* create(std::uint64_t scale) { return new T(scale); }

    PostProcessingFilter* clone() const override { return new T(static_cast<const T&>(*this)); }
    std::uint64_t getTypeId() const override { return T::s_registration_id; }
    std::string getTypeName() const override { return T::s_type_name; }
};
