/*
 * Checks the HDF5 datasets that hold a start's samples, PPS flags and overload flags, down to the
 * byte at which each member lies. The first suites create tables through the project's own
 * functions, then look at the stored types, the properties, the attribute and a copy in a second
 * file. The last suite writes two starts, closes the file and has h5py and h5dump read it in
 * separate processes, so a mistake shared by the project's writer and reader would still show.
 * Shared helpers recompute the expected values from channel and row.
 */
#include "projectstore/storage/TimeSeriesFiles.h"

#include "StorageTestFiles.h"
#include "TimeSeriesTestFiles.h"
#include "platform/h5/Exceptions.h"
#include "signalcore/model/SignalCoreContainer.h"
#include "testsupport/ExternalProgram.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace timeseriestest;

// ---------------------------------------------------------------------------
// Row layouts

struct StoredMember {
    // Offset and size are bytes within the stored row, so a gap between the end of one member and
    // the offset of the next is padding.
    std::string name;
    std::size_t offset;
    h5::TypeClass typeClass;
    std::size_t size;

    // Compares all four fields, so two vectors of members are equal only with the same members in
    // the same order.
    bool operator==(const StoredMember&) const = default;
};

// GoogleTest prints a failed comparison through this operator. It has to stay in the namespace of
// StoredMember, where argument-dependent lookup finds it.
std::ostream& operator<<(std::ostream& out, const StoredMember& member) {
    return out << member.name << "@" << member.offset << " class " << int(member.typeClass)
               << " size " << member.size;
}

// One case: the channels handed to both creators and the rows expected from them. Members are
// listed in stored order and the sizes include padding: 1 byte of pps, 7 of padding and 3 doubles
// of 8 bytes make 32.
struct Layout {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<std::uint64_t> channels;
    std::vector<StoredMember> data;
    std::size_t dataSize;
    // One byte per channel with no padding between them, and no pps member in front.
    std::vector<StoredMember> overload;
    std::size_t overloadSize;
};

std::vector<StoredMember> storedMembers(const h5::DataSet& dataSet) {
    std::vector<StoredMember> members;
    for (const h5::CompoundMember& member : h5::CompoundType(dataSet.storedType()).members())
        members.push_back(
            {member.name, member.offset, member.type.typeClass(), member.type.size()});
    return members;
}

class TimeSeriesLayoutTest : public StartGroupTest<testing::TestWithParam<Layout>> {};

TEST_P(TimeSeriesLayoutTest, MembersLieAtTheirOffsetsInTheOrderGiven) {
    const Layout& layout = GetParam();
    createChannelDataTable(m_start, "data", layout.channels, 10);
    createChannelOverloadTable(m_start, "overload", layout.channels, 10);
    // Looked up again by name instead of taken from the creators' results, so the types compared
    // are those of the dataset in the file.
    const h5::DataSet data = m_start.dataSet("data");
    const h5::DataSet overload = m_start.dataSet("overload");
    EXPECT_EQ(storedMembers(data), layout.data);
    EXPECT_EQ(data.storedType().size(), layout.dataSize);
    EXPECT_EQ(storedMembers(overload), layout.overload);
    EXPECT_EQ(overload.storedType().size(), layout.overloadSize);
    // Class and size cannot tell a signed byte from an unsigned one, so the sign is checked apart.
    // The doubles are skipped, which leaves pps in the data rows and each channel in the overload
    // rows.
    for (const h5::DataSet& flags : {data, overload}) {
        for (const h5::CompoundMember& member : h5::CompoundType(flags.storedType()).members()) {
            if (member.type.typeClass() == h5::TypeClass::Integer) {
                EXPECT_FALSE(member.type.isSigned()) << member.name;
            }
        }
    }
}

// A flag is a plain one-byte integer. HDF5 enumerations and bit fields have type classes of their
// own and would fail the comparison.
constexpr h5::TypeClass s_flag = h5::TypeClass::Integer;
constexpr h5::TypeClass s_double = h5::TypeClass::Float;

