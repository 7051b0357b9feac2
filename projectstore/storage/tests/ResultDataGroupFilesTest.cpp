/*
 * Checks how result groups under /results/vectorData are created, opened, completed and refused.
 * Fixtures build a fresh project file for each test, and parameterised suites run one body over
 * tables of cases. A group starts with counts in attributes; later writes add sub-datasets that
 * take over from those counts, and the tests follow both states. Other tests damage the file first
 * and expect a particular exception with nothing half-made left behind. The last tests close the
 * file and let h5py read it in a separate process, so that the layout is judged by a reader other
 * than this library.
 */
#include "projectstore/storage/ResultDataGroupFiles.h"

#include "StorageTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The names are compared as the file spells them, "stackStamples" included. A link under a name
// that is not listed here shows up only in linkCount().
const std::vector<std::string> s_sub_data_sets{
    "filters", "postFilters", "Vstack", "Istack", "polarization", "curves", "stackStamples"};

// A fresh project file with its group /results/vectorData.
class ResultDataGroupFilesTest : public testing::Test {
public:
    h5::Group& vectorData() { return m_vector_data; }

    // Opens group 7 anew on each call, so a test has to create it first.
    h5::Group resultGroup() { return m_vector_data.group("7"); }

    // The sub-datasets that the group holds, and the number of its links.
    std::set<std::string> subDataSets(const h5::Group& group) const {
        // A set, so that comparisons do not depend on the order in which names were found.
        std::set<std::string> present;
        for (const std::string& name : s_sub_data_sets)
            if (group.exists(name))
                present.insert(name);
        return present;
    }

    static std::uint64_t linkCount(const h5::Group& group) {
        // Zeroed first, so a failed query reports a test failure and gives a count of 0 instead of
        // an undefined number.
        H5G_info_t info{};
        EXPECT_GE(H5Gget_info(group.id(), &info), 0);
        return info.nlinks;
    }

protected:
    // The order of these members matters: the path needs the folder, the file needs the path and
    // the group needs the file. Destruction runs backwards, so the HDF5 handles here are released
    // before the folder object goes.
    testsupport::TemporaryDirectory m_folder;
    std::filesystem::path m_path = m_folder.path() / "project.h5";
    h5::File m_file = storagetest::writeFreshProject(m_path);
    h5::Group m_vector_data = m_file.group("results/vectorData");
};

const ResultDataGroupSetup s_stacks_only = storagetest::stacksOnlyResultGroup();

// Changes the four row counts in a copy of the base setup. The stack counts and the strings stay
// as they are, so tests can rely on 100, 80, 3 and 2 whatever they pass here.
ResultDataGroupSetup withCounts(std::uint64_t filters, std::uint64_t postFilters,
                                std::uint64_t polarization, std::uint64_t curves) {
    ResultDataGroupSetup setup = s_stacks_only;
    setup.filters = filters;
    setup.postFilters = postFilters;
    setup.polarizationRows = polarization;
    setup.curveRows = curves;
    return setup;
}

// Checks class, width and sign separately, because a signed or narrower integer could still be
// read as std::uint64_t by HDF5 conversion and so escape a comparison of values.
bool isScalarU64(const h5::Attribute& attribute) {
    const h5::DataType type = attribute.type();
    return type.typeClass() == h5::TypeClass::Integer && type.size() == 8 && !type.isSigned() &&
           attribute.space().elementCount() == 1;
}

// The character set needs its own check: a variable-length string marked as ASCII would pass the
// first condition.
bool isUtf8String(const h5::Attribute& attribute) {
    const h5::DataType type = attribute.type();
    return type.isVariableLengthString() && H5Tget_cset(type.id()) == H5T_CSET_UTF8;
}

struct Creation {
    // Becomes the last part of the test's name, so it must be unique in its suite and made of
    // letters, digits or underscores, as GoogleTest demands.
    const char* name;
    ResultDataGroupSetup setup;
    std::set<std::string> subDataSets; // with their rows below
    // In the sorted order of the set above, since the test pairs them by position: {2500, 2, 3, 1}
    // belongs to curves, filters, polarization and postFilters.
    std::vector<std::uint64_t> rows;
};

class CreatedResultGroupTest : public ResultDataGroupFilesTest,
                               public testing::WithParamInterface<Creation> {};

