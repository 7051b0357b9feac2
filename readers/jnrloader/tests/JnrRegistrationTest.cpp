/*
 * Checks that the two file registries pick the JNR classes for a path on disk: one builds recorder
 * readers, the other result files. Both tests write a small encoded file, build through the base
 * class, then check the concrete type and how it describes itself.
 */
#include "readers/jnrloader/JNR_File.h"
#include "readers/jnrloader/TMQ_File.h"
#include "testsupport/TemporaryDirectory.h"
#include "testsupport/readerfiles/jnr/JnrEncoder.h"
#include "testsupport/readerfiles/jnr/TmqEncoder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

TEST(JnrRegistration, RecorderRegistryBuildsJnrReaders) {
    const testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "line.jnr").string();
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // the reader opens the path. Binary mode prevents newline translation.
    std::ofstream(path, std::ios::binary) << jnrfiles::jnrStartBlock({});
    const std::unique_ptr<IV_File_Reader> reader(IV_File_Reader::buildFileReader(path));
    ASSERT_NE(dynamic_cast<JNR_File*>(reader.get()), nullptr);
    EXPECT_EQ(reader->getTypeName(), "JNR");
    EXPECT_EQ(reader->getTypeId(), JNR_File::s_registration_id);
    EXPECT_EQ(reader->getExtensionsList(), std::vector<std::string>{".jnr"});
    EXPECT_EQ(reader->getNStarts(), 1u);
    EXPECT_EQ(IV_File_Reader::getExtensionTypeNameList().at(".jnr"), "JNR");
}

TEST(JnrRegistration, ResultRegistryBuildsTmqFiles) {
    const testsupport::TemporaryDirectory folder;
    const std::string path = (folder.path() / "results.tmq").string();
    std::ofstream(path, std::ios::binary) << jnrfiles::encodeTmqFile({{}, {}});
    const std::unique_ptr<Result_File> file(Result_File::buildResultReader(path));
    // Also catches a null result, and stops the test before the pointer is used.
    ASSERT_NE(dynamic_cast<TMQ_File*>(file.get()), nullptr);
    EXPECT_EQ(file->getTypeName(), "TMQ");
    EXPECT_EQ(file->getTypeId(), TMQ_File::s_registration_id);
    EXPECT_EQ(file->getExtensionsList(), std::vector<std::string>{".tmq"});
    // One result for each of the two default entries encoded above.
    EXPECT_EQ(file->getResults().size(), 2u);
    EXPECT_EQ(Result_File::getExtensionTypeNameList().at(".tmq"), "TMQ");
}

} // namespace
