#include "viewer/shell/core/commandline/OMCommandLineInfo.h"

#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "viewer/shell/core/commandline/NumberReading.h"

#include <array>
#include <exception>
#include <string_view>

namespace {

struct KeyEntry {
    std::string_view name;
    OMCommandLineInfo::PendingKey key;
};

constexpr std::array<KeyEntry, 12> s_keys{{{"l", OMCommandLineInfo::keyL},
                                           {"e", OMCommandLineInfo::keyE},
                                           {"c", OMCommandLineInfo::keyC},
                                           {"ci", OMCommandLineInfo::keyCi},
                                           {"si", OMCommandLineInfo::keySi},
                                           {"s", OMCommandLineInfo::keyS},
                                           {"i", OMCommandLineInfo::keyI},
                                           {"v", OMCommandLineInfo::keyV},
                                           {"n", OMCommandLineInfo::keyN},
                                           {"nd", OMCommandLineInfo::keyNd},
                                           {"idDornel", OMCommandLineInfo::keyIdDornel},
                                           {"res", OMCommandLineInfo::keyRes}}};

std::string_view keyName(int key) {
    for (const KeyEntry& entry : s_keys) {
        if (entry.key == key)
            return entry.name;
    }
    return {};
}

// Reads an integer value once: later values of the key are dropped after one
// was accepted; -1 is stored but not accepted.
void readIntegerOnce(const std::string& text, int& value, bool& given) {
    if (given)
        return;
    value = readIntegerAsStoi(text);
    given = value != -1;
}

// The same for a real value; 0 is stored but not accepted.
void readRealOnce(const std::string& text, double& value, bool& given) {
    if (given)
        return;
    value = readRealAsStod(text);
    given = value != 0.0;
}

void readTextOnce(const std::string& text, std::string& value, bool& given) {
    if (given)
        return;
    value = text;
    given = !value.empty();
}

} // namespace

void OMCommandLineInfo::parse(const std::vector<std::string>& arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index)
        ParseParam(arguments[index], index + 1 == arguments.size());
}

// The shell command (open the file, a new project or nothing) is decided at
// start-up from the file name and the n flag, so the last argument needs no
// handling of its own.
void OMCommandLineInfo::ParseParam(const std::string& argument, bool /*last*/) {
    if (!argument.starts_with('-')) {
        parseValue(argument);
        return;
    }
    const std::string_view key = std::string_view(argument).substr(1);
    for (const KeyEntry& entry : s_keys) {
        if (entry.name != key)
            continue;
        pendingKey = entry.key;
        lFlag = lFlag || entry.key == keyL || entry.key == keyE;
        eFlag = eFlag || entry.key == keyE;
        nFlag = nFlag || entry.key == keyN;
        ndFlag = ndFlag || entry.key == keyNd;
        return;
    }
}

void OMCommandLineInfo::parseValue(const std::string& text) {
    if (fileName.empty() && pendingKey == keyNone) {
        fileName = text;
        return;
    }
    try {
        switch (pendingKey) {
        case keyC:
            readIntegerOnce(text, c, cGiven);
            break;
        case keyCi:
            readIntegerOnce(text, ci, ciGiven);
            break;
        case keyRes:
            readIntegerOnce(text, res, resGiven);
            break;
        case keyS:
            readRealOnce(text, s, sGiven);
            break;
        case keySi:
            readRealOnce(text, si, siGiven);
            break;
        case keyV:
            readTextOnce(text, v, vGiven);
            break;
        case keyI:
            readTextOnce(text, i, iGiven);
            break;
        case keyIdDornel:
            if (int value = -1; !idDornelValid && CommonKit::isNumber(text, value) && value != -1) {
                idDornel = value;
                idDornelValid = true;
            }
            break;
        default: // the flags take no value, and a second plain argument is dropped
            break;
        }
    } catch (const std::exception& error) {
        Journal::error() << text << " invalid argument for " << keyName(pendingKey) << " : "
                         << error.what() << std::endl;
    }
    pendingKey = keyNone;
}
