#pragma once

#include <optional>
#include <string>

namespace testsupport {

// Sets (or, with nullopt, unsets) one environment variable for the lifetime
// of the object and restores the old value afterwards. Setting TZ also
// re-reads the time zone.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value);
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();

private:
    static void apply(const std::string& name, const std::optional<std::string>& value);

    std::string m_name;
    std::optional<std::string> m_old;
};

}  // namespace testsupport
