#pragma once

#include "batch/core/UserPrompt.h"
#include "batch/core/inputtree/InputTree.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace inputtreetests {

// Records the messages; answers No and no file.
class RecordingPrompt : public UserPrompt {
public:
    bool askYesNo(const std::string& text) override {
        questions.push_back(text);
        return false;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    std::string chooseExistingFile(const FileChoice&) override { return {}; }

    std::vector<std::string> questions;
    std::vector<std::string> messages;
};

// Projects by path, read without any file; a path it does not know cannot
// be opened.
class FakeProjects {
public:
    std::map<std::string, ProjectListing> listings;
    int reads = 0;

    InputTree::ProjectReader reader() {
        return [this](const std::string& path) {
            ++reads;
            const auto found = listings.find(path);
            if (found == listings.end()) {
                throw std::runtime_error("unknown project");
            }
            return found->second;
        };
    }
};

// What the view would hear, kept as the last counts and the number of
// each event.
struct HeardEvents {
    unsigned int current = 0;
    unsigned int voltage = 0;
    int inserted = 0;
    int removed = 0;
    int stateChanges = 0;

    InputTreeEvents events() {
        return {[this](const InputItem&) { ++inserted; }, [this](InputItemId) { ++removed; },
                [this](InputItemId, StateCheckbox) { ++stateChanges; },
                [this](unsigned int c, unsigned int v) {
                    current = c;
                    voltage = v;
                }};
    }
};

// The texts of the children of an item.
inline std::vector<std::string> childTexts(const InputTreeItems& items, InputItemId parent) {
    std::vector<std::string> texts;
    const std::vector<InputItemId>& children =
        parent == s_no_item ? items.topLevel() : items.find(parent)->children;
    for (const InputItemId child : children) {
        texts.push_back(items.find(child)->text);
    }
    return texts;
}

// The item reached from the top level through the texts, one per level;
// a failed assertion and s_no_item when there is none.
inline InputItemId itemAt(const InputTreeItems& items, const std::vector<std::string>& line) {
    InputItemId current = s_no_item;
    for (const std::string& text : line) {
        const std::vector<InputItemId>& children =
            current == s_no_item ? items.topLevel() : items.find(current)->children;
        InputItemId next = s_no_item;
        for (const InputItemId child : children) {
            if (items.find(child)->text == text) {
                next = child;
                break;
            }
        }
        if (next == s_no_item) {
            ADD_FAILURE() << "no item \"" << text << "\"";
            return s_no_item;
        }
        current = next;
    }
    return current;
}

} // namespace inputtreetests
