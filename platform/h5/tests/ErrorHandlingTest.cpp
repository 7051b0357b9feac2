/*
 * Makes calls of the wrapper fail one at a time and checks what the caller sees. A table pairs
 * each failing call with the kind of exception, the start of its message and the name of the HDF5
 * function expected in the text. The test body builds a small sample file, runs the call, inspects
 * the exception and checks that nothing reached stderr. The relations between the exception types
 * are checked at compile time.
 */
#include "platform/h5/DataSet.h"
#include "platform/h5/Exceptions.h"
#include "platform/h5/File.h"
#include "platform/h5/Group.h"
#include "testsupport/TemporaryDirectory.h"

#include <exception>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace {

// These let a caller catch h5::Exception, or just std::exception, and still get the failures of
// each kind listed here. A type that drops out of the hierarchy stops the build.
static_assert(std::is_base_of_v<std::exception, h5::Exception>);
static_assert(std::is_base_of_v<h5::Exception, h5::FileException>);
static_assert(std::is_base_of_v<h5::Exception, h5::GroupException>);
static_assert(std::is_base_of_v<h5::Exception, h5::DataSetException>);
static_assert(std::is_base_of_v<h5::Exception, h5::AttributeException>);
static_assert(std::is_base_of_v<h5::Exception, h5::DataSpaceException>);
static_assert(std::is_base_of_v<h5::Exception, h5::DataTypeException>);
static_assert(std::is_base_of_v<h5::Exception, h5::PropertyException>);
static_assert(std::is_base_of_v<h5::Exception, h5::ObjectException>);

// A file with one group "g" holding a dataset "d" of two u64 rows.
struct SampleFile {
    // Each member uses ones declared above it, so the order has to stay: the file needs the
    // folder, the group needs the file and the dataset needs the group.
    testsupport::TemporaryDirectory folder;
    h5::File file = h5::File::create(folder.path() / "sample.h5", h5::FileCreationProperties());
    h5::Group group = file.createGroup("g");
    h5::DataSet dataSet =
        group.createDataSet("d", h5::DataType::uint64(), h5::DataSpace::fixedRows(2),
                            h5::DataSetCreationProperties(), h5::DataSetAccessProperties());
};

// The call receives a sample made for that test alone, so a case may change it without affecting
// the others. The name ends the test's name and must be unique.
struct FailingCall {
    const char* name;
    std::function<void(SampleFile&)> call;
    // The kind of exception expected, told by a catch of exactly that kind.
    std::function<bool(const h5::Exception&)> isExpectedKind;
    // The start of the message (the operation) and a piece of HDF5's stack.
    std::string operation;
    // Searched for anywhere in the message. It shows that the details from HDF5 were kept and not
    // just the wrapper's own summary.
    std::string stackPiece;
};

// Wraps the type in a function object so that cases with different exception types fit in one
// table. A cast of a pointer gives null for another kind, a bare h5::Exception included, so a
// wrong kind becomes a failed check and not a second exception.
template <class Kind> std::function<bool(const h5::Exception&)> kind() {
    return [](const h5::Exception& error) { return dynamic_cast<const Kind*>(&error) != nullptr; };
}

class FailingCallTest : public testing::TestWithParam<FailingCall> {};

