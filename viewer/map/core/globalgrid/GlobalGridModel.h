#pragma once

#include "commonkit/Language.h"
#include "electrodegeometry/GeographicPoint.h"
#include "viewer/map/core/globalgrid/OriginFields.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class ProjectFile;
class ViewerPrompt;

// The two forms in which the origin of the global grid is typed.
enum class OriginForm { LatLong = 0, Utm = 1 };

// The rules of the global grid dialog: the origin and the orientation of
// the project's grid, which the dialog shows and takes as the stored
// orientation + 90 degrees, the conversion of the origin between its two
// forms, the GPS positions of the starts, and OK, which writes the grid
// and relocates every electrode. Messages go through the prompt; errors
// are logged on the error stream under the dialog's handler names.
class GlobalGridModel {
public:
    // The origin and orientation are those of the project at construction;
    // without a project they are 0 and nothing can be applied.
    GlobalGridModel(std::shared_ptr<ProjectFile> project, ViewerPrompt& prompt,
                    AppLanguage language);

    bool hasProject() const { return static_cast<bool>(m_project); }
    ProjectFile* project() const { return m_project.get(); }
    // "Latitude longitude" and "UTM" in the language.
    std::string formText(OriginForm form) const;

    const GeographicPoint& origin() const { return m_origin; }
    // The orientation edit's text at opening: the stored orientation + 90
    // with two decimals.
    std::string openingOrientationText() const;
    static double shownOrientation(double stored) { return stored + 90.0; }
    static double storedOrientation(double shown) { return shown - 90.0; }

    // A change of form: the origin becomes the point of the fields of the
    // page left, and the fields of the other page are returned. A point
    // that cannot be made is logged, and the origin becomes latitude 0,
    // longitude 0.
    UtmFields toUtm(const LatLongFields& fields);
    LatLongFields toLatLong(const UtmFields& fields);

    // The GPS position of a start for a page's "Use" button; nothing, with
    // the error logged under the page's handler, when the start cannot be
    // read.
    std::optional<LatLongFields> startLatLong(std::uint64_t startId) const;
    std::optional<UtmFields> startUtm(std::uint64_t startId) const;

    // OK: the origin from the fields of the selected form and the shown
    // orientation from its text. When both are valid, and the user agrees
    // to electrodes at infinity or at position 0 of one device being merged
    // (asked only when some would be), the grid is written with the stored
    // orientation (the text - 90, fractions kept) and every electrode is
    // relocated: true. Otherwise the user is told why and nothing is
    // written: false.
    bool apply(std::optional<OriginForm> form, const LatLongFields& latLong, const UtmFields& utm,
               const std::string& orientationText);

private:
    bool refuseCoordinates(const std::string& error);

    std::shared_ptr<ProjectFile> m_project;
    ViewerPrompt& m_prompt;
    AppLanguage m_language;
    GeographicPoint m_origin;
    double m_orientation = 0.0;
};
