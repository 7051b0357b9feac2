/*
 * Decides whether a path is already listed in a branch by comparing the names without extension,
 * and makes room when the newcomer takes precedence. The caller adds the path itself on a false
 * answer.
 */
#include "batch/core/inputtree/DuplicateRule.h"

#include "batch/core/inputtree/InputFileKind.h"

#include <filesystem>

namespace {

// Cuts by length and leaves the rest as spelled: "/data/v1.2/run.vmn" gives "/data/v1.2/run".
std::string withoutExtension(const std::string& path) {
    return path.substr(0, path.size() - std::filesystem::path(path).extension().string().size());
}

// Whether a file of the extension replaces a listed file of the other.
bool replaces(const std::string& extension, const std::string& listedExtension) {
    return (extension == ".irw" && listedExtension == ".iab") ||
           (extension == ".vrw" && (listedExtension == ".vmn" || listedExtension == ".jnr")) ||
           (extension == ".h5" && listedExtension == ".h5");
}

} // namespace

bool listsAlready(InputTreeItems& items, InputItemId branch, const std::string& path) {
    const InputItem* root = items.find(branch);
    if (root == nullptr) {
        return false;
    }
    const std::string base = withoutExtension(path);
    for (const InputItemId child : root->children) {
        const std::string& listed = items.find(child)->text;
        if (withoutExtension(listed) != base) {
            continue;
        }
        if (replaces(lowerCaseExtension(path), lowerCaseExtension(listed))) {
            // Deleting changes the children being looped over and ends the life of the listed
            // text, so the function must return at once.
            items.DeleteItem(items.handle(child));
            return false;
        }
        return true;
    }
    return false;
}