TEST_P(CreatedResultGroupTest, HoldsTheAttributesAndTheCountedSubDataSets) {
    // The getters are checked on the object just created; everything after that goes through a
    // second, read-only handle, so it looks at the file's contents and not at the state of
    // `created`.
    const ResultDataGroup created = createResultDataGroup(vectorData(), 7, GetParam().setup);
    EXPECT_EQ(created.getNfilter(), GetParam().setup.filters);
    EXPECT_EQ(created.getNpostFilter(), GetParam().setup.postFilters);
    EXPECT_EQ(created.getPolarizationNsample(), GetParam().setup.polarizationRows);
    EXPECT_EQ(created.getCurvesNsample(), GetParam().setup.curveRows);
    m_file.flush();
    const h5::Group group =
        h5::File::open(m_path, h5::File::Access::ReadOnly).group("results/vectorData/7");
    // Stops the test on a mismatch, because the loop below opens each expected name and takes a
    // row count for it.
    ASSERT_EQ(subDataSets(group), GetParam().subDataSets);
    // Equal counts rule out a link under an unlisted name. The expected sets hold neither Vstack
    // nor Istack, so declaring 100 and 80 samples must not create those sub-datasets.
    EXPECT_EQ(linkCount(group), GetParam().subDataSets.size());
    // Advances with the set's iteration; at() throws if a case lists fewer row counts than names.
    std::size_t index = 0;
    for (const std::string& name : GetParam().subDataSets)
        EXPECT_EQ(group.dataSet(name).rows(), GetParam().rows.at(index++)) << name;
    // With no stack or stamp rows written yet, these attributes are the file's only record of the
    // stack sizes.
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::uint64_t>>{{"version", 0},
                                                            {"StackNSampleV", 100},
                                                            {"StackNSampleI", 80},
                                                            {"NStackPos", 3},
                                                            {"NStackNeg", 2}}) {
        EXPECT_TRUE(isScalarU64(group.attribute(name))) << name;
        EXPECT_EQ(group.attribute(name).read<std::uint64_t>(), value) << name;
    }
    for (const auto& [name, value] :
         std::vector<std::pair<std::string, std::string>>{{"psExtractor", "PolynomialSP"},
                                                          {"frontDetector", "Threshold"},
                                                          {"origFile", "line 4.binx"},
                                                          {"seqFile", "dipole.seq"}}) {
        EXPECT_TRUE(isUtf8String(group.attribute(name))) << name;
        EXPECT_EQ(group.attribute(name).read<std::string>(), value) << name;
    }
}

// A count of zero must leave its sub-dataset out altogether. The last two cases each set a single
// count, to show that the sub-datasets do not depend on one another.
INSTANTIATE_TEST_SUITE_P(
    Counts, CreatedResultGroupTest,
    testing::Values(Creation{"NoCountedRowsGiveOnlyAttributes", s_stacks_only, {}, {}},
                    Creation{"EveryCountedSubDataSet",
                             withCounts(2, 1, 3, 2500),
                             {"curves", "filters", "polarization", "postFilters"},
                             {2500, 2, 3, 1}},
                    Creation{"PostFiltersAlone", withCounts(0, 4, 0, 0), {"postFilters"}, {4}},
                    Creation{"CurvesAlone", withCounts(0, 0, 0, 40), {"curves"}, {40}}),
    [](const testing::TestParamInfo<Creation>& info) { return info.param.name; });

// Holds creation and opening as functions, so that one test body can serve table classes of
// different types.
struct SubTableCreation {
    const char* name;
    std::function<h5::DataSet(h5::Group&, std::uint64_t)> create;
    std::function<h5::DataSet(const h5::Group&)> open;
    const char* dataSetName;
    const char* committedType;
    std::uint64_t rows;
    // Follows the smaller of the row count and 1000 in the cases below: 2500 rows give 1000, 300
    // rows give 300 and 1001 rows give 1000.
    std::uint64_t chunkRows;
};

class SubTableCreationTest : public ResultDataGroupFilesTest,
                             public testing::WithParamInterface<SubTableCreation> {};

