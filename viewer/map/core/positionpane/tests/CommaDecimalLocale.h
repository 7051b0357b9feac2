#pragma once

#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TemporaryDirectory.h"

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

// A locale whose decimal separator is a comma (fr_FR, compiled into a
// private folder once per test program), made the C library's numeric
// locale for the object's lifetime. Without the locale compiler, available()
// is false and the locale stays as it was.
class CommaDecimalLocale {
public:
    CommaDecimalLocale() {
        if (!folder()) {
            return;
        }
        m_path.emplace("LOCPATH", folder()->path().string());
        m_available = std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") != nullptr;
    }
    ~CommaDecimalLocale() { std::setlocale(LC_NUMERIC, "C"); }
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool available() const { return m_available; }

private:
    // The folder that holds the compiled locale; null when it cannot be made.
    static const testsupport::TemporaryDirectory* folder() {
        static const testsupport::TemporaryDirectory compiled;
        static const bool made = [] {
            const std::string command = "localedef -i fr_FR -f UTF-8 '" +
                                        (compiled.path() / "fr_FR.UTF-8").string() +
                                        "' > /dev/null 2>&1";
            return std::system(command.c_str()) == 0;
        }();
        return made ? &compiled : nullptr;
    }

    std::optional<testsupport::ScopedEnvironment> m_path;
    bool m_available = false;
};
