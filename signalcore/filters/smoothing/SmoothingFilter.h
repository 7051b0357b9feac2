#pragma once

#include "platform/chronokit/HighPrecisionTime.h"
#include "signalcore/filters/TypeList.h"

#include <cstdint>
#include <string>
#include <vector>

// Smoothing of a sample vector, with one parameter: the scale, whose
// meaning each filter defines. Built by type name through the registry.
class SmoothingFilter {
public:
    using Creator = SmoothingFilter* (*)(std::uint64_t scale);

    explicit SmoothingFilter(std::uint64_t scale) : m_scale(scale) {}
    SmoothingFilter(const SmoothingFilter&) = default;
    SmoothingFilter& operator=(const SmoothingFilter&) = default;
    virtual ~SmoothingFilter() = default;

    virtual SmoothingFilter* clone() const = 0;
    virtual void executeInPlace(std::vector<double>& samples,
                                const HighPrecisionTime& sampleTime) const = 0;
    virtual std::uint64_t getTypeId() const = 0;
    virtual std::string getTypeName() const = 0;

    std::uint64_t getScale() const { return m_scale; }
    // The smoothed copy of the samples; the argument stays as it is.
    std::vector<double> execute(const std::vector<double>& samples,
                                const HighPrecisionTime& sampleTime) const;

    static std::uint64_t registerSmoothingFilterType(std::string name, Creator create);
    // A new filter of the named type with that scale, owned by the caller;
    // null when no type has that name.
    static SmoothingFilter* buildSmoothingFilter(std::string name, std::uint64_t scale);
    static std::vector<std::string> getTypeNameList();

private:
    struct Entry {
        std::string name;
        Creator create;
    };
    static TypeList<Entry>& get_type_list();

    std::uint64_t m_scale;
};

// Gives a concrete smoothing filter T its creation, copy, type id and type
// name from T's static s_registration_id and s_type_name.
template <class T> class SmoothingFilterImpl : public SmoothingFilter {
public:
    explicit SmoothingFilterImpl(std::uint64_t scale) : SmoothingFilter(scale) {}

    static SmoothingFilter* create(std::uint64_t scale) { return new T(scale); }

    SmoothingFilter* clone() const override { return new T(static_cast<const T&>(*this)); }
    std::uint64_t getTypeId() const override { return T::s_registration_id; }
    std::string getTypeName() const override { return T::s_type_name; }
};
