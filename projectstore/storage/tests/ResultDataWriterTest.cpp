// The data groups that the writer makes for a run are the groups that the
// group's own setters make from the same rows: h5py finds the same
// attributes, datasets, values and stored chunk bytes in both, h5dump
// prints the same layouts, filters, fill values and values, and the rows
// read back bit for bit, hostile values included, whether the groups are
// written one by one or many in one write, on one thread or several.

#include "projectstore/storage/ResultDataWriter.h"

#include "StorageTestFiles.h"
#include "platform/h5/CompoundType.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <oneapi/tbb/global_control.h>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A double of the row, hostile values among them when asked.
double value(std::uint64_t row, std::uint64_t column, bool hostile) {
    // Residues 0 to 5 pick a special value, and 6 to 8 fall through to the plain formula. The step
    // of 5 shares no factor with 9, so any nine consecutive rows of one column meet each residue
    // once: for column 0, row 0 gives a NaN and row 1 the largest double.
    if (hostile) {
        switch ((row * 5 + column) % 9) {
        case 0:
            return std::numeric_limits<double>::quiet_NaN();
        case 1:
            // All exponent bits set, the top mantissa bit clear and a nonzero rest make a
            // signaling NaN with a payload. Arithmetic or a conversion on the way could turn it
            // into a quiet one, which a comparison of bits reveals.
            return std::bit_cast<double>(std::uint64_t{0x7ff0'0000'0000'0013});
        case 2:
            return -std::numeric_limits<double>::infinity();
        case 3:
            // Equal to 0.0 under ==, so only the bits tell whether the sign survived.
            return -0.0;
        case 4:
            return std::numeric_limits<double>::denorm_min();
        case 5:
            return std::numeric_limits<double>::max();
        default:
            break;
        }
    }
    // The column shifts the result, so that exchanged fields differ: row 3 gives 0.003 in column 0
    // and -0.497 in column 2.
    return 1e-3 * static_cast<double>(row) - 0.25 * static_cast<double>(column);
}

std::vector<Project_Stack_t> stackRows(std::uint64_t rows, std::uint64_t seed, bool hostile) {
    std::vector<Project_Stack_t> stack(rows);
    for (std::uint64_t k = 0; k < rows; ++k)
        stack[k] = {value(k, seed, hostile), value(k, seed + 1, hostile)};
    return stack;
}

// Curves take columns 0 to 7 and polarization windows 8 to 15, one for each field, so two swapped
// fields show in the comparison.
std::vector<Project_Curve_t> curveRows(std::uint64_t rows, bool hostile) {
    std::vector<Project_Curve_t> curves(rows);
    for (std::uint64_t k = 0; k < rows; ++k)
        curves[k] = {value(k, 0, hostile), value(k, 1, hostile), value(k, 2, hostile),
                     value(k, 3, hostile), value(k, 4, hostile), value(k, 5, hostile),
                     value(k, 6, hostile), value(k, 7, hostile)};
    return curves;
}

// In the hostile variant the first time is the largest 64-bit integer, which neither a double nor
// a signed integer of that width can hold exactly. Other times are 20 * k + 3.
std::vector<Project_Polarization_t> windowRows(std::uint64_t rows, bool hostile) {
    std::vector<Project_Polarization_t> windows(rows);
    for (std::uint64_t k = 0; k < rows; ++k)
        windows[k] = {hostile && k == 0 ? std::numeric_limits<std::uint64_t>::max() : 20 * k + 3,
                      value(k, 8, hostile),
                      value(k, 9, hostile),
                      value(k, 10, hostile),
                      value(k, 11, hostile),
                      value(k, 12, hostile),
                      value(k, 13, hostile),
                      value(k, 14, hostile),
                      value(k, 15, hostile)};
    return windows;
}

// Alternating positive and negative stacks.
std::vector<Project_stack_sample_t> stampRows(std::uint64_t rows, bool hostile) {
    // The two positions grow by 400 and 410 per row, so exchanging them is noticed from row 1 on.
    // Five rows give three positive and two negative stacks.
    std::vector<Project_stack_sample_t> stamps(rows);
    for (std::uint64_t k = 0; k < rows; ++k)
        stamps[k] = {hostile && k == 1 ? std::numeric_limits<std::uint64_t>::max() : 400 * k,
                     410 * k, k % 2 == 0 ? StackPhase::Positive : StackPhase::Negative};
    return stamps;
}

// Row counts for each part of the contents. A count of zero gives an empty vector.
struct ContentsCase {
    const char* name;
    std::uint64_t filters;
    std::uint64_t postFilters;
    std::uint64_t vStack;
    std::uint64_t iStack;
    std::uint64_t windows;
    std::uint64_t curves;
    std::uint64_t stamps;
    bool hostile;
};

// Depends on the case alone, so repeated calls give equal contents. Filter values are 10 * k + 1
// and post-filter values k, which together with the names keeps the two lists apart.
ResultDataContents contentsOf(const ContentsCase& c) {
    ResultDataContents contents;
    for (std::uint64_t k = 0; k < c.filters; ++k)
        contents.filters.emplace_back("Filter" + std::to_string(k), 10 * k + 1);
    for (std::uint64_t k = 0; k < c.postFilters; ++k)
        contents.postFilters.emplace_back("PostFilter" + std::to_string(k), k);
    contents.vStack = stackRows(c.vStack, 20, c.hostile);
    contents.iStack = stackRows(c.iStack, 30, c.hostile);
    contents.polarization = windowRows(c.windows, c.hostile);
    contents.curves = curveRows(c.curves, c.hostile);
    contents.stamps = stampRows(c.stamps, c.hostile);
    contents.psExtractor = "PolynomialSP";
    contents.frontDetector = "Threshold";
    contents.origFile = c.hostile ? "" : "line 4.binx";
    contents.seqFile = "dipole.seq";
    return contents;
}

const std::vector<ContentsCase> s_cases{
    {"Whole", 2, 1, 300, 250, 10, 400, 5, false},
    {"CurvesAndStacksOverSeveralChunks", 1, 0, 1001, 2000, 3, 2300, 9, false},
    {"HostileValues", 1, 1, 90, 80, 12, 1500, 4, true},
    {"NoStacksNoStamps", 0, 0, 0, 0, 4, 30, 0, false},
    {"StacksOnly", 0, 0, 100, 80, 0, 0, 5, false},
    {"NothingButStrings", 0, 0, 0, 0, 0, 0, 0, false},
};

// The contents of every case, with the ids from `firstId` on that they get.
struct EveryCase {
    // Parallel vectors: entry k of both belongs to s_cases[k], and the tests index all three with
    // the same k.
    std::vector<ResultDataContents> contents;
    std::vector<std::uint64_t> ids;
};

// Ids are consecutive, so the six cases starting from 100 take 100 to 105. Choose a start that
// leaves room for other groups in the same file.
EveryCase everyCase(std::uint64_t firstId) {
    EveryCase every;
    for (std::size_t k = 0; k < s_cases.size(); ++k) {
        every.contents.push_back(contentsOf(s_cases[k]));
        every.ids.push_back(firstId + k);
    }
    return every;
}

// The group as the group's setters write it: created from its counts,
// then every sub-dataset written whole.
void writeWithSetters(h5::Group& vectorData, std::uint64_t id, const ResultDataContents& contents) {
    // Negative stacks are what remains after the positive ones, so a stamp without a phase would
    // be counted as negative. stampRows makes no such stamp.
    std::uint64_t positive = 0;
    for (const Project_stack_sample_t& stamp : contents.stamps)
        positive += stamp.phase == StackPhase::Positive ? 1 : 0;
    // The counts are taken from the very vectors that are written next, because the setters refuse
    // rows that do not fit the counts of the group.
    ResultDataGroup group = createResultDataGroup(
        vectorData, id,
        {.filters = contents.filters.size(),
         .stackSamplesV = contents.vStack.size(),
         .stackSamplesI = contents.iStack.size(),
         .polarizationRows = contents.polarization.size(),
         .curveRows = contents.curves.size(),
         .psExtractor = contents.psExtractor,
         .frontDetector = contents.frontDetector,
         .positiveStacks = positive,
         .negativeStacks = contents.stamps.size() - positive,
         .postFilters = contents.postFilters.size(),
         .origFile = contents.origFile,
         .seqFile = contents.seqFile});
    writeDataGroupRows(group, contents);
}

// Compares bytes because == would reject equal NaNs and accept 0.0 for -0.0. This suits records
// made of 8-byte fields; padding in a record could differ without any field differing.
template <class Record>
void expectSameBits(const std::vector<Record>& read, const std::vector<Record>& written,
                    const char* what) {
    // Has to stop here on a mismatch, since the loop indexes both vectors by the size of the
    // first.
    ASSERT_EQ(read.size(), written.size()) << what;
    for (std::size_t k = 0; k < read.size(); ++k)
        EXPECT_EQ(std::memcmp(&read[k], &written[k], sizeof(Record)), 0) << what << " row " << k;
}

// The vectors for filters and stacks are reused from one read to the next, which relies on each
// getter replacing the old content.
void expectContents(const ResultDataGroup& group, const ResultDataContents& contents) {
    FilterList filters;
    group.getFilters(filters);
    EXPECT_EQ(filters, contents.filters);
    group.getPostFilters(filters);
    EXPECT_EQ(filters, contents.postFilters);
    std::vector<Project_Stack_t> stack;
    group.getStack(true, stack);
    expectSameBits(stack, contents.vStack, "V stack");
    group.getStack(false, stack);
    expectSameBits(stack, contents.iStack, "I stack");
    std::vector<Project_Polarization_t> windows;
    group.getPolarization(windows);
    expectSameBits(windows, contents.polarization, "polarization");
    std::vector<Project_Curve_t> curves;
    group.getCurves(curves);
    expectSameBits(curves, contents.curves, "curves");
    std::vector<Project_stack_sample_t> stamps;
    group.getStackSamples(stamps);
    // Stamps hold integers and a phase, so == is exact for them and does not look at possible
    // padding.
    EXPECT_EQ(stamps, contents.stamps);
    EXPECT_EQ(group.getPSExtractor(), contents.psExtractor);
    EXPECT_EQ(group.getFrontDetector(), contents.frontDetector);
    EXPECT_EQ(group.getOrigFile(), contents.origFile);
    EXPECT_EQ(group.getSeqFile(), contents.seqFile);
}

class ResultDataWriterTest : public testing::Test {
protected:
    // The differences that h5py finds between two groups of the closed file.
    std::string differences(std::uint64_t first, std::uint64_t second) const {
        // An empty output stands for no difference, so the callers compare the result with an
        // empty string.
        const testsupport::ProgramOutput output = testsupport::runProgram(
            {"/usr/bin/python3", RESULT_GROUPS_COMPARER, m_path.string(),
             "results/vectorData/" + std::to_string(first),
             "results/vectorData/" + std::to_string(second)});
        EXPECT_EQ(output.exitCode, 0) << output.err;
        return output.out;
    }

    // Everything that h5dump prints of a group of the closed file, its
    // storage layouts, filters and fill values included, but its name and
    // the stored sizes: the chunks of the filters hold the addresses of
    // their strings, which deflate to other sizes in another place of the
    // file (the stored bytes of the other chunks are compared above).
    std::string dump(std::uint64_t id) const {
        const std::string path = "/results/vectorData/" + std::to_string(id);
        const testsupport::ProgramOutput output =
            testsupport::runProgram({"h5dump", "-p", "-g", path, m_path.string()});
        EXPECT_EQ(output.exitCode, 0) << output.err;
        // The header carries the id, so two otherwise equal groups would differ there. The path is
        // cut from its first occurrence.
        const std::string named = "GROUP \"" + path + "\"";
        std::string text = output.out;
        const std::size_t at = text.find(named);
        EXPECT_NE(at, std::string::npos) << text;
        // A failed EXPECT does not stop the function, and replacing at npos would throw, hence the
        // second check.
        if (at != std::string::npos)
            text.replace(at, named.size(), "GROUP");
        // Matches a size followed by a parenthesis, as h5dump prints it for compressed chunked
        // data. A size without one stays in the text and is still compared.
        return std::regex_replace(text, std::regex("SIZE [0-9]+ \\([^)]*\\)"), "SIZE");
    }

    // Declared before m_path, whose initializer uses it.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "project.h5";
};

class WrittenAloneTest : public ResultDataWriterTest,
                         public testing::WithParamInterface<ContentsCase> {};

TEST_P(WrittenAloneTest, IsTheGroupThatTheSettersWrite) {
    // The setters write the contents as group 1 and the writer writes them as group 2 of the same
    // file, so both start from identical surroundings.
    const ResultDataContents contents = contentsOf(GetParam());
    {
        // The file, the groups and the writer live in this block, so that they are released before
        // h5py and h5dump open the file by its path.
        h5::File file = storagetest::writeFreshProject(m_path);
        h5::Group vectorData = file.group("results/vectorData");
        writeWithSetters(vectorData, 1, contents);
        ResultDataWriter writer(vectorData);
        const std::uint64_t id = 2;
        // The spans view the single id and contents as arrays of one, so both have to stay alive
        // during the call.
        const auto groups = writer.write(std::span(&id, 1), std::span(&contents, 1));
        ASSERT_EQ(groups.size(), 1u);
        // Checked twice: through the group that the writer hands back, and through one opened anew
        // by its id.
        expectContents(*groups.front(), contents);
        expectContents(openResultDataGroup(vectorData, 2), contents);
    }
    EXPECT_EQ(differences(1, 2), "");
    EXPECT_EQ(dump(1), dump(2));
}

INSTANTIATE_TEST_SUITE_P(
    Contents, WrittenAloneTest, testing::ValuesIn(s_cases),
    [](const testing::TestParamInfo<ContentsCase>& info) { return std::string(info.param.name); });

class WrittenTogetherTest : public ResultDataWriterTest,
                            public testing::WithParamInterface<std::size_t> {};

TEST_P(WrittenTogetherTest, EveryGroupIsTheGroupThatTheSettersWrite) {
    // The limit on TBB's parallelism holds as long as this object lives, so it is kept for the
    // whole test. A limit of 1 makes the work serial.
    const oneapi::tbb::global_control threads(oneapi::tbb::global_control::max_allowed_parallelism,
                                              GetParam());
    // The ids 100 to 105 stay clear of the ids 1 to 6 that the setters' groups take below.
    const auto [contents, ids] = everyCase(100);
    {
        h5::File file = storagetest::writeFreshProject(m_path);
        h5::Group vectorData = file.group("results/vectorData");
        for (std::size_t k = 0; k < contents.size(); ++k)
            writeWithSetters(vectorData, 1 + k, contents[k]);
        ResultDataWriter writer(vectorData);
        // One call writes the six groups, so differing sizes and empty parts are mixed within a
        // single write.
        writer.write(ids, contents);
        for (std::size_t k = 0; k < contents.size(); ++k)
            expectContents(openResultDataGroup(vectorData, ids[k]), contents[k]);
    }
    // Starts after the block has closed the file. The name of the case is added to the message
    // because one test covers them all.
    for (std::size_t k = 0; k < contents.size(); ++k) {
        EXPECT_EQ(differences(1 + k, ids[k]), "") << s_cases[k].name;
        EXPECT_EQ(dump(1 + k), dump(ids[k])) << s_cases[k].name;
    }
}

INSTANTIATE_TEST_SUITE_P(Threads, WrittenTogetherTest, testing::Values(1, 4),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             return std::to_string(info.param) + "Threads";
                         });

// A record type committed by another writer: the members of the record,
// laid out otherwise.
struct ForeignTypeCase {
    const char* name;
    const char* committedName;
    // A function and not a finished type, so that the HDF5 type is made when a test runs and not
    // during static initialization.
    h5::CompoundType (*type)();
};

const std::vector<ForeignTypeCase> s_foreign_types{
    {"StackErrorFirst", "stackType",
     [] {
         // The record in memory has the value first and then the error; here the offsets 0 and 8
         // are exchanged within the same 16 bytes.
         return h5::CompoundType(
             {{"error", h5::DataType::float64(), 0}, {"value", h5::DataType::float64(), 8}}, 16);
     }},
    {"StampsReversedAndWidened", "stackSampleType",
     [] {
         // The phase comes first, followed by a gap up to offset 8. The last member ends at 24,
         // and the size of 32 leaves 8 unused bytes at the end of each row, so neither offsets nor
         // row size can be taken from the record in memory.
         return h5::CompoundType({{"phase", h5::DataType::uint8(), 0},
                                  {"Istack", h5::DataType::uint64(), 8},
                                  {"Vstack", h5::DataType::uint64(), 16}},
                                 32);
     }},
    {"PolarizationTimeLast", "polarizationType",
     [] {
         // Eight doubles fill the offsets 0 to 56, the time follows at 64, and the size is 72. In
         // memory the time comes first, so each field has moved.
         std::vector<h5::CompoundMember> members;
         std::size_t offset = 0;
         for (const char* name : {"pos_asc", "stderr_pos_asc", "pos_desc", "stderr_pos_desc",
                                  "neg_asc", "stderr_neg_asc", "neg_desc", "stderr_neg_desc"}) {
             members.push_back({name, h5::DataType::float64(), offset});
             offset += 8;
         }
         members.push_back({"time", h5::DataType::uint64(), offset});
         return h5::CompoundType(members, offset + 8);
     }},
};

class ForeignRecordTypeTest : public ResultDataWriterTest,
                              public testing::WithParamInterface<ForeignTypeCase> {};

TEST_P(ForeignRecordTypeTest, RowsAreStoredAsTheCommittedTypeLaysThemOut) {
    const auto [contents, ids] = everyCase(10);
    h5::File file = storagetest::writeFreshProject(m_path);
    h5::Group global = file.group("global");
    // The name has to be free before another type can be committed under it.
    global.unlink(GetParam().committedName);
    GetParam().type().commit(global, GetParam().committedName);
    h5::Group vectorData = file.group("results/vectorData");
    // The writer is made after the exchange, so the type it finds in the file is the foreign one.
    ResultDataWriter(vectorData).write(ids, contents);
    for (std::size_t k = 0; k < contents.size(); ++k) {
        SCOPED_TRACE(s_cases[k].name);
        // Members have to be matched by name in both directions: rows copied by their place in
        // memory would come back with exchanged fields. The hostile case is among the contents, so
        // the bits must survive the rearrangement too.
        expectContents(openResultDataGroup(vectorData, ids[k]), contents[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Types, ForeignRecordTypeTest, testing::ValuesIn(s_foreign_types),
    [](const testing::TestParamInfo<ForeignTypeCase>& info) { return std::string(info.param.name); });

TEST_F(ResultDataWriterTest, IdsAndContentsOfDifferentCountsAreRefused) {
    h5::File file = storagetest::writeFreshProject(m_path);
    h5::Group vectorData = file.group("results/vectorData");
    ResultDataWriter writer(vectorData);
    const std::vector<std::uint64_t> ids{1, 2};
    const std::vector<ResultDataContents> contents(1);
    // Two ids against one contents. The refusal has to precede the first write, which the missing
    // group "1" confirms below.
    EXPECT_THROW(writer.write(ids, contents), std::invalid_argument);
    EXPECT_FALSE(vectorData.exists("1"));
}

TEST_F(ResultDataWriterTest, AFileWithoutTheRecordTypesIsRefused) {
    h5::File file = h5::File::create(m_path, {});
    h5::Group vectorData = file.createGroup("vectorData");
    // The braces matter: with parentheses the statement would declare a new variable named
    // vectorData instead of constructing a writer from the group.
    EXPECT_THROW(ResultDataWriter{vectorData}, std::exception);
}

} // namespace