TEST_P(SubTableCreationTest, HasTheCommittedTypeChunksFiltersAndAFixedLength) {
    // A bare group without attributes is enough here, since the creators only need the committed
    // types of the same file.
    h5::Group group = vectorData().createGroup("7");
    const h5::DataSet created = GetParam().create(group, GetParam().rows);
    EXPECT_TRUE(created.creationProperties().noAttributesHint());
    // Checked on the created and on the opened handle, because HDF5 keeps access properties with
    // the handle and not in the file. Each path has to set them for itself.
    EXPECT_EQ(created.accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    const h5::DataSet opened = GetParam().open(group);
    EXPECT_EQ(opened.accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    EXPECT_EQ(opened.rows(), GetParam().rows);
    // A maximum equal to the current row count means that the dataset cannot be extended later.
    EXPECT_EQ(opened.maximumRows(), GetParam().rows);
    const h5::DataSetCreationProperties creation = opened.creationProperties();
    EXPECT_EQ(creation.chunkRows(), GetParam().chunkRows);
    const std::vector<h5::Filter> filters = creation.filters();
    // Must hold before the two entries are indexed.
    ASSERT_EQ(filters.size(), 2u);
    // The order counts: shuffle regroups the bytes of the rows before deflate compresses them, and
    // it would gain nothing after compression.
    EXPECT_EQ(filters[0].id, H5Z_FILTER_SHUFFLE);
    EXPECT_EQ(filters[1], (h5::Filter{H5Z_FILTER_DEFLATE, {9}}));
    const h5::DataType stored = opened.storedType();
    EXPECT_TRUE(stored.isCommitted());
    // isCommitted() alone would accept any named type, so the type is also compared with the
    // expected one from /global.
    EXPECT_TRUE(stored == m_file.group("global").committedType(GetParam().committedType));
}

// Turns the table class, a template argument, into a plain function value that can sit in the case
// table. The name is captured by copy because the returned function outlives the argument.
template <class Table>
std::function<h5::DataSet(const h5::Group&)> opener(const std::string& name) {
    return
        [name](const h5::Group& group) { return openResultSubTable<Table>(group, name).dataSet(); };
}

// The sizes sit on both sides of the 1000-row chunk limit: 300 and 6 stay below it, 1000 meets it,
// and 1001 needs a second chunk for its last row.
INSTANTIATE_TEST_SUITE_P(
    Creators, SubTableCreationTest,
    testing::Values(
        SubTableCreation{"CurvesOf2500ChunkBy1000",
                         [](h5::Group& g, std::uint64_t n) {
                             return createCurveTable(g, "curves", n).dataSet();
                         },
                         opener<CurveTable>("curves"), "curves", "curveType", 2500, 1000},
        SubTableCreation{"CurvesOf300ChunkBy300",
                         [](h5::Group& g, std::uint64_t n) {
                             return createCurveTable(g, "curves", n).dataSet();
                         },
                         opener<CurveTable>("curves"), "curves", "curveType", 300, 300},
        SubTableCreation{"OneFilter",
                         [](h5::Group& g, std::uint64_t n) {
                             return createFilterTable(g, "postFilters", n).dataSet();
                         },
                         opener<FilterTable>("postFilters"), "postFilters", "filterType", 1, 1},
        SubTableCreation{"PolarizationOf1000",
                         [](h5::Group& g, std::uint64_t n) {
                             return createPolarizationTable(g, "polarization", n).dataSet();
                         },
                         opener<PolarizationTable>("polarization"), "polarization",
                         "polarizationType", 1000, 1000},
        SubTableCreation{"StackOf1001",
                         [](h5::Group& g, std::uint64_t n) {
                             return createStackTable(g, "Istack", n).dataSet();
                         },
                         opener<StackTable>("Istack"), "Istack", "stackType", 1001, 1000},
        SubTableCreation{"SixStamps",
                         [](h5::Group& g, std::uint64_t n) {
                             return createStackSampleTable(g, "stackStamples", n).dataSet();
                         },
                         opener<StackSampleTable>("stackStamples"), "stackStamples",
                         "stackSampleType", 6, 6}),
    [](const testing::TestParamInfo<SubTableCreation>& info) { return info.param.name; });

// HDF5 refuses a chunk dimension of zero, so the usual rule of the smaller of rows and 1000 cannot
// apply to an empty table. The reported chunk size is 0, and the maximum of 0 keeps the table from
// growing.
TEST_F(ResultDataGroupFilesTest, ASubDataSetOfNoRowsIsEmptyForGood) {
    h5::Group group = vectorData().createGroup("7");
    const h5::DataSet created = createStackTable(group, "Vstack", 0).dataSet();
    EXPECT_EQ(created.rows(), 0u);
    EXPECT_EQ(created.maximumRows(), 0u);
    EXPECT_EQ(created.creationProperties().chunkRows(), 0u);
}

struct Version {
    const char* name;
    std::uint64_t version;
    bool opens;
};

class ResultGroupVersionTest : public ResultDataGroupFilesTest,
                               public testing::WithParamInterface<Version> {};

TEST_P(ResultGroupVersionTest, OnlyVersion0Opens) {
    createResultDataGroup(vectorData(), 7, s_stacks_only);
    // Overwrites the number in an otherwise good group, so the version is the only thing that can
    // make the opening fail.
    resultGroup().attribute("version").write<std::uint64_t>(GetParam().version);
    if (GetParam().opens) {
        EXPECT_EQ(openResultDataGroup(vectorData(), 7).getNStack(), 5u);
        return;
    }
    // Written as a try block because EXPECT_THROW checks the type but not the message.
    try {
        openResultDataGroup(vectorData(), 7);
        ADD_FAILURE() << "opened";
    } catch (const std::invalid_argument& error) {
        // Compared character by character, so a change to the message's spelling in the library
        // breaks this test.
        EXPECT_STREQ(error.what(), "unknwon result data group version");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, ResultGroupVersionTest,
    testing::Values(Version{"Zero", 0, true}, Version{"One", 1, false},
                    Version{"Largest", std::numeric_limits<std::uint64_t>::max(), false}),
    [](const testing::TestParamInfo<Version>& info) { return info.param.name; });

TEST_F(ResultDataGroupFilesTest, AGroupWithSomeSubDataSetsOpensWithTheOthersAbsent) {
    {
        ResultDataGroup created = createResultDataGroup(vectorData(), 7, withCounts(0, 0, 0, 40));
        created.setStackValue(false, std::vector<double>(80, 1.5));
    }
    const ResultDataGroup opened = openResultDataGroup(vectorData(), 7);
    EXPECT_EQ(opened.getCurvesNsample(), 40u);
    std::vector<double> values;
    opened.getStackValue(false, values);
    EXPECT_EQ(values, std::vector<double>(80, 1.5));
    EXPECT_EQ(opened.getNfilter(), 0u);
    EXPECT_EQ(opened.getNpostFilter(), 0u);
    EXPECT_EQ(opened.getPolarizationNsample(), 0u);
    // The V stack has no sub-dataset here. Its size still comes from the StackNSampleV attribute,
    // and reading its values gives 100 zeros instead of an error.
    EXPECT_EQ(opened.getStackNsample(true), 100u);
    std::vector<double> zeros;
    opened.getStackValue(true, zeros);
    EXPECT_EQ(zeros, std::vector<double>(100, 0.0));
    EXPECT_EQ(opened.getNStack(), 5u);
}

// Takes the two failures in turn: first no group at all, then a group that has lost only its
// version. The exceptions are those of the h5 classes, unlike the std::invalid_argument for an
// unknown version.
TEST_F(ResultDataGroupFilesTest, AMissingGroupOrVersionIsTheLayersFailure) {
    EXPECT_THROW(openResultDataGroup(vectorData(), 7), h5::GroupException);
    createResultDataGroup(vectorData(), 7, s_stacks_only);
    resultGroup().deleteAttribute("version");
    EXPECT_THROW(openResultDataGroup(vectorData(), 7), h5::AttributeException);
}

TEST_F(ResultDataGroupFilesTest, AnExistingGroupIsNeitherReplacedNorRemoved) {
    createResultDataGroup(vectorData(), 7, s_stacks_only);
    // Asks for one filter so that a replaced group would be noticed by its "filters" sub-dataset.
    // The clean-up after a failed creation must not touch a group that was there before; if it
    // did, the attribute read below would find nothing.
    EXPECT_THROW(createResultDataGroup(vectorData(), 7, withCounts(1, 0, 0, 0)),
                 h5::GroupException);
    EXPECT_EQ(resultGroup().attribute("NStackPos").read<std::uint64_t>(), 3u);
    EXPECT_FALSE(resultGroup().exists("filters"));
}

// A project whose /global holds "filterType" without its "name" member and
// no "curveType" at all.
class DamagedGlobalTypesTest : public ResultDataGroupFilesTest {
protected:
    // By the time this body runs, the base class has made the folder and the path member below is
    // set.
    DamagedGlobalTypesTest() {
        h5::File file = h5::File::create(m_damaged_path, h5::FileCreationProperties());
        h5::Group global = file.createGroup("global");
        // An 8-byte row with the scale alone, so the type can be found by name but does not fit a
        // filter record.
        h5::CompoundType({{"scale", h5::DataType::uint64(), 0}}, 8).commit(global, "filterType");
        createStackType().commit(global, "stackType");
        // The local `file` ends with this constructor, so the tests reach the damaged file through
        // this group handle.
        m_damaged = file.createGroup("results/vectorData");
    }

    std::filesystem::path m_damaged_path = m_folder.path() / "damaged.h5";
    h5::Group m_damaged;
};

// Covers two ways to fail: a type that is absent gives the layer's own exception, and a type that
// is present but incomplete gives "corrupted file". Either way the group made by the failed call
// must be gone, which also lets the second attempt use number 7 again.
TEST_F(DamagedGlobalTypesTest, AFailedCreationRemovesTheNewGroup) {
    EXPECT_THROW(createResultDataGroup(m_damaged, 7, withCounts(0, 0, 0, 40)),
                 h5::DataTypeException);
    EXPECT_FALSE(m_damaged.exists("7"));
    try {
        createResultDataGroup(m_damaged, 7, withCounts(2, 0, 0, 0));
        ADD_FAILURE() << "created";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "corrupted file");
    }
    EXPECT_FALSE(m_damaged.exists("7"));
    // Stacks alone create no sub-dataset at this point, so the damaged types do not stand in the
    // way.
    createResultDataGroup(m_damaged, 8, s_stacks_only);
    EXPECT_EQ(openResultDataGroup(m_damaged, 8).getStackNsample(true), 100u);
}

// Here the group already exists and only its first rows fail. The group has to stay, without an
// empty sub-dataset that would pass for stored data.
TEST_F(DamagedGlobalTypesTest, AFirstWriteUnderALackingTypeCreatesNothing) {
    ResultDataGroup group = createResultDataGroup(m_damaged, 7, s_stacks_only);
    EXPECT_THROW(group.setFilters({{"lowpass", 1}}), std::runtime_error);
    EXPECT_THROW(group.setCurves(std::vector<Project_Curve_t>(2)), h5::DataTypeException);
    EXPECT_FALSE(m_damaged.group("7").exists("filters"));
    EXPECT_FALSE(m_damaged.group("7").exists("curves"));
    // "stackType" is intact, and the 100 rows match the declared V size, so this write must still
    // succeed after the two failures.
    group.setStack(true, std::vector<Project_Stack_t>(100));
    EXPECT_TRUE(m_damaged.group("7").exists("Vstack"));
}

class CompleteNewSubDataSetTest : public ResultDataGroupFilesTest {
protected:
    // Builds the state in the middle of a first write: the new sub-dataset exists while the counts
    // it is to replace are still attributes. Its 5 rows are the 3 positive and 2 negative stacks
    // together. `m_group` is initialised before this body runs.
    CompleteNewSubDataSetTest() {
        m_group.createAttribute<std::uint64_t>("NStackPos", 3);
        m_group.createAttribute<std::uint64_t>("NStackNeg", 2);
        createStackSampleTable(m_group, "stackStamples", 5);
    }

    std::uint64_t count(const char* name) { return m_group.attribute(name).read<std::uint64_t>(); }

    h5::Group m_group = vectorData().createGroup("7");
};

TEST_F(CompleteNewSubDataSetTest, ACompletedSubDataSetReplacesItsCounts) {
    bool filled = false;
    // The callback stands in for writing the rows. Once it has returned, the named attributes must
    // be gone, so that the number of stacks is not recorded in two places.
    completeNewSubDataSet(m_group, "stackStamples", [&] { filled = true; },
                          {"NStackPos", "NStackNeg"});
    EXPECT_TRUE(filled);
    EXPECT_TRUE(m_group.exists("stackStamples"));
    EXPECT_FALSE(m_group.hasAttribute("NStackPos"));
    EXPECT_FALSE(m_group.hasAttribute("NStackNeg"));
}

TEST_F(CompleteNewSubDataSetTest, AFailedFillRemovesTheSubDataSetAndKeepsTheCounts) {
    // The exception from the callback has to reach the caller with its type unchanged, after the
    // new sub-dataset has been unlinked.
    EXPECT_THROW(completeNewSubDataSet(m_group, "stackStamples",
                                       [] { throw std::length_error("fill"); },
                                       {"NStackPos", "NStackNeg"}),
                 std::length_error);
    EXPECT_FALSE(m_group.exists("stackStamples"));
    EXPECT_EQ(count("NStackPos"), 3u);
    EXPECT_EQ(count("NStackNeg"), 2u);
}

TEST_F(CompleteNewSubDataSetTest, ACountThatCannotBeDeletedRestoresTheOnesDeleted) {
    // The missing name stands between two real ones. Deleting in list order removes NStackPos,
    // fails at NStackMissing and does not reach NStackNeg, so NStackPos has to be written back
    // with its value of 3.
    EXPECT_THROW(completeNewSubDataSet(m_group, "stackStamples", [] {},
                                       {"NStackPos", "NStackMissing", "NStackNeg"}),
                 h5::AttributeException);
    EXPECT_FALSE(m_group.exists("stackStamples"));
    EXPECT_EQ(count("NStackPos"), 3u);
    EXPECT_EQ(count("NStackNeg"), 2u);
    // The restored attribute must also have its former type, an unsigned 64-bit scalar, and not
    // merely the same value.
    EXPECT_TRUE(isScalarU64(m_group.attribute("NStackPos")));
}

// A group whose stored rows are not what this library writes, and what a
// call on it gives.
struct HostileFile {
    const char* name;
    // Gets the result group itself and changes it through the h5 layer or the HDF5 C functions,
    // past the checks of ResultDataGroup.
    std::function<void(h5::Group&)> damage;
    // Gets the parent group, because the opening of group 7 is often the very call that must fail.
    std::function<void(h5::Group&)> check;
};

class HostileResultGroupTest : public ResultDataGroupFilesTest,
                               public testing::WithParamInterface<HostileFile> {};

TEST_P(HostileResultGroupTest, GivesAClearException) {
    {
        // Gives the cases something to damage: 2 filters, 3 polarization rows, 40 curves and a
        // written V stack. Istack and stackStamples stay absent, so their sizes still rest on
        // attributes that a case can change.
        ResultDataGroup created = createResultDataGroup(vectorData(), 7, withCounts(2, 0, 3, 40));
        created.setStack(true, std::vector<Project_Stack_t>(100));
    }
    h5::Group group = resultGroup();
    GetParam().damage(group);
    GetParam().check(vectorData());
}

// Replaces the sub-dataset `name` by one of `rows` rows of `type`, chunked
// and compressed, of which nothing is written.
void replaceDataSet(h5::Group& group, const std::string& name, const h5::DataType& type,
                    std::uint64_t rows) {
    // Some cases replace a sub-dataset that was not written yet, such as stackStamples.
    if (group.exists(name))
        group.unlink(name);
    h5::DataSetCreationProperties creation;
    // `rows` must be above zero, as HDF5 refuses empty chunks. Chunks get file space only when
    // they are written, so even a huge row count leaves the file small.
    creation.setChunkRows(std::min<std::uint64_t>(rows, 16));
    creation.addDeflate(9);
    group.createDataSet(name, type, h5::DataSpace::fixedRows(rows), creation,
                        h5::DataSetAccessProperties());
}

// Widens a copy, because the predefined one-character C string type cannot be modified. `size` is
// in bytes.
h5::DataType fixedString(std::size_t size) {
    const hid_t type = H5Tcopy(H5T_C_S1);
    H5Tset_size(type, size);
    return h5::DataType(type);
}

template <class Call> void expectCorruptedFile(Call call) {
    try {
        call();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        // The handler also catches classes derived from std::runtime_error, so the exact text is
        // what confirms the expected refusal. Other exceptions pass through and fail the test.
        EXPECT_STREQ(error.what(), "corrupted file");
    }
}

// Has the signature of HostileFile::check, so cases that must already fail on opening can name it
// directly.
void expectOpenRefused(h5::Group& vectorData) {
    expectCorruptedFile([&] { openResultDataGroup(vectorData, 7); });
}

// At 64 bytes for a curve row this claims 64 TB, so a read that trusted the count would ask for an
// impossible buffer.
constexpr std::uint64_t s_trillion = 1'000'000'000'000ull;

INSTANTIATE_TEST_SUITE_P(
    Files, HostileResultGroupTest,
    testing::Values(
        HostileFile{"CurvesLackingAMember",
                    [](h5::Group& g) {
                        // Drops the last member but keeps the 64-byte row and the 40 rows, so the
                        // missing member is the only difference to find.
                        std::vector<h5::CompoundMember> members = createCurveType().members();
                        members.pop_back();
                        replaceDataSet(g, "curves", h5::CompoundType(members, 64), 40);
                    },
                    expectOpenRefused},
        HostileFile{"CurvesOfPlainNumbers",
                    [](h5::Group& g) { replaceDataSet(g, "curves", h5::DataType::float64(), 40); },
                    expectOpenRefused},
        HostileFile{"StackValuesStoredAsStrings",
                    [](h5::Group& g) {
                        // A variable-length string occupies one 8-byte pointer in the row, so
                        // `error` still lies at offset 8 of 16. Names and offsets look right; only
                        // the kind of `value` is wrong.
                        replaceDataSet(g, "Vstack",
                                       h5::CompoundType({{"value", h5::DataType::utf8String(), 0},
                                                         {"error", h5::DataType::float64(), 8}},
                                                        16),
                                       100);
                    },
                    expectOpenRefused},
        HostileFile{"FilterNamesStoredAsNumbers",
                    [](h5::Group& g) {
                        replaceDataSet(g, "filters",
                                       h5::CompoundType({{"scale", h5::DataType::uint64(), 0},
                                                         {"name", h5::DataType::uint64(), 8}},
                                                        16),
                                       2);
                    },
                    expectOpenRefused},
        HostileFile{"FilterNamesOfFixedLength",
                    [](h5::Group& g) {
                        // The row has 8 + 24 = 32 bytes and a string member called "name", yet it
                        // must be refused because the string is not of variable length.
                        replaceDataSet(g, "filters",
                                       h5::CompoundType({{"scale", h5::DataType::uint64(), 0},
                                                         {"name", fixedString(24), 8}},
                                                        32),
                                       2);
                    },
                    expectOpenRefused},
        HostileFile{
            "CurvesThatAreAGroup",
            [](h5::Group& g) {
                // The link exists under the right name but leads to another kind of object, so the
                // failure comes from opening the dataset and not from the type check.
                g.unlink("curves");
                g.createGroup("curves");
            },
            [](h5::Group& v) { EXPECT_THROW(openResultDataGroup(v, 7), h5::DataSetException); }},
        HostileFile{"AStackOfTwoDimensions",
                    [](h5::Group& g) {
                        g.unlink("Vstack");
                        // 10 x 10 makes the 100 elements that the V stack declares, so a check of
                        // the element count alone would miss the second dimension.
                        const hsize_t dims[2] = {10, 10};
                        const hid_t space = H5Screate_simple(2, dims, nullptr);
                        // Uses the C functions because replaceDataSet() makes one-dimensional
                        // datasets only. The dataset and its space are closed by hand, as no
                        // wrapper owns them.
                        H5Dclose(H5Dcreate2(g.id(), "Vstack", createStackType().id(), space,
                                            H5P_DEFAULT, H5P_DEFAULT, H5P_DEFAULT));
                        H5Sclose(space);
                    },
                    [](h5::Group& v) {
                        // Opening succeeds; the shape is refused when the stack is read or
                        // written.
                        ResultDataGroup group = openResultDataGroup(v, 7);
                        std::vector<Project_Stack_t> samples;
                        EXPECT_THROW(group.getStack(true, samples), h5::DataSpaceException);
                        EXPECT_THROW(group.setStack(true, {{1, 2}}), h5::DataSpaceException);
                    }},
        HostileFile{
            "CurvesClaimingATrillionRows",
            [](h5::Group& g) { replaceDataSet(g, "curves", createCurveType(), s_trillion); },
            [](h5::Group& v) {
                ResultDataGroup group = openResultDataGroup(v, 7);
                // The claimed count is reported as stored. Reading that many rows must fail as a
                // dataset error, and a write of one value is refused because its length does not
                // match.
                EXPECT_EQ(group.getCurvesNsample(), s_trillion);
                std::vector<Project_Curve_t> curves;
                EXPECT_THROW(group.getCurves(curves), h5::DataSetException);
                EXPECT_THROW(group.setCurveValue(true, true, {1.0}), std::length_error);
            }},
        HostileFile{
            "FiltersClaimingATrillionRows",
            [](h5::Group& g) { replaceDataSet(g, "filters", createFilterType(), s_trillion); },
            [](h5::Group& v) {
                FilterList filters;
                EXPECT_THROW(openResultDataGroup(v, 7).getFilters(filters), h5::DataSetException);
            }},
        HostileFile{"StampsClaimingATrillionRows",
                    [](h5::Group& g) {
                        replaceDataSet(g, "stackStamples", createStackSampleType(), s_trillion);
                    },
                    [](h5::Group& v) {
                        ResultDataGroup group = openResultDataGroup(v, 7);
                        std::vector<Project_stack_sample_t> stamps;
                        EXPECT_THROW(group.getStackSamples(stamps), h5::DataSetException);
                        // Counting the stacks of one phase also depends on the stored stamps, so
                        // it must fail in the same way as reading them.
                        EXPECT_THROW(group.getNStackPhase(1), h5::DataSetException);
                    }},
        HostileFile{
            "AnIStackCountBeyondAnyStack",
            [](h5::Group& g) { g.attribute("StackNSampleI").write<std::uint64_t>(1ull << 40); },
            [](h5::Group& v) {
                const ResultDataGroup group = openResultDataGroup(v, 7);
                EXPECT_EQ(group.getStackNsample(false), 1ull << 40);
                std::vector<Project_Stack_t> samples;
                std::vector<double> values;
                expectCorruptedFile([&] { group.getStack(false, samples); });
                expectCorruptedFile([&] { group.getStackError(false, values); });
            }},
        HostileFile{"StackCountsWhoseSumOverflows",
                    [](h5::Group& g) {
                        // With NStackNeg at 2, the sum in 64 bits would wrap: 2^64 - 1 + 2 gives
                        // 1.
                        g.attribute("NStackPos").write(std::numeric_limits<std::uint64_t>::max());
                    },
                    [](h5::Group& v) {
                        ResultDataGroup group = openResultDataGroup(v, 7);
                        std::vector<Project_stack_sample_t> stamps;
                        expectCorruptedFile([&] { group.getNStack(); });
                        expectCorruptedFile([&] { group.getStackSamples(stamps); });
                        // Passes exactly one stamp, which is the number that the wrapped sum would
                        // accept. The refusal must come before a sub-dataset is created.
                        expectCorruptedFile([&] { group.setStackSamples({{}}); });
                        EXPECT_FALSE(v.group("7").exists("stackStamples"));
                    }},
        HostileFile{
            "StampStartsBeyondTheLargestSample",
            [](h5::Group& g) { g.attribute("StackNSampleI").write<std::uint64_t>(1ull << 62); },
            [](h5::Group& v) {
                std::vector<Project_stack_sample_t> stamps;
                expectCorruptedFile([&] { openResultDataGroup(v, 7).getStackSamples(stamps); });
            }}),
    [](const testing::TestParamInfo<HostileFile>& info) { return info.param.name; });

// A result group with every sub-dataset written, as an outside client reads
// it from the closed file with Debian's h5py.
class ResultGroupOutsideClientTest : public ResultDataGroupFilesTest {
protected:
    void SetUp() override {
        ResultDataGroupSetup setup = withCounts(3, 1, 2, 2500);
        setup.stackSamplesV = 300;
        setup.stackSamplesI = 4;
        setup.psExtractor = "D\xc3\xa9rive polynomiale";
        ResultDataGroup group = createResultDataGroup(vectorData(), 7, setup);
        // Takes a name with multi-byte characters, an empty name and the largest scale, which a
        // reader using signed numbers would show as -1.
        group.setFilters(
            {{"lowpass", 3}, {s_non_ascii, std::numeric_limits<std::uint64_t>::max()}, {"", 0}});
        group.setPostFilters({{"median", 5}});
        std::vector<Project_Stack_t> v;
        // Values are multiples of 0.5 and so exact in binary; the last row, 299, holds 149.5 and
        // -299, which the h5py test expects to the digit.
        for (int i = 0; i < 300; ++i)
            v.push_back({0.5 * i, -1.0 * i});
        group.setStack(true, v);
        group.setStack(false, {{1, 0.5}, {2, 0.25}, {3, 0.125}, {4, 0.0625}});
        group.setPolarization({{10, 1, 2, 3, 4, 5, 6, 7, 8}, {20, 11, 12, 13, 14, 15, 16, 17, 18}});
        std::vector<Project_Curve_t> curves;
        // Gives each column its own factor, so swapped columns would show. Row 2499 lies in the
        // third chunk of 1000 and holds 2499, 4998, 7497 and 9996, then their negatives.
        for (int i = 0; i < 2500; ++i)
            curves.push_back(
                {1.0 * i, 2.0 * i, 3.0 * i, 4.0 * i, -1.0 * i, -2.0 * i, -3.0 * i, -4.0 * i});
        group.setCurves(curves);
        // Starts advance by the stack sizes, 300 for V and 4 for I. The phases alternate, making
        // the 3 positive and 2 negative stacks that the setup declares.
        group.setStackSamples({{0, 0, StackPhase::Positive},
                               {300, 4, StackPhase::Negative},
                               {600, 8, StackPhase::Positive},
                               {900, 12, StackPhase::Negative},
                               {1200, 16, StackPhase::Positive}});
    }

    std::string runH5py(const std::string& script) {
        // Lets go of the fixture's handles so that the file is closed before the other process
        // opens it. Afterwards neither member can be used, so everything a test needs has to go
        // into one script.
        m_file = h5::File();
        m_vector_data = h5::Group();
        // The prologue defines `f` as the file and `g` as the result group for the script that
        // follows. The path travels as an argument, which avoids quoting it inside Python code.
        const testsupport::ProgramOutput output =
            testsupport::runProgram({"/usr/bin/python3", "-c",
                                     "import h5py, sys\n"
                                     "f = h5py.File(sys.argv[1], 'r')\n"
                                     "g = f['results/vectorData/7']\n" +
                                         script,
                                     m_path.string()});
        // Shows Python's error output when the script fails; the output is still returned, so the
        // caller's comparison reports its own failure too.
        EXPECT_EQ(output.exitCode, 0) << output.err;
        return output.out;
    }

    // Shared by SetUp(), which stores it, and the test below, which puts it into the expected
    // output.
    static inline const std::string s_non_ascii = "Passe-bas \xc3\xa9lectrique \xe9\x9b\xbb";
};

TEST_F(ResultGroupOutsideClientTest, H5pyReadsTheAttributesAndEveryColumnByName) {
    // The expected attributes no longer include the five stack counts, as the written sub-datasets
    // have replaced them. h5py gives string attributes as str, which has no dtype, but dataset
    // strings as bytes, hence the decode. Phases appear as stored: 1 for positive and 2 for
    // negative.
    EXPECT_EQ(
        runH5py("for k in sorted(g.attrs):\n"
                "    a = g.attrs[k]\n"
                "    print(k, a.dtype if not isinstance(a, str) else 'str', a)\n"
                "print(sorted(g.keys()))\n"
                "print(h5py.check_string_dtype(g['filters'].dtype['name']))\n"
                "for n in ('filters', 'postFilters'):\n"
                "    print(n, [(s.decode('utf-8'), int(c)) for s, c in\n"
                "             zip(g[n]['name'], g[n]['scale'])])\n"
                "v = g['Vstack']; i = g['Istack']\n"
                "print(v['value'][299], v['error'][299], list(i['value']), list(i['error']))\n"
                "p = g['polarization']\n"
                "print(list(p['time']), list(p['pos_desc']), list(p['stderr_neg_desc']))\n"
                "c = g['curves']\n"
                "print([float(c[m][2499]) for m in c.dtype.names])\n"
                "s = g['stackStamples']\n"
                "print(list(s['Vstack']), list(s['Istack']), list(s['phase']))\n"),
        "frontDetector str Threshold\n"
        "origFile str line 4.binx\n"
        "psExtractor str D\xc3\xa9rive polynomiale\n"
        "seqFile str dipole.seq\n"
        "version uint64 0\n"
        "['Istack', 'Vstack', 'curves', 'filters', 'polarization', 'postFilters', "
        "'stackStamples']\n"
        "string_info(encoding='utf-8', length=None)\n"
        "filters [('lowpass', 3), ('" +
            s_non_ascii +
            "', 18446744073709551615), ('', 0)]\n"
            "postFilters [('median', 5)]\n"
            "149.5 -299.0 [1.0, 2.0, 3.0, 4.0] [0.5, 0.25, 0.125, 0.0625]\n"
            "[10, 20] [3.0, 13.0] [8.0, 18.0]\n"
            "[2499.0, 4998.0, 7497.0, 9996.0, -2499.0, -4998.0, -7497.0, -9996.0]\n"
            "[0, 300, 600, 900, 1200] [0, 4, 8, 12, 16] [1, 2, 1, 2, 1]\n");
}

TEST_F(ResultGroupOutsideClientTest, H5pyFindsTheLayoutOfEverySubDataSet) {
    // Compares object addresses to show that each dataset shares the committed type in /global and
    // does not hold an equal copy. In the expected lines, [2, 1] means shuffle, then deflate, by
    // HDF5 filter number; equal shape and maxshape mean a fixed length; the final 0 is the number
    // of attributes on the dataset.
    EXPECT_EQ(runH5py("types = {'filters': 'filterType', 'postFilters': 'filterType',\n"
                      "         'Vstack': 'stackType', 'Istack': 'stackType',\n"
                      "         'polarization': 'polarizationType', 'curves': 'curveType',\n"
                      "         'stackStamples': 'stackSampleType'}\n"
                      "for n in sorted(types):\n"
                      "    d = g[n]; pl = d.id.get_create_plist()\n"
                      "    filters = [pl.get_filter(k)[0] for k in range(pl.get_nfilters())]\n"
                      "    t = d.id.get_type()\n"
                      "    same = h5py.h5o.get_info(t).addr == \\\n"
                      "        h5py.h5o.get_info(f['global/' + types[n]].id).addr\n"
                      "    print(n, d.shape, d.maxshape, d.chunks, filters, d.compression_opts, "
                      "t.committed(), same,\n"
                      "          len(d.attrs))\n"),
              "Istack (4,) (4,) (4,) [2, 1] 9 True True 0\n"
              "Vstack (300,) (300,) (300,) [2, 1] 9 True True 0\n"
              "curves (2500,) (2500,) (1000,) [2, 1] 9 True True 0\n"
              "filters (3,) (3,) (3,) [2, 1] 9 True True 0\n"
              "polarization (2,) (2,) (2,) [2, 1] 9 True True 0\n"
              "postFilters (1,) (1,) (1,) [2, 1] 9 True True 0\n"
              "stackStamples (5,) (5,) (5,) [2, 1] 9 True True 0\n");
}

} // namespace
