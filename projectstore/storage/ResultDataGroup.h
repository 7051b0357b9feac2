#pragma once

#include "platform/h5/Group.h"
#include "projectstore/storage/ResultDataRecords.h"
#include "projectstore/storage/ResultSubTables.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ResultDataGroupFiles;

// The vector data of one result, in the group /results/vectorData/<result
// id>: string and count attributes and up to seven sub-datasets, each absent
// until the result has such data. Every item reads with an answer while its
// sub-dataset is absent; the first write that is not empty creates the
// sub-dataset with as many rows as it writes, and from then on its length is
// fixed. "Vstack", "Istack" and "stackStamples" replace count attributes,
// which their creation deletes.
//
// A write with an empty vector does nothing at all. A failing call leaves
// the group as it was: lengths are checked before anything is written, and
// a sub-dataset made by a write that then fails is removed again, with the
// attributes it replaced.
//
// V = true selects "Vstack" (and "StackNSampleV"), false "Istack".
//
// Copying is not offered: a copy would not see the sub-datasets that the
// other object creates. Reading or writing an attribute that the group
// lacks fails with h5::AttributeException; the string setters only
// overwrite.
class ResultDataGroup {
public:
    static constexpr const char* s_version_attribute = "version";
    static constexpr const char* s_front_detector_attribute = "frontDetector";
    static constexpr const char* s_ps_extractor_attribute = "psExtractor";
    static constexpr const char* s_orig_file_attribute = "origFile";
    static constexpr const char* s_seq_file_attribute = "seqFile";
    static constexpr const char* s_stack_samples_v_attribute = "StackNSampleV";
    static constexpr const char* s_stack_samples_i_attribute = "StackNSampleI";
    static constexpr const char* s_positive_stacks_attribute = "NStackPos";
    static constexpr const char* s_negative_stacks_attribute = "NStackNeg";

    static constexpr const char* s_filters_name = "filters";
    static constexpr const char* s_post_filters_name = "postFilters";
    static constexpr const char* s_v_stack_name = "Vstack";
    static constexpr const char* s_i_stack_name = "Istack";
    static constexpr const char* s_polarization_name = "polarization";
    static constexpr const char* s_curves_name = "curves";
    static constexpr const char* s_stack_samples_name = "stackStamples";

    // Over the group, with every sub-dataset taken as absent.
    explicit ResultDataGroup(h5::Group group);
    ResultDataGroup(ResultDataGroup&&) noexcept = default;
    ResultDataGroup& operator=(ResultDataGroup&&) noexcept = default;

    std::string getFrontDetector() const;
    std::string getPSExtractor() const;
    std::string getOrigFile() const;
    std::string getSeqFile() const;
    void setFrontDetector(const std::string& name);
    void setPSExtractor(const std::string& name);

    // Absent filters read as none.
    void getFilters(FilterList& filters) const;
    void getPostFilters(FilterList& filters) const;
    std::uint64_t getNfilter() const;
    std::uint64_t getNpostFilter() const;
    void setFilters(const FilterList& filters);
    void setPostFilters(const FilterList& filters);

    // Absent curves read as none.
    void getCurves(std::vector<Project_Curve_t>& curves) const;
    std::uint64_t getCurvesNsample() const;
    void setCurves(const std::vector<Project_Curve_t>& curves);
    void setCurveValue(bool positive, bool ascending, const std::vector<double>& values);
    void setCurveError(bool positive, bool ascending, const std::vector<double>& errors);

    // An absent polarization reads as none.
    void getPolarization(std::vector<Project_Polarization_t>& windows) const;
    std::uint64_t getPolarizationNsample() const;
    void setPolarization(const std::vector<Project_Polarization_t>& windows);
    void setPolarizationTime(const std::vector<std::uint64_t>& times);
    void setPolarizationValue(bool positive, bool ascending, const std::vector<double>& values);
    void setPolarizationError(bool positive, bool ascending, const std::vector<double>& errors);

    // The samples per stack: the rows of the stack, or its count attribute
    // while the stack is absent; an absent stack reads as that many zero
    // samples. The writes fail with "incorrect stack data length" unless
    // the vector holds that many samples.
    std::uint64_t getStackNsample(bool V) const;
    void getStack(bool V, std::vector<Project_Stack_t>& samples) const;
    void getStackValue(bool V, std::vector<double>& values) const;
    void getStackError(bool V, std::vector<double>& errors) const;
    void setStack(bool V, const std::vector<Project_Stack_t>& samples);
    void setStackValue(bool V, const std::vector<double>& values);
    void setStackError(bool V, const std::vector<double>& errors);

    // The stack stamps. While "stackStamples" is absent there are
    // "NStackPos" + "NStackNeg" of them, contiguous and alternating: stamp i
    // starts at i samples per V stack in V and i samples per I stack in I,
    // positive (1) for even i and negative (2) for odd i. A first write must
    // hold at least that many stamps, a later one exactly the stored count.
    std::uint64_t getNStackPhase(std::uint8_t phase) const;
    std::uint64_t getNStack() const;
    void getStackSamples(std::vector<Project_stack_sample_t>& stamps) const;
    void setStackSamples(const std::vector<Project_stack_sample_t>& stamps);

private:
    friend class ResultDataGroupFiles;

    std::string stringAttribute(const char* name) const;
    void overwriteString(const char* name, const std::string& value);
    std::uint64_t countAttribute(const char* name) const;
    std::uint64_t countedStacks() const;
    // The number of records made up for an absent sub-dataset.
    static std::uint64_t madeUpRows(std::uint64_t count, std::size_t recordSize);

    const std::shared_ptr<StackTable>& stack(bool V) const { return V ? m_v_stack : m_i_stack; }
    std::shared_ptr<StackTable>& stack(bool V) { return V ? m_v_stack : m_i_stack; }
    std::vector<double> zeroStackColumn(bool V) const;

    template <class Table, class Write>
    void writeSubTable(std::shared_ptr<Table>& table, const char* name, std::size_t length,
                       const char* lengthMessage, const Write& write,
                       const std::vector<std::string>& replacedCounts = {});
    template <class Write> void writeStack(bool V, std::size_t length, const Write& write);

    h5::Group m_group;
    std::shared_ptr<FilterTable> m_filters;
    std::shared_ptr<FilterTable> m_post_filters;
    std::shared_ptr<StackTable> m_v_stack;
    std::shared_ptr<StackTable> m_i_stack;
    std::shared_ptr<PolarizationTable> m_polarization;
    std::shared_ptr<CurveTable> m_curves;
    std::shared_ptr<StackSampleTable> m_stack_samples;
};
