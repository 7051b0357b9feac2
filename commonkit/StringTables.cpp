#include "commonkit/StringTables.h"

#include "platform/os/UserFolders.h"

#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace StringTables {
namespace {

struct State {
    std::mutex lock;
    std::filesystem::path folder;
    // By data file, never emptied: guards on any thread may still point into
    // a table after the folder changed.
    std::map<std::filesystem::path, std::shared_ptr<const StringTable>> loaded;
    std::map<SoftwareZelvo, std::vector<std::shared_ptr<const StringTable>>> chains;
};

State& state() {
    static State instance;
    return instance;
}

bool isPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

}  // namespace

void setFolder(const std::filesystem::path& folder) {
    if (!folder.is_absolute()) {
        throw std::invalid_argument("string table folder must be absolute: " + folder.string());
    }
    const std::lock_guard<std::mutex> guard(state().lock);
    state().folder = folder;
}

std::filesystem::path folder() {
    const std::lock_guard<std::mutex> guard(state().lock);
    return state().folder.empty() ? os::executableFolder() : state().folder;
}

std::filesystem::path dataFile(const std::string& libraryName) {
    return folder() / std::filesystem::path(libraryName).replace_extension(".json");
}

std::shared_ptr<const StringTable> load(const std::string& libraryName) {
    if (!isPlainFileName(libraryName)) {
        return nullptr;
    }
    const std::filesystem::path file = dataFile(libraryName);
    const std::lock_guard<std::mutex> guard(state().lock);
    const auto cached = state().loaded.find(file);
    if (cached != state().loaded.end()) {
        return cached->second;
    }
    std::optional<StringTable> table = StringTable::readFile(file);
    auto shared = table ? std::make_shared<const StringTable>(std::move(*table)) : nullptr;
    state().loaded[file] = shared;
    return shared;
}

void addBuiltIn(SoftwareZelvo software, std::shared_ptr<const StringTable> table) {
    const std::lock_guard<std::mutex> guard(state().lock);
    state().chains[software].push_back(std::move(table));
}

const std::string* findInChain(SoftwareZelvo software, unsigned int id) {
    const std::lock_guard<std::mutex> guard(state().lock);
    for (const auto& table : state().chains[software]) {
        if (const std::string* text = table->find(id)) {
            return text;
        }
    }
    return nullptr;
}

}  // namespace StringTables
