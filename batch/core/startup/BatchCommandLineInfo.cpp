/*
 * Reads the arguments once, from left to right, as a small state machine. takeSwitch records the
 * last recognised switch in m_pendingSwitch, and takePlain uses that value to decide which field a
 * plain argument fills. Nothing is reset at the start of parse, so a second call on the same
 * object carries on from the state the first one left.
 */
#include "batch/core/startup/BatchCommandLineInfo.h"

#include "commonkit/TextUtilities.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <utility>

namespace {

// A process id: a whole positive decimal number that an int holds; else -1.
int processIdOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports success as soon as some leading digits are read, so the end check is what
    // rejects "12abc"; "2147483648" fails through the error code instead.
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && value > 0 ? value : -1;
}

} // namespace

void BatchCommandLineInfo::parse(const std::vector<std::string>& arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const bool isSwitch = !argument.empty() && argument.front() == '-';
        ParseParam(isSwitch ? argument.substr(1) : argument, isSwitch,
                   index + 1 == arguments.size());
    }
}

void BatchCommandLineInfo::ParseParam(const std::string& parameter, bool isSwitch, bool) {
    if (isSwitch) {
        takeSwitch(parameter);
    } else {
        takePlain(parameter);
    }
}

void BatchCommandLineInfo::takeSwitch(const std::string& name) {
    // The position in this table is the number kept in m_pendingSwitch, so the order must match
    // the enum Switch. A null pointer marks an entry that sets no flag.
    const std::array<std::pair<const char*, bool*>, 12> switches{{
        {"e", &m_advancedOptions},
        {"r", &m_returnToViewer},
        {"p", nullptr},
        {"op", &m_openInDornel},
        {"ac", &m_autoClose},
        {"", nullptr}, // no switch: the first path
        {"idDornel", nullptr},
        {"searchJnr", &m_searchJnr},
        {"deleteH5", &m_deleteH5},
        {"defaultConfig", &m_defaultConfig},
        {"disableResult", &m_disableResult},
        {"idViewer", nullptr},
    }};
    for (std::size_t number = 0; number < switches.size(); ++number) {
        const auto& [switchName, flag] = switches[number];
        // None's entry is skipped, so no argument can bring the state back to None once a switch
        // has been recognised.
        if (number != None && name == switchName) {
            m_pendingSwitch = static_cast<int>(number);
            if (flag != nullptr) {
                *flag = true;
            }
            return;
        }
    }
}

void BatchCommandLineInfo::takePlain(const std::string& argument) {
    switch (m_pendingSwitch) {
    case None:
        if (m_firstPath.empty()) {
            m_firstPath = argument;
        }
        break;
    case ProjectPath:
        if (m_projectPath.empty()) {
            m_projectPath = argument;
        }
        break;
    case DornelProcess:
        // Unlike the two paths, a later id replaces an earlier one, even with -1: "12" and then
        // "x" leave -1.
        m_dornelProcessId = processIdOf(argument);
        break;
    case ViewerProcess:
        m_viewerProcessId = processIdOf(argument);
        break;
    default:
        break;
    }
}

bool BatchCommandLineInfo::isTmqWithJnrSearch() const {
    return !m_firstPath.empty() && m_searchJnr &&
           CommonKit::tolower(std::filesystem::path(m_firstPath).extension().string()) == ".tmq";
}
