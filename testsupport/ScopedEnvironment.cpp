/*
 * Swaps in a variable's value and puts the old one back on destruction, so objects for the same
 * name must end in reverse order.
 */
#include "testsupport/ScopedEnvironment.h"

#include <stdlib.h>
#include <time.h>

namespace testsupport {

ScopedEnvironment::ScopedEnvironment(std::string name, const std::optional<std::string>& value)
    : m_name(std::move(name)) {
    // Copied before apply, since setenv may invalidate getenv's pointer.
    if (const char* old = getenv(m_name.c_str())) {
        m_old = old;
    }
    apply(m_name, value);
}

ScopedEnvironment::~ScopedEnvironment() {
    apply(m_name, m_old);
}

void ScopedEnvironment::apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name.c_str(), value->c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
    if (name == "TZ") {
        tzset();
    }
}

}  // namespace testsupport
