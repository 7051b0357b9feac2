#pragma once

#include <string>
#include <vector>

// Duvid's command line: an optional first path (a file or folder to add),
// which must come before every recognised switch, then the switches. An
// argument that begins with "-" is a switch named by the rest of it, compared
// with letter case; every other argument is a plain argument, so absolute
// paths are always paths. A plain argument is kept by the last recognised
// switch that takes one: before any switch it is the first path, after "p"
// the project path, after "idDornel" the Dornel process id, after "idViewer"
// the id of the viewer that handed the project over; after any other
// switch it is dropped. Unrecognised switches change nothing.
class BatchCommandLineInfo {
public:
    // The switches, numbered in the order they are compared.
    enum Switch : int {
        AdvancedOptions = 0, // "e"
        ReturnToViewer = 1,  // "r"
        ProjectPath = 2,     // "p"
        OpenInDornel = 3,    // "op"
        AutoClose = 4,       // "ac"
        None = 5,            // no switch seen yet
        DornelProcess = 6,   // "idDornel"
        SearchJnr = 7,       // "searchJnr"
        DeleteH5 = 8,        // "deleteH5"
        DefaultConfig = 9,   // "defaultConfig"
        DisableResult = 10,  // "disableResult"
        ViewerProcess = 11,  // "idViewer"
    };

    // Parses the arguments that follow the program name.
    void parse(const std::vector<std::string>& arguments);
    // Takes one argument: a switch name (without its "-") or a plain one.
    void ParseParam(const std::string& parameter, bool isSwitch, bool isLast);

    // A first path with the extension ".tmq" (in any letter case) and the
    // switch searchJnr.
    bool isTmqWithJnrSearch() const;

    std::string m_firstPath;
    std::string m_projectPath;
    bool m_returnToViewer = false;
    bool m_openInDornel = false;
    bool m_advancedOptions = false;
    bool m_autoClose = false;
    // -1: none. Only a whole positive decimal number that an int holds is a
    // process id; any other value after idDornel leaves -1.
    int m_dornelProcessId = -1;
    // The viewer to hand the project back to, read as the Dornel id; -1:
    // none given.
    int m_viewerProcessId = -1;
    bool m_searchJnr = false;
    bool m_deleteH5 = false;
    bool m_defaultConfig = false;
    bool m_disableResult = false;
    int m_pendingSwitch = None;

private:
    void takeSwitch(const std::string& name);
    void takePlain(const std::string& argument);
};
