#include "platform/registry/Registry.h"

#include "platform/registry/RegistryStore.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

class Registry : public testing::Test {
protected:
    static HKEY create(const std::string& path) {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path, &key), ERROR_SUCCESS);
        return key;
    }
    static LSTATUS setDword(const std::string& path, const std::string& name, DWORD value) {
        HKEY key = create(path);
        unsigned char bytes[4];
        for (int k = 0; k < 4; ++k) {
            bytes[k] = static_cast<unsigned char>(value >> (8 * k));
        }
        const LSTATUS status = RegSetValueExA(key, name, REG_DWORD, bytes, 4);
        RegCloseKey(key);
        return status;
    }
    static std::string storeText() {
        std::ifstream file(RegistryStore::location());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    testsupport::TemporaryDirectory m_config;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_config.path().string()};
};

} // namespace

TEST_F(Registry, StoreLivesUnderTheConfigFolder) {
    EXPECT_EQ(RegistryStore::location(), m_config.path() / "Ombrel2Suite" / "registry.txt");
    ASSERT_EQ(setDword("Software\\A", "v", 1), ERROR_SUCCESS);
    struct stat status {};
    ASSERT_EQ(stat(RegistryStore::location().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
}

TEST_F(Registry, CreatingAKeyCreatesEveryLevel) {
    DWORD disposition = 0;
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Zelvo\\Prefs", &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    for (const char* level :
         {"Software", "Software\\Zelvo", "software\\ZELVO\\prefs", "\\Software\\\\Zelvo\\"}) {
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, level, &key), ERROR_SUCCESS) << level;
        RegCloseKey(key);
    }
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Zelvo\\Prefs", &key, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Other", &key), ERROR_FILE_NOT_FOUND);
}

TEST_F(Registry, SubKeysOpenBelowAnOpenKey) {
    HKEY parent = create("Software\\Zelvo");
    HKEY child = nullptr;
    ASSERT_EQ(RegCreateKeyExA(parent, "Child", &child), ERROR_SUCCESS);
    HKEY again = nullptr;
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Zelvo\\Child", &again), ERROR_SUCCESS);
    RegCloseKey(again);
    RegCloseKey(child);
    RegCloseKey(parent);
}

