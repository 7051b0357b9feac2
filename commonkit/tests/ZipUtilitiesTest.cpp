#include "commonkit/ZipUtilities.h"

#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const std::string& content) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

std::string read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::stringstream content;
    content << stream.rdbuf();
    return content.str();
}

// Python's zipfile writes an archive with the given entry names, each holding
// its own name as content.
void pythonZip(const fs::path& zip, const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += "'" + name + "',";
    }
    testsupport::runPython("import zipfile\nwith zipfile.ZipFile('" + zip.string() +
                           "', 'w') as z:\n    for n in [" + list + "]:\n        z.writestr(n, n)\n");
}

class Zip : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_temp;
};

}  // namespace

TEST_F(Zip, EmptyArchiveIsTheEndRecordOnly) {
    const fs::path zip = m_temp.path() / "empty.zip";
    write(zip, "old content that must go");
    CommonKit::CreateEmptyZipFile(zip);
    std::string expected = "PK\x05\x06";
    expected.append(18, '\0');
    EXPECT_EQ(read(zip), expected);
    EXPECT_EQ(testsupport::runPython("import zipfile\nprint(len(zipfile.ZipFile('" + zip.string() +
                                     "').namelist()))\n"),
              "0\n");
}

TEST_F(Zip, FolderArchiveIsReadByPython) {
    write(m_temp.path() / "Project" / "a.txt", "alpha");
    write(m_temp.path() / "Project" / "sub" / "b.bin", std::string("\0\x01\x02", 3));
    fs::create_symlink("/etc/passwd", m_temp.path() / "Project" / "link");
    const fs::path zip = m_temp.path() / "project.zip";
    CommonKit::ZipFile(m_temp.path() / "Project", zip);
    const std::string listing = testsupport::runPython(
        "import zipfile\nz = zipfile.ZipFile('" + zip.string() +
        "')\nfor n in sorted(z.namelist()):\n    print(n, z.read(n).hex() if not n.endswith('/') else '')\n");
    EXPECT_EQ(listing, "Project/ \nProject/a.txt 616c706861\nProject/sub/ \nProject/sub/b.bin 000102\n");
}

TEST_F(Zip, SingleFileArchiveAndRoundTrip) {
    write(m_temp.path() / "in" / "data.csv", "1,2,3\n");
    const fs::path zip = m_temp.path() / "data.zip";
    CommonKit::ZipFile(m_temp.path() / "in" / "data.csv", zip);
    fs::create_directory(m_temp.path() / "out");
    CommonKit::UnZipFile(zip, m_temp.path() / "out");
    EXPECT_EQ(read(m_temp.path() / "out" / "data.csv"), "1,2,3\n");
}

TEST_F(Zip, PythonArchiveIsExtracted) {
    const fs::path zip = m_temp.path() / "in.zip";
    pythonZip(zip, {"top.txt", "folder/inner.txt", "folder/deeper/x.txt"});
    const fs::path out = m_temp.path() / "out";
    fs::create_directory(out);
    write(out / "top.txt", "replaced");
    CommonKit::UnZipFile(zip, out);
    EXPECT_EQ(read(out / "top.txt"), "top.txt");
    EXPECT_EQ(read(out / "folder" / "deeper" / "x.txt"), "folder/deeper/x.txt");
}

TEST_F(Zip, EntriesLeavingTheFolderAreRefusedBeforeAnythingIsWritten) {
    for (const std::string& bad : {std::string("../escaped.txt"), std::string("/tmp/absolute.txt"),
                                   std::string("a/../../escaped.txt"), std::string("..\\\\escaped.txt")}) {
        const fs::path zip = m_temp.path() / "bad.zip";
        pythonZip(zip, {"first.txt", bad});
        const fs::path out = m_temp.path() / "out";
        fs::create_directories(out);
        EXPECT_THROW(CommonKit::UnZipFile(zip, out), std::runtime_error) << bad;
        EXPECT_FALSE(fs::exists(out / "first.txt")) << bad;
        EXPECT_FALSE(fs::exists(m_temp.path() / "escaped.txt")) << bad;
    }
}

TEST_F(Zip, SymbolicLinkEntryIsRefused) {
    const fs::path zip = m_temp.path() / "link.zip";
    testsupport::runPython("import zipfile\nz = zipfile.ZipFile('" + zip.string() +
                           "', 'w')\ni = zipfile.ZipInfo('evil')\ni.create_system = 3\n"
                           "i.external_attr = 0o120777 << 16\nz.writestr(i, '/etc')\nz.close()\n");
    const fs::path out = m_temp.path() / "out";
    fs::create_directory(out);
    EXPECT_THROW(CommonKit::UnZipFile(zip, out), std::runtime_error);
    EXPECT_FALSE(fs::exists(fs::symlink_status(out / "evil")));
}

TEST_F(Zip, LinkAlreadyInTheDestinationIsNotFollowed) {
    const fs::path zip = m_temp.path() / "in.zip";
    pythonZip(zip, {"linked/x.txt"});
    const fs::path out = m_temp.path() / "out";
    fs::create_directories(out);
    fs::create_directories(m_temp.path() / "elsewhere");
    fs::create_directory_symlink(m_temp.path() / "elsewhere", out / "linked");
    EXPECT_THROW(CommonKit::UnZipFile(zip, out), std::runtime_error);
    EXPECT_FALSE(fs::exists(m_temp.path() / "elsewhere" / "x.txt"));
}

TEST_F(Zip, FailuresAreReported) {
    EXPECT_THROW(CommonKit::UnZipFile(m_temp.path() / "missing.zip", m_temp.path()), std::runtime_error);
    const fs::path zip = m_temp.path() / "in.zip";
    pythonZip(zip, {"a.txt"});
    EXPECT_THROW(CommonKit::UnZipFile(zip, m_temp.path() / "no-folder"), std::runtime_error);
    EXPECT_THROW(CommonKit::ZipFile(m_temp.path() / "missing", m_temp.path() / "x.zip"), std::runtime_error);
    EXPECT_THROW(CommonKit::CreateEmptyZipFile(m_temp.path() / "no-folder" / "x.zip"), std::runtime_error);
}
