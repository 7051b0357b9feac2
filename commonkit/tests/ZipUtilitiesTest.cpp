#include "commonkit/ZipUtilities.h"

#include "testsupport/ExternalProgram.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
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
                           "', 'w') as z:\n    for n in [" + list +
                           "]:\n        z.writestr(n, n)\n");
}

// Python's zipfile writes an archive of (name, kind) entries: "file" holds
// its own name, a name ending in "/" is a folder, "link" is a Unix symbolic
// link, "encrypted" is marked encrypted and "method99" claims a compression
// method no reader knows.
void pythonZipOfKinds(const fs::path& zip,
                      const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string list;
    for (const auto& [name, kind] : entries) {
        list += "(r'" + name + "', '" + kind + "'),";
    }
    testsupport::runPython(
        "import zipfile\nentries = [" + list + "]\npath = '" + zip.string() +
        "'\nwith zipfile.ZipFile(path, 'w') as z:\n"
        "    for name, kind in entries:\n"
        "        i = zipfile.ZipInfo(name)\n"
        "        if kind == 'link':\n"
        "            i.create_system = 3\n"
        "            i.external_attr = 0o120777 << 16\n"
        "        z.writestr(i, '' if name.endswith('/') else name)\n"
        "kinds = dict(entries)\ndata = bytearray(open(path, 'rb').read())\n"
        "at = int.from_bytes(data[data.rfind(b'PK\\x05\\x06') + 16:][:4], 'little')\n"
        "while data[at:at + 4] == b'PK\\x01\\x02':\n"
        "    size = [int.from_bytes(data[at + k:at + k + 2], 'little') for k in (28, 30, 32)]\n"
        "    kind = kinds[data[at + 46:at + 46 + size[0]].decode()]\n"
        "    local = int.from_bytes(data[at + 42:at + 46], 'little')\n"
        "    if kind == 'encrypted':\n"
        "        data[at + 8] |= 1\n"
        "        data[local + 6] |= 1\n"
        "    if kind == 'method99':\n"
        "        data[at + 10] = data[local + 8] = 99\n"
        "    at += 46 + sum(size)\n"
        "open(path, 'wb').write(data)\n");
}

// Every path below the folder (links not followed) with its kind and its
// content or link target, in order.
std::vector<std::string> snapshot(const fs::path& folder) {
    std::vector<std::string> lines;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        std::string line = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink()) {
            line += " -> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            line += "/";
        } else {
            line += " = " + read(entry.path());
        }
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

class Zip : public testing::Test {
protected:
    testsupport::TemporaryDirectory m_temp;
};

} // namespace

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
    const std::string listing =
        testsupport::runPython("import zipfile\nz = zipfile.ZipFile('" + zip.string() +
                               "')\nfor n in sorted(z.namelist()):\n    print(n, z.read(n).hex() "
                               "if not n.endswith('/') else '')\n");
    EXPECT_EQ(listing,
              "Project/ \nProject/a.txt 616c706861\nProject/sub/ \nProject/sub/b.bin 000102\n");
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
    for (const std::string& bad :
         {std::string("../escaped.txt"), std::string("/tmp/absolute.txt"),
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

// A destination with a file to replace, a file and a folder in the way, and
// links out of and inside the folder; the archive's first entries fit it.
class ZipIntoPopulatedFolder : public Zip {
protected:
    fs::path prepare(const std::string& caseName) {
        const fs::path root = m_temp.path() / caseName;
        const fs::path out = root / "out";
        write(out / "top.txt", "old");
        write(out / "blocker", "a file");
        fs::create_directories(out / "taken");
        fs::create_directories(root / "elsewhere");
        fs::create_directory_symlink(root / "elsewhere", out / "outward");
        fs::create_directory_symlink(out / "taken", out / "inward");
        return root;
    }
    const std::vector<std::pair<std::string, std::string>> m_fitting = {
        {"top.txt", "file"}, {"sub/", "file"}, {"sub/inner.txt", "file"}, {"new.txt", "file"}};
};

TEST_F(ZipIntoPopulatedFolder, FittingEntriesAreExtracted) {
    const fs::path root = prepare("fitting");
    pythonZipOfKinds(root / "in.zip", m_fitting);
    CommonKit::UnZipFile(root / "in.zip", root / "out");
    EXPECT_EQ(read(root / "out" / "top.txt"), "top.txt");
    EXPECT_EQ(read(root / "out" / "sub" / "inner.txt"), "sub/inner.txt");
    EXPECT_EQ(read(root / "out" / "new.txt"), "new.txt");
}

// The last entry is refused: nothing of the earlier ones may have been written.
TEST_F(ZipIntoPopulatedFolder, RefusedLastEntryLeavesTheDestinationAsItWas) {
    struct RefusedCase {
        const char* what;
        std::string name;
        std::string kind;
    };
    const std::vector<RefusedCase> cases = {
        {"parent level", "../escaped.txt", "file"},
        {"nested parent level", "sub/../../escaped.txt", "file"},
        {"backslash parent level", "..\\escaped.txt", "file"},
        {"absolute name", "/tmp/absolute.txt", "file"},
        {"backslash absolute name", "\\escaped.txt", "file"},
        {"drive letter", "C:\\escaped.txt", "file"},
        {"drive relative", "C:escaped.txt", "file"},
        {"link entry", "evil", "link"},
        {"through a link out of the folder", "outward/x.txt", "file"},
        {"through a link inside the folder", "inward/x.txt", "file"},
        {"onto a link", "outward", "file"},
        {"file onto a folder", "taken", "file"},
        {"folder onto a file", "blocker/", "file"},
        {"through a file", "blocker/x.txt", "file"},
        {"file onto an entry's folder", "sub", "file"},
        {"through an entry's file", "new.txt/x.txt", "file"},
        {"second entry of one name", "new.txt", "file"},
        {"one name through a \".\" level", "sub/./inner.txt", "file"},
        {"encrypted", "secret.txt", "encrypted"},
        {"unknown compression", "packed.txt", "method99"},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const RefusedCase& c = cases[k];
        SCOPED_TRACE(c.what);
        const fs::path root = prepare(std::to_string(k));
        std::vector<std::pair<std::string, std::string>> entries = m_fitting;
        entries.emplace_back(c.name, c.kind);
        pythonZipOfKinds(root / "in.zip", entries);
        const std::vector<std::string> before = snapshot(root);
        EXPECT_THROW(CommonKit::UnZipFile(root / "in.zip", root / "out"), std::runtime_error);
        EXPECT_EQ(snapshot(root), before);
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
    EXPECT_THROW(CommonKit::UnZipFile(m_temp.path() / "missing.zip", m_temp.path()),
                 std::runtime_error);
    const fs::path zip = m_temp.path() / "in.zip";
    pythonZip(zip, {"a.txt"});
    EXPECT_THROW(CommonKit::UnZipFile(zip, m_temp.path() / "no-folder"), std::runtime_error);
    EXPECT_THROW(CommonKit::ZipFile(m_temp.path() / "missing", m_temp.path() / "x.zip"),
                 std::runtime_error);
    EXPECT_THROW(CommonKit::CreateEmptyZipFile(m_temp.path() / "no-folder" / "x.zip"),
                 std::runtime_error);
}
