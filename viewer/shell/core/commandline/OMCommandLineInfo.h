#pragma once

#include <string>
#include <vector>

// The viewer's command line: a project path, or the keys that start it with
// a new project, in the extended mode, and with a device, start, channel and
// result to select. Only an argument that starts with "-" is a key, so an
// absolute path is always a plain argument.
class OMCommandLineInfo {
public:
    // Which key the next plain argument belongs to.
    enum PendingKey : int {
        keyC = 0,
        keyCi = 1,
        keySi = 2,
        keyS = 3,
        keyI = 4,
        keyV = 5,
        keyL = 6,
        keyE = 7,
        keyN = 8,
        keyNd = 9,
        keyNone = 10,
        keyIdDornel = 11,
        keyRes = 12
    };

    // Reads every argument after the program's name, in order.
    void parse(const std::vector<std::string>& arguments);
    // One argument; `last` is true for the last one.
    void ParseParam(const std::string& argument, bool last);
    // A plain argument: the project path, or the value of the pending key.
    void parseValue(const std::string& text);

    std::string fileName; // the project path
    int pendingKey = keyNone;

    bool lFlag = false, eFlag = false;
    bool cGiven = false, ciGiven = false, sGiven = false, siGiven = false, vGiven = false,
         iGiven = false;
    bool nFlag = false, ndFlag = false;
    bool idDornelValid = false, resGiven = false;
    int c = -1, ci = -1;
    double s = 0.0, si = 0.0;
    std::string v, i;
    int idDornel = -1;
    int res = -1;
};