TEST_P(FailingCallTest, ThrowsItsKindWithTheOperationAndTheErrorStackAndPrintsNothing) {
    SampleFile sample;
    // Capturing starts after the sample is built, so only output from the failing call counts.
    testing::internal::CaptureStderr();
    try {
        GetParam().call(sample);
        // Reached only when the call returns normally; without it a call that stopped failing
        // would pass the test.
        ADD_FAILURE() << "no exception";
    } catch (const h5::Exception& error) {
        EXPECT_TRUE(GetParam().isExpectedKind(error)) << error.what();
        const std::string text = error.what();
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the message begins with the operation.
        EXPECT_EQ(text.rfind(GetParam().operation, 0), 0u) << text;
        EXPECT_NE(text.find(GetParam().stackPiece), std::string::npos) << text;
    }
    // HDF5 prints its error stack to stderr by default, so empty output shows that this printing
    // is off for the failing call.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// The cases rest on what the sample holds. "absent" is never created, while "g" and "d" are taken
// and so make creating, linking or copying to those names fail. The dataset has a fixed size of
// two rows, so growing it to three fails. The last two cases need no file: a chunk of 0 rows, and
// 5 rows with a maximum of 2.
INSTANTIATE_TEST_SUITE_P(
    Layer, FailingCallTest,
    testing::Values(
        FailingCall{"OpenMissingFile",
                    [](SampleFile& s) {
                        h5::File::open(s.folder.path() / "absent.h5", h5::File::Access::ReadOnly);
                    },
                    kind<h5::FileException>(), "cannot open the file", "H5Fopen()"},
        FailingCall{"CreateOverExistingFile",
                    [](SampleFile& s) {
                        // The sample has already created this path, so the case also shows that
                        // creating a file does not replace an existing one.
                        h5::File::create(s.folder.path() / "sample.h5",
                                         h5::FileCreationProperties());
                    },
                    kind<h5::FileException>(), "cannot create the file", "H5Fcreate()"},
        FailingCall{"OpenMissingGroup", [](SampleFile& s) { s.file.group("absent"); },
                    kind<h5::GroupException>(), "cannot open the group \"absent\"", "H5Gopen2()"},
        FailingCall{"CreateExistingGroup", [](SampleFile& s) { s.file.createGroup("g"); },
                    kind<h5::GroupException>(), "cannot create the group \"g\"", "H5Gcreate2()"},
        FailingCall{"OpenMissingDataSet", [](SampleFile& s) { s.group.dataSet("absent"); },
                    kind<h5::DataSetException>(), "cannot open the dataset \"absent\"",
                    "H5Dopen2()"},
        FailingCall{"ResizeFixedDataSet", [](SampleFile& s) { s.dataSet.resize(3); },
                    kind<h5::DataSetException>(), "cannot resize a dataset", "H5Dset_extent()"},
        FailingCall{"OpenMissingAttribute", [](SampleFile& s) { s.dataSet.attribute("absent"); },
                    kind<h5::AttributeException>(), "cannot open the attribute \"absent\"",
                    "H5Aopen()"},
        FailingCall{"DeleteMissingAttribute",
                    [](SampleFile& s) { s.dataSet.deleteAttribute("absent"); },
                    kind<h5::AttributeException>(), "cannot delete the attribute \"absent\"",
                    "H5Adelete()"},
        FailingCall{"UnlinkMissingLink", [](SampleFile& s) { s.group.unlink("absent"); },
                    kind<h5::GroupException>(), "cannot unlink \"absent\"", "H5Ldelete()"},
        FailingCall{"LinkOverExistingName", [](SampleFile& s) { s.group.link(s.dataSet, "d"); },
                    kind<h5::GroupException>(), "cannot link an object as \"d\"",
                    "H5Lcreate_hard()"},
        FailingCall{"OpenMissingCommittedType",
                    [](SampleFile& s) { s.file.committedType("absent"); },
                    kind<h5::DataTypeException>(), "cannot open the committed type \"absent\"",
                    "H5Topen2()"},
        FailingCall{"CopyOverExistingName",
                    [](SampleFile& s) { s.group.copyObject(s.dataSet, "d"); },
                    kind<h5::ObjectException>(), "cannot copy an object to \"d\"", "H5Ocopy()"},
        FailingCall{"ChunkOfNoRows",
                    [](SampleFile&) { h5::DataSetCreationProperties().setChunkRows(0); },
                    kind<h5::PropertyException>(), "cannot set the chunk size", "H5Pset_chunk()"},
        FailingCall{"SpaceLargerThanItsMaximum", [](SampleFile&) { h5::DataSpace::rows(5, 2); },
                    kind<h5::DataSpaceException>(), "cannot create a dataspace of rows",
                    "H5Screate_simple()"}),
    [](const testing::TestParamInfo<FailingCall>& info) { return info.param.name; });

} // namespace
