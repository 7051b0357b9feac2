#pragma once

#include "commonkit/Language.h"
#include "viewer/map/core/templates/CsvHelper.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class ProgressCallback;
class ProjectFile;

namespace Parser::Positions {

// A CSV file through which the electrode positions of a project go out to a
// spreadsheet and come back: the light template (raw positions by device
// and electrode number) or the complete one (every electrode with its id,
// then every channel with the ids of its electrodes). A template separates
// with ','; its texts are in the given language.
class Template : public CsvHelper {
public:
    explicit Template(AppLanguage language) : m_language(language) {}
    Template(const Template&) = default;
    Template& operator=(const Template&) = default;
    virtual ~Template() = default;

    // The column names of the header line.
    virtual std::vector<std::string> getHeader() const = 0;
    // Writes the template of the project. False, with the reason logged on
    // the error stream, when there is no project or the file cannot be
    // written; whatever was at the path then stays as it was.
    virtual bool writeFile(const std::shared_ptr<ProjectFile>& project,
                           const std::filesystem::path& path) = 0;
    // Reads a template file and applies it to the project, all or nothing:
    // a file that fails to read or to apply changes nothing. False when
    // nothing was applied because there is no project, the file holds
    // nothing to apply or the progress was cancelled.
    virtual bool readFile(const std::shared_ptr<ProjectFile>& project,
                          const std::filesystem::path& path, ProgressCallback& progress) = 0;
    // Whether the split first line of a file is this template's header:
    // as many fields as names, each equal to its name in any case.
    virtual bool checkHeader(const std::vector<std::string>& fields) const;

    // The header names joined by the separator.
    std::string getHeaderLine() const;

    // True for a light template file, false for a complete one. Throws
    // std::invalid_argument path + " not exist" for a missing file,
    // std::runtime_error "Failed to open " + path for one that cannot be
    // read, and std::runtime_error "Bad header format" for any other first
    // line.
    static bool isLightTemplate(const std::filesystem::path& path);

protected:
    AppLanguage language() const { return m_language; }
    // Puts the text at the path through a file written beside it, which
    // replaces the path's file only once it is whole. False, with the
    // reason logged on the error stream after `context`, when that fails.
    static bool writeText(const std::filesystem::path& path, const std::string& text,
                          const std::string& context);

private:
    AppLanguage m_language;
};

// The lines of a text file, LF or CR LF ended.
bool readLine(std::istream& stream, std::string& line);

// Whether the fields are the names, one for one, in any case.
bool matchesNames(const std::vector<std::string>& fields, const std::vector<std::string>& names);

} // namespace Parser::Positions