// Offsets follow the position in the channel list, not the channel number: with {5, 0, 12}, chan_5
// lies at 8, chan_0 at 16 and chan_12 at 24. A creator that sorted its channels would pass the
// first case and fail the second.
INSTANTIATE_TEST_SUITE_P(
    TimeSeries, TimeSeriesLayoutTest,
    testing::Values(
        Layout{"ChannelsZeroOneTwo",
               {0, 1, 2},
               {{"pps", 0, s_flag, 1},
                {"chan_0", 8, s_double, 8},
                {"chan_1", 16, s_double, 8},
                {"chan_2", 24, s_double, 8}},
               32,
               {{"chan_0", 0, s_flag, 1}, {"chan_1", 1, s_flag, 1}, {"chan_2", 2, s_flag, 1}},
               3},
        Layout{"ChannelsFiveZeroTwelveInTheOrderGiven",
               {5, 0, 12},
               {{"pps", 0, s_flag, 1},
                {"chan_5", 8, s_double, 8},
                {"chan_0", 16, s_double, 8},
                {"chan_12", 24, s_double, 8}},
               32,
               {{"chan_5", 0, s_flag, 1}, {"chan_0", 1, s_flag, 1}, {"chan_12", 2, s_flag, 1}},
               3},
        Layout{"OneChannel",
               {7},
               {{"pps", 0, s_flag, 1}, {"chan_7", 8, s_double, 8}},
               16,
               {{"chan_7", 0, s_flag, 1}},
               1}),
    [](const testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Creation and access properties

struct Creation {
    const char* name;
    // Selects which creator and which opener the fixture calls, and whether the attribute or the
    // no-attributes hint is expected.
    bool overload;
    std::uint64_t samples;
    // The sample count capped at 1000, except that a count of 0 gives 1000. HDF5 accepts neither a
    // chunk of zero rows nor a chunk longer than a dataset of fixed length.
    std::uint64_t chunkRows;
    // Equal to the sample count when there is one, so the dataset cannot grow; unlimited for a
    // count of 0.
    std::uint64_t maximumRows;
};

class TimeSeriesCreationTest : public StartGroupTest<testing::TestWithParam<Creation>> {
protected:
    // The created dataset's handle, as the creator returns it.
    h5::DataSet create() {
        const std::vector<std::uint64_t> channels{3, 1};
        if (GetParam().overload)
            return createChannelOverloadTable(m_start, "overload", channels, GetParam().samples)
                .dataSet();
        return createChannelDataTable(m_start, "data", channels, GetParam().samples).dataSet();
    }

    // Needs create() to have run first in the same test, since it looks for the dataset by name.
    h5::DataSet open() {
        if (GetParam().overload)
            return openChannelOverloadTable(m_start, "overload").dataSet();
        return openChannelDataTable(m_start, "data").dataSet();
    }
};

TEST_P(TimeSeriesCreationTest, HasTheChunksFiltersLengthAndCacheOfATimeSeries) {
    const Creation& creation = GetParam();
    // Both handles are kept because some properties belong to a handle and not to the file, so
    // creating and opening have to be looked at separately.
    const h5::DataSet created = create();
    const h5::DataSet opened = open();
    const h5::DataSetCreationProperties properties = opened.creationProperties();
    EXPECT_EQ(properties.chunkRows(), creation.chunkRows);
    // The order counts: shuffle brings bytes of the same rank together, and deflate then
    // compresses the longer runs this gives.
    EXPECT_EQ(storagetest::filterNames(properties.filters()),
              (std::vector<std::string>{"shuffle", "deflate 9"}));
    EXPECT_EQ(opened.rows(), creation.samples);
    EXPECT_EQ(opened.maximumRows(), creation.maximumRows);
    // HDF5 keeps the hint with the handle that created the dataset only.
    EXPECT_EQ(created.creationProperties().noAttributesHint(), creation.overload);
    // With zero slots and zero bytes, HDF5 has no room to keep a chunk between calls. The cache is
    // an access property, which the file does not store, so the creator and the opener each have
    // to set it.
    EXPECT_EQ(created.accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    EXPECT_EQ(opened.accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    // The data table has the attribute from its creation on, without a call to setOrigFile; the
    // overload table has none, in keeping with its hint.
    EXPECT_EQ(opened.hasAttribute("OriginalFile"), !creation.overload);
}

constexpr std::uint64_t s_unlimited = h5::DataSpace::s_unlimited;

// 2500 rows take chunks of 1000, 1000 and a last one only half used; 300 rows take a single chunk
// of 300; 0 rows begin empty and may grow without limit.
INSTANTIATE_TEST_SUITE_P(
    TimeSeries, TimeSeriesCreationTest,
    testing::Values(Creation{"DataChunksBy1000", false, 2500, 1000, 2500},
                    Creation{"DataChunksByItsSampleCountWhenSmaller", false, 300, 300, 300},
                    Creation{"DataOfNoSampleCanGrow", false, 0, 1000, s_unlimited},
                    Creation{"OverloadChunksBy1000", true, 2500, 1000, 2500},
                    Creation{"OverloadChunksByItsSampleCountWhenSmaller", true, 300, 300, 300},
                    Creation{"OverloadOfNoSampleCanGrow", true, 0, 1000, s_unlimited}),
    [](const testing::TestParamInfo<Creation>& info) { return std::string(info.param.name); });

class TimeSeriesFilesTest : public StartGroupTest<> {};

TEST_F(TimeSeriesFilesTest, TheOriginalFileIsAnEmptyUtf8String) {
    createChannelDataTable(m_start, "data", {0}, 3);
    const h5::Attribute original = m_start.dataSet("data").attribute("OriginalFile");
    // The type is checked apart from the value, since an empty text would read back the same from
    // a fixed-length or an ASCII string.
    EXPECT_TRUE(original.type().isVariableLengthString());
    EXPECT_EQ(H5Tget_cset(original.type().id()), H5T_CSET_UTF8);
    EXPECT_EQ(original.read<std::string>(), "");
}

TEST_F(TimeSeriesFilesTest, ADataSetOfNumbersIsNoTimeSeries) {
    createChunkedDataSet(m_start, "numbers", h5::DataType::uint64(), {.rows = 3});
    EXPECT_THROW(openChannelDataTable(m_start, "numbers"), h5::DataTypeException);
    // Opening succeeds here, unlike for the data table above; the wrong row type is refused once
    // the channels are asked for.
    const ChannelOverloadTable overload = openChannelOverloadTable(m_start, "numbers");
    EXPECT_THROW(overload.getNchannel(), h5::DataTypeException);
}

TEST_F(TimeSeriesFilesTest, ACopyIntoAnotherFileKeepsTypeFiltersAttributesAndValues) {
    ChannelDataTable data = createChannelDataTable(m_start, "data", {5, 0, 12}, 1200);
    // 1200 rows fill one chunk of 1000 and part of a second, so the copy has to cross a chunk
    // boundary. The columns are listed as 0, 5, 12 while the rows hold 5, 0, 12, so they must be
    // matched by channel number.
    data.setData(ppsFlags(1200),
                 {{0, samples(0, 1200)}, {5, samples(5, 1200)}, {12, samples(12, 1200)}});
    // The accented letter takes two bytes in UTF-8, which shows whether text beyond ASCII survives
    // the copy.
    data.setOrigFile("relevé.bin");
    ChannelOverloadTable overload =
        createChannelOverloadTable(m_start, "overload", {5, 0, 12}, 1200);
    overload.setChannels({{0, flags(0, 1200)}, {5, flags(5, 1200)}, {12, flags(12, 1200)}});

    // This file gets default creation properties and not those of a project file, and its start
    // has another number, so the copies cannot lean on either.
    h5::File other = h5::File::create(m_folder.path() / "other.h5", h5::FileCreationProperties());
    h5::Group start = other.createGroup("timeseries/3");
    const ChannelDataTable dataCopy = copyChannelDataTable(data, start, "data");
    const ChannelOverloadTable overloadCopy = copyChannelOverloadTable(overload, start, "overload");

    EXPECT_TRUE(dataCopy.dataSet().storedType() == data.dataSet().storedType());
    EXPECT_TRUE(overloadCopy.dataSet().storedType() == overload.dataSet().storedType());
    EXPECT_EQ(dataCopy.dataSet().creationProperties().chunkRows(), 1000u);
    EXPECT_EQ(storagetest::filterNames(overloadCopy.dataSet().creationProperties().filters()),
              (std::vector<std::string>{"shuffle", "deflate 9"}));
    // The chunk cache does not travel with a dataset, so the copying function has to set it on the
    // handle it returns.
    EXPECT_EQ(dataCopy.dataSet().accessProperties().chunkCache(), (h5::ChunkCache{0, 0, 1.0}));
    EXPECT_EQ(dataCopy.getOrigFile(), "relevé.bin");
    // Covers each member of each row, pps included. Equality needs no tolerance, because a copy
    // must keep the exact values.
    EXPECT_EQ(storedColumns(dataCopy.dataSet()), storedColumns(data.dataSet()));
    EXPECT_EQ(storedColumns(overloadCopy.dataSet()), storedColumns(overload.dataSet()));
    std::vector<double> column;
    // Channel 12 is the third channel in the row, so this read depends on the copy's own lookup
    // from channel number to member.
    dataCopy.getChannel(12, column);
    EXPECT_EQ(column, samples(12, 1200));
}

// ---------------------------------------------------------------------------
// What outside clients see

// Two starts, written and closed: start 7 with channels 5, 0 and 12 (in
// this order) from vectors, start 8 with channels 0, 1 and 2 from a
// container.
class OutsideTimeSeriesTest : public testing::Test {
protected:
    static constexpr std::uint64_t s_long = 2500;
    static constexpr std::uint64_t s_short = 300;

    void SetUp() override {
        // The file, groups and tables are locals, so this process has let go of the file by the
        // time a test body starts another program on it.
        h5::File file = h5::File::create(m_path, projectFileCreationProperties());
        h5::Group seven = file.createGroup("timeseries/7");
        ChannelDataTable data = createChannelDataTable(seven, "data", {5, 0, 12}, s_long);
        data.setData(ppsFlags(s_long),
                     {{0, samples(0, s_long)}, {5, samples(5, s_long)}, {12, samples(12, s_long)}});
        data.setOrigFile("D:/relevés/ligne 12.bin");
        ChannelOverloadTable overload =
            createChannelOverloadTable(seven, "overload", {5, 0, 12}, s_long);
        overload.setChannels(
            {{0, flags(0, s_long)}, {5, flags(5, s_long)}, {12, flags(12, s_long)}});
        h5::Group eight = file.createGroup("timeseries/8");
        // Start 8 covers the second way to set data, from a container filled cell by cell. Its
        // overload flags do not pass through the container and are set separately below.
        SignalCoreContainer container(s_short, 3);
        for (std::uint64_t row = 0; row < s_short; ++row) {
            container.setPPS(row, ppsFlags(s_short)[row]);
            for (std::uint64_t channel = 0; channel < 3; ++channel)
                container.setData(row, channel, sample(channel, row));
        }
        createChannelDataTable(eight, "data", {0, 1, 2}, s_short).setData(container);
        createChannelOverloadTable(eight, "overload", {0, 1, 2}, s_short)
            .setChannels({{0, flags(0, s_short)}, {1, flags(1, s_short)}, {2, flags(2, s_short)}});
    }

    testsupport::TemporaryDirectory m_folder;
    // Built from m_folder and so declared after it: members are initialised in the order of their
    // declaration.
    std::string m_path = (m_folder.path() / "project.h5").string();
};

// Lines "<name> <numbers...>" by name.
std::map<std::string, std::vector<double>> namedNumbers(const std::string& text) {
    std::map<std::string, std::vector<double>> lines;
    std::istringstream input(text);
    for (std::string line; std::getline(input, line);) {
        // The name ends at the first space: "7/data/pps 0 1" gives the key 7/data/pps with the
        // numbers 0 and 1. A line without a space is parsed as having an empty text after its
        // name, and a name met twice keeps its last line.
        const std::size_t space = line.find(' ');
        lines[line.substr(0, space)] =
            testsupport::parseNumbers(space == std::string::npos ? "" : line.substr(space + 1));
    }
    return lines;
}

// true becomes 1.0 and false 0.0, to match the 1 and 0 that Python prints for a stored byte.
std::vector<double> asNumbers(const std::vector<bool>& values) {
    return {values.begin(), values.end()};
}

TEST_F(OutsideTimeSeriesTest, H5pyReadsEachColumnByMemberName) {
    // The script takes the path from standard input and prints one line per column. Python's repr
    // of a float reads back as the same double, so the comparison can be exact.
    const std::string out = testsupport::runPython("import h5py, sys\n"
                                                   "f = h5py.File(sys.stdin.read(), 'r')\n"
                                                   "for start in ['7', '8']:\n"
                                                   "    for kind in ['data', 'overload']:\n"
                                                   "        d = f['timeseries'][start][kind]\n"
                                                   "        for name in d.dtype.names:\n"
                                                   "            print(start + '/' + kind + '/' + "
                                                   "name, *[repr(v) for v in d[name].tolist()])\n",
                                                   m_path);
    const std::map<std::string, std::vector<double>> columns = namedNumbers(out);
    std::map<std::string, std::vector<double>> expected{
        {"7/data/pps", asNumbers(ppsFlags(s_long))}, {"8/data/pps", asNumbers(ppsFlags(s_short))}};
    for (const std::uint64_t channel : {5, 0, 12}) {
        const std::string name = "chan_" + std::to_string(channel);
        expected["7/data/" + name] = samples(channel, s_long);
        expected["7/overload/" + name] = asNumbers(flags(channel, s_long));
    }
    for (const std::uint64_t channel : {0, 1, 2}) {
        const std::string name = "chan_" + std::to_string(channel);
        expected["8/data/" + name] = samples(channel, s_short);
        expected["8/overload/" + name] = asNumbers(flags(channel, s_short));
    }
    // Comparing whole maps also catches a missing or an extra column: 2 of pps, and 3 channels in
    // 2 datasets for each of 2 starts, make 14.
    EXPECT_EQ(columns, expected);
}

TEST_F(OutsideTimeSeriesTest, H5pySeesTheLayoutAndTheAttributes) {
    const std::string out = testsupport::runPython(
        "import h5py, sys\n"
        "f = h5py.File(sys.stdin.read(), 'r')\n"
        "for kind in ['data', 'overload']:\n"
        "    d = f['timeseries/7'][kind]\n"
        "    print(kind, d.dtype.itemsize, d.shape, d.maxshape, d.chunks, d.shuffle,"
        " d.compression, d.compression_opts,"
        " [(n, d.dtype.fields[n][1], d.dtype.fields[n][0].str) for n in d.dtype.names])\n"
        "    print(kind, sorted(d.attrs.keys()))\n"
        "print(f['timeseries/7/data'].attrs['OriginalFile'])\n"
        "print(h5py.check_string_dtype(f['timeseries/7/"
        "data'].attrs.get_id('OriginalFile').dtype))\n"
        "print(f['timeseries/8/data'].chunks)\n",
        m_path);
    // In NumPy's notation u1 is an unsigned byte and f8 a double, here little-endian; gzip is
    // h5py's name for deflate. A maxshape equal to the shape means a fixed length, and a string
    // length of None means a variable one.
    EXPECT_EQ(out, "data 32 (2500,) (2500,) (1000,) True gzip 9 [('pps', 0, '|u1'), "
                   "('chan_5', 8, '<f8'), ('chan_0', 16, '<f8'), ('chan_12', 24, '<f8')]\n"
                   "data ['OriginalFile']\n"
                   "overload 3 (2500,) (2500,) (1000,) True gzip 9 [('chan_5', 0, '|u1'), "
                   "('chan_0', 1, '|u1'), ('chan_12', 2, '|u1')]\n"
                   "overload []\n"
                   "D:/relevés/ligne 12.bin\n"
                   "string_info(encoding='utf-8', length=None)\n"
                   "(300,)\n");
}

TEST_F(OutsideTimeSeriesTest, H5dumpShowsChunksShuffleThenDeflateAndAFixedLength) {
    struct Expected {
        const char* path;
        const char* chunks;
        // The current row count, then the maximum; equal numbers mean that the dataset cannot
        // grow.
        const char* space;
    };
    for (const Expected& dataSet :
         {Expected{"/timeseries/7/data", "CHUNKED ( 1000 )", "( 2500 ) / ( 2500 )"},
          Expected{"/timeseries/7/overload", "CHUNKED ( 1000 )", "( 2500 ) / ( 2500 )"},
          Expected{"/timeseries/8/data", "CHUNKED ( 300 )", "( 300 ) / ( 300 )"},
          Expected{"/timeseries/8/overload", "CHUNKED ( 300 )", "( 300 ) / ( 300 )"}}) {
        SCOPED_TRACE(dataSet.path);
        // The -H option leaves out the values, and -p adds the storage layout and the filters that
        // the searches below look for.
        const testsupport::ProgramOutput dump =
            testsupport::runProgram({"h5dump", "-H", "-p", "-d", dataSet.path, m_path});
        ASSERT_EQ(dump.exitCode, 0) << dump.err;
        const std::string& block = dump.out;
        EXPECT_NE(block.find(dataSet.chunks), std::string::npos) << block;
        EXPECT_NE(block.find(std::string("DATASPACE  SIMPLE { ") + dataSet.space + " }"),
                  std::string::npos)
            << block;
        const std::size_t shuffle = block.find("PREPROCESSING SHUFFLE");
        const std::size_t deflate = block.find("COMPRESSION DEFLATE { LEVEL 9 }");
        // npos is the largest size_t, so a missing deflate line would pass the comparison of
        // positions. Both finds are therefore asserted first.
        ASSERT_NE(shuffle, std::string::npos) << block;
        ASSERT_NE(deflate, std::string::npos) << block;
        EXPECT_LT(shuffle, deflate);
    }
}

} // namespace
