#include "platform/registry/Registry.h"
#include "platform/registry/RegistryStore.h"

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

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

}  // namespace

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
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Zelvo\\Prefs", &key, &disposition), ERROR_SUCCESS);
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    RegCloseKey(key);
    for (const char* level : {"Software", "Software\\Zelvo", "software\\ZELVO\\prefs", "\\Software\\\\Zelvo\\"}) {
        ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, level, &key), ERROR_SUCCESS) << level;
        RegCloseKey(key);
    }
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Zelvo\\Prefs", &key, &disposition), ERROR_SUCCESS);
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
    ASSERT_EQ(RegSetValueExA(key, "Text", REG_SZ, reinterpret_cast<const unsigned char*>(text.data()), 4),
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
    EXPECT_EQ(RegSetValueExA(key, "big", REG_BINARY, reinterpret_cast<const unsigned char*>(big.data()),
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
                        const std::string name = std::to_string(p) + "_" + std::to_string(t) + "_" + std::to_string(v);
                        if (setDword("Software\\Shared", name, static_cast<DWORD>(v)) != ERROR_SUCCESS) {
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
                const std::string name = std::to_string(p) + "_" + std::to_string(t) + "_" + std::to_string(v);
                unsigned char bytes[4] = {};
                DWORD size = 4;
                ASSERT_EQ(RegQueryValueExA(key, name, nullptr, bytes, &size), ERROR_SUCCESS) << name;
                EXPECT_EQ(bytes[0], v);
            }
        }
    }
    RegCloseKey(key);
}