TEST_F(Registry, QueryFollowsTheSizeProtocol) {
    HKEY key = create("Software\\Q");
    const std::string text("abc\0", 4);
    ASSERT_EQ(
        RegSetValueExA(key, "Text", REG_SZ, reinterpret_cast<const unsigned char*>(text.data()), 4),
        ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    ASSERT_EQ(RegQueryValueExA(key, "text", &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_SZ);
    EXPECT_EQ(size, 4U);
    unsigned char small[3];
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExA(key, "Text", nullptr, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4U);
    unsigned char buffer[8] = {};
    size = sizeof buffer;
    ASSERT_EQ(RegQueryValueExA(key, "Text", nullptr, buffer, &size), ERROR_SUCCESS);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), size), text);
    EXPECT_EQ(RegQueryValueExA(key, "Missing", &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(Registry, CorruptedStoreIsReportedAndKept) {
    ASSERT_EQ(setDword("Software\\A", "v", 1), ERROR_SUCCESS);
    std::ofstream(RegistryStore::location()) << "garbage\n";
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\B", &key), ERROR_BADDB);
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\A", &key), ERROR_BADDB);
    EXPECT_EQ(storeText(), "garbage\n");
}

TEST_F(Registry, UnwritableStoreGivesTheWriteError) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    ASSERT_EQ(setDword("Software\\A", "v", 1), ERROR_SUCCESS);
    chmod(RegistryStore::location().parent_path().c_str(), 0500);
    HKEY key = create("Software\\A");
    const unsigned char byte = 1;
    EXPECT_EQ(RegSetValueExA(key, "w", REG_BINARY, &byte, 1), ERROR_CANTWRITE);
    RegCloseKey(key);
    chmod(RegistryStore::location().parent_path().c_str(), 0700);
}

TEST_F(Registry, OversizedValueIsRefused) {
    HKEY key = create("Software\\A");
    const std::string big((1U << 20U) + 1, 'x');
    EXPECT_EQ(RegSetValueExA(key, "big", REG_BINARY,
                             reinterpret_cast<const unsigned char*>(big.data()),
                             static_cast<DWORD>(big.size())),
              ERROR_INVALID_PARAMETER);
    RegCloseKey(key);
}

TEST_F(Registry, NullHandlesAreRefused) {
    HKEY key = nullptr;
    DWORD size = 0;
    EXPECT_EQ(RegCreateKeyExA(nullptr, "A", &key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegOpenKeyExA(nullptr, "A", &key), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValueExA(nullptr, "A", nullptr, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegSetValueExA(nullptr, "A", REG_SZ, nullptr, 0), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(HKEY_CURRENT_USER), ERROR_SUCCESS);
}

TEST_F(Registry, StatusTextsEndWithALineEnd) {
    EXPECT_EQ(RegStatusText(ERROR_SUCCESS), "The operation completed successfully.\n");
    EXPECT_EQ(RegStatusText(ERROR_FILE_NOT_FOUND), "The system cannot find the file specified.\n");
    EXPECT_EQ(RegStatusText(ERROR_BADDB), "The configuration registry database is corrupt.\n");
    EXPECT_EQ(RegStatusText(ERROR_NOT_ENOUGH_QUOTA),
              "Not enough quota is available to process this command.\n");
    EXPECT_EQ(RegStatusText(123456), "");
}

// Several processes, each with threads, write their own values at once:
// with the lock and the atomic replace, no write is lost and the store
// always parses.
TEST_F(Registry, ConcurrentWritersLoseNothing) {
    constexpr int s_processes = 4;
    constexpr int s_threads = 2;
    constexpr int s_values = 15;
    std::vector<pid_t> children;
    for (int p = 0; p < s_processes; ++p) {
        const pid_t child = fork();
        if (child == 0) {
            std::vector<std::thread> writers;
            std::atomic<bool> failed = false;
            for (int t = 0; t < s_threads; ++t) {
                writers.emplace_back([p, t, &failed] {
                    for (int v = 0; v < s_values; ++v) {
                        const std::string name =
                            std::to_string(p) + "_" + std::to_string(t) + "_" + std::to_string(v);
                        if (setDword("Software\\Shared", name, static_cast<DWORD>(v)) !=
                            ERROR_SUCCESS) {
                            failed = true;
                        }
                    }
                });
            }
            for (std::thread& writer : writers) {
                writer.join();
            }
            _exit(failed ? 1 : 0);
        }
        children.push_back(child);
    }
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    HKEY key = create("Software\\Shared");
    for (int p = 0; p < s_processes; ++p) {
        for (int t = 0; t < s_threads; ++t) {
            for (int v = 0; v < s_values; ++v) {
                const std::string name =
                    std::to_string(p) + "_" + std::to_string(t) + "_" + std::to_string(v);
                unsigned char bytes[4] = {};
                DWORD size = 4;
                ASSERT_EQ(RegQueryValueExA(key, name, nullptr, bytes, &size), ERROR_SUCCESS)
                    << name;
                EXPECT_EQ(bytes[0], v);
            }
        }
    }
    RegCloseKey(key);
}

namespace {

// The size above which the store is not read, and above which no change may
// take it.
constexpr std::size_t s_store_limit = 64U << 20U;
constexpr std::size_t s_filler_bytes = 1U << 20U;

// One value line of the text form: "value :<name> <type> <hex>\n".
std::string valueLine(const std::string& name, std::size_t bytes) {
    std::string hex;
    for (std::size_t i = 0; i < bytes; ++i) {
        hex += "ab";
    }
    return "value :" + name + " 3 " + hex + '\n';
}

// A store of exactly `size` bytes: key Software\Fill with values "f0", "f1",
// ... of 1 MiB each and one value "p" or "pp" that makes up the rest.
std::string storeOfSize(std::size_t size) {
    std::string text = "ombrel2suite-registry 1\nkey :Software\nkey :Software\\Fill\n";
    const std::size_t fullLine = valueLine("f00", s_filler_bytes).size();
    for (int i = 10; size - text.size() > fullLine + 16; ++i) {
        text += valueLine("f" + std::to_string(i), s_filler_bytes);
    }
    const std::size_t rest = size - text.size();
    const std::size_t nameLength = (rest - 11) % 2 == 1 ? 1 : 2;
    text += valueLine(std::string(nameLength, 'p'), (rest - 11 - nameLength) / 2);
    return text;
}

struct StoreLimitCase {
    const char* name;
    std::size_t addedBytes; // what the change adds to the text form
    std::ptrdiff_t overLimit;
    LSTATUS (*change)(HKEY fill);
    LSTATUS expected;
};

void PrintTo(const StoreLimitCase& c, std::ostream* out) {
    *out << c.name;
}

LSTATUS setLast(HKEY fill) {
    const std::string bytes(1000, '\xab');
    return RegSetValueExA(fill, "last", REG_BINARY,
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<DWORD>(bytes.size()));
}

LSTATUS createNewKey(HKEY) {
    HKEY key = nullptr;
    const LSTATUS status = RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\New", &key);
    if (status == ERROR_SUCCESS) {
        RegCloseKey(key);
    }
    return status;
}

// The size of a value, or 0 when it cannot be read.
DWORD valueSize(HKEY key, const std::string& name) {
    DWORD size = 0;
    return RegQueryValueExA(key, name, nullptr, nullptr, &size) == ERROR_SUCCESS ? size : 0;
}

class StoreLimit : public testing::TestWithParam<StoreLimitCase> {
protected:
    testsupport::TemporaryDirectory m_config;
    testsupport::ScopedEnvironment m_environment{"XDG_CONFIG_HOME", m_config.path().string()};
};

} // namespace

TEST_P(StoreLimit, ChangeThatWouldPassTheReadLimitIsRefused) {
    const StoreLimitCase& c = GetParam();
    const std::string before = storeOfSize(s_store_limit + c.overLimit - c.addedBytes);
    std::filesystem::create_directories(RegistryStore::location().parent_path());
    std::ofstream(RegistryStore::location(), std::ios::binary) << before;
    HKEY fill = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Fill", &fill), ERROR_SUCCESS);

    EXPECT_EQ(c.change(fill), c.expected);
    const std::uintmax_t size = std::filesystem::file_size(RegistryStore::location());
    if (c.expected == ERROR_SUCCESS) {
        EXPECT_EQ(size, s_store_limit);
    } else {
        EXPECT_EQ(size, before.size());
        std::ifstream file(RegistryStore::location(), std::ios::binary);
        EXPECT_TRUE(
            std::equal(std::istreambuf_iterator<char>(file), {}, before.begin(), before.end()))
            << "the refused change altered the store";
    }
    // Whatever the outcome, the store reads with all its values.
    EXPECT_EQ(valueSize(fill, "f10"), s_filler_bytes);
    EXPECT_EQ(valueSize(fill, "last"),
              c.expected == ERROR_SUCCESS && c.change == setLast ? 1000U : 0U);
    RegCloseKey(fill);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StoreLimit,
    testing::Values(StoreLimitCase{"ValueLandingOnTheLimit", valueLine("last", 1000).size(), 0,
                                   setLast, ERROR_SUCCESS},
                    StoreLimitCase{"ValueOneByteOver", valueLine("last", 1000).size(), 1, setLast,
                                   ERROR_NOT_ENOUGH_QUOTA},
                    StoreLimitCase{"KeyLandingOnTheLimit",
                                   std::string("key :Software\\New\n").size(), 0, createNewKey,
                                   ERROR_SUCCESS},
                    StoreLimitCase{"KeyOneByteOver", std::string("key :Software\\New\n").size(), 1,
                                   createNewKey, ERROR_NOT_ENOUGH_QUOTA}),
    [](const testing::TestParamInfo<StoreLimitCase>& info) { return info.param.name; });

TEST_F(Registry, RefusedChangeLeavesRoomForSmallerOnes) {
    std::filesystem::create_directories(RegistryStore::location().parent_path());
    std::ofstream(RegistryStore::location(), std::ios::binary)
        << storeOfSize(s_store_limit - valueLine("last", 1000).size() + 1);
    HKEY fill = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Fill", &fill), ERROR_SUCCESS);
    ASSERT_EQ(setLast(fill), ERROR_NOT_ENOUGH_QUOTA);
    const unsigned char small[4] = {1, 2, 3, 4};
    EXPECT_EQ(RegSetValueExA(fill, "small", REG_BINARY, small, 4), ERROR_SUCCESS);
    EXPECT_EQ(valueSize(fill, "small"), 4U);
    RegCloseKey(fill);
}

// Every call on a store that is a FIFO would wait for a writer that never
// comes: each must answer at once that the store is bad. A call that does
// wait is released by opening the FIFO for writing, so that the test ends.
TEST_F(Registry, StoreThatIsAFifoIsBadAndNoCallWaits) {
    HKEY key = create("Software\\A");
    std::filesystem::remove(RegistryStore::location());
    ASSERT_EQ(mkfifo(RegistryStore::location().c_str(), 0600), 0);
    auto calls = std::async(std::launch::async, [key] {
        HKEY other = nullptr;
        DWORD size = 0;
        const unsigned char byte = 1;
        return std::vector<LSTATUS>{RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\B", &other),
                                    RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\A", &other),
                                    RegQueryValueExA(key, "v", nullptr, nullptr, &size),
                                    RegSetValueExA(key, "v", REG_BINARY, &byte, 1)};
    });
    if (calls.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "a call waited on the FIFO";
        while (calls.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
            const int writer = open(RegistryStore::location().c_str(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0) {
                close(writer);
            }
        }
    }
    EXPECT_EQ(calls.get(), std::vector<LSTATUS>(4, ERROR_BADDB));
    EXPECT_TRUE(std::filesystem::is_fifo(RegistryStore::location()));
    RegCloseKey(key);
}
