/*
 * The model holds the origin and orientation of the global grid while they are edited, converts
 * the origin between latitude/longitude and UTM, and writes both to the project in apply. The
 * constructor loads them from the project; switching the form replaces only the model's origin,
 * and the project stays as it is until apply passes all its checks. Failed conversions and lookups
 * are caught here and written to the journal, so the caller gets a fallback, an empty optional or
 * false.
 */
#include "viewer/map/core/globalgrid/GlobalGridModel.h"

#include "commonkit/StringEntry.h"
#include "commonkit/TextUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/map/core/globalgrid/PlaceholderElectrodes.h"
#include "viewer/shell/core/ports/ViewerPrompt.h"
#include "viewer/shell/core/texts/ViewerText.h"

#include <exception>

namespace {

constexpr StringEntry s_globalGridStrings[] = {
    {221, "IDS_LAT_LONG", "Latitude longitude", ""},
    {223, "IDS_NOT_VALID_ORIENTATION", "not valid orientation", "not a valid orientation"},
    {224, "IDS_NOT_VALID_COORDINATES", "Not valid coordinates", "Not a valid coordinates"},
    {61217, "IDS_UTM", "UTM", ""},
    {61402, "IDS_MERGE_PLACEHOLDER_ELECTRODES",
     "Electrodes of one device that are at infinity, or at position 0, will be merged into "
     "one electrode. Apply the global grid?",
     ""},
};
// The texts are looked up by id, so a repeated id is stopped at compile time.
static_assert(hasUniqueIds(s_globalGridStrings));

struct BuiltInEnglishRegistration {
    BuiltInEnglishRegistration() {
        CommonKit::addBuiltInTexts(SoftwareZelvo::Ombrel2, s_globalGridStrings);
    }
};
// Exists only for its constructor, which registers the texts while the program's static objects
// are set up.
const BuiltInEnglishRegistration s_builtInEnglishRegistration;

constexpr const char* s_form_change = "CGlobalGridDialog::OnCbnSelchangeComboTypeCoordi";
constexpr const char* s_ok = "CGlobalGridDialog::OnBnClickedOk";
constexpr const char* s_use_lat_long = "CEditLatLongPage::OnBnClickedButtonUseLatLong";
constexpr const char* s_use_utm = "CEditUtmPage::OnBnClickedButtonUseUtm";

// Serves both kinds of fields through the overloads of pointOf. Fields that cannot be converted
// give the point at zero, so a change of form always has something to show.
template <class Fields> GeographicPoint convertedOrOrigin(const Fields& fields) {
    try {
        return pointOf(fields);
    } catch (const std::exception& failure) {
        Journal::error() << s_form_change << " : " << failure.what() << std::endl;
        return GeographicPoint(0.0, 0.0, 0.0, 0.0);
    }
}

} // namespace

GlobalGridModel::GlobalGridModel(std::shared_ptr<ProjectFile> project, ViewerPrompt& prompt,
                                 AppLanguage language)
    : m_project(std::move(project)), m_prompt(prompt), m_language(language) {
    // Without a project both members keep their initial values, and apply later returns false.
    if (m_project) {
        m_origin = m_project->getGlobalOrigin();
        m_orientation = m_project->getGlobalOrientation();
    }
}

std::string GlobalGridModel::formText(OriginForm form) const {
    return viewerText(m_language, form == OriginForm::Utm
                                      ? findStringEntry(s_globalGridStrings, 61217)
                                      : findStringEntry(s_globalGridStrings, 221));
}

std::string GlobalGridModel::openingOrientationText() const {
    return CommonKit::fixedText(shownOrientation(m_orientation), 2);
}

UtmFields GlobalGridModel::toUtm(const LatLongFields& fields) {
    // The origin is replaced even when the fields could not be converted, and the UTM fields
    // returned are then those of the zero point.
    m_origin = convertedOrOrigin(fields);
    return utmOf(m_origin);
}

LatLongFields GlobalGridModel::toLatLong(const UtmFields& fields) {
    m_origin = convertedOrOrigin(fields);
    return latLongOf(m_origin);
}

// The model's own origin is left alone; the caller gets the position of the start as fields, or
// nothing when reading or converting it throws.
std::optional<LatLongFields> GlobalGridModel::startLatLong(std::uint64_t startId) const {
    try {
        return latLongOf(m_project->getProjectBareStatus(startId)->getGps());
    } catch (const std::exception& failure) {
        Journal::error() << s_use_lat_long << " : " << failure.what() << std::endl;
        return std::nullopt;
    }
}

std::optional<UtmFields> GlobalGridModel::startUtm(std::uint64_t startId) const {
    try {
        return utmOf(m_project->getProjectBareStatus(startId)->getGps());
    } catch (const std::exception& failure) {
        Journal::error() << s_use_utm << " : " << failure.what() << std::endl;
        return std::nullopt;
    }
}

// Returns false in every case, so that apply can show the message and leave in one statement. The
// error text goes to the journal only, not to the user.
bool GlobalGridModel::refuseCoordinates(const std::string& error) {
    m_prompt.showMessage(viewerText(m_language, findStringEntry(s_globalGridStrings, 224)),
                         MessageIcon::None);
    Journal::error() << s_ok << " : Not valid coordinates" << (error.empty() ? "" : " : ") << error
                     << std::endl;
    return false;
}

// All checks come before the first assignment, so a refused or declined call leaves the model and
// the project unchanged. They run in a fixed order, coordinates, orientation, then the question
// about merging, and the first to fail ends the call.
bool GlobalGridModel::apply(std::optional<OriginForm> form, const LatLongFields& latLong,
                            const UtmFields& utm, const std::string& orientationText) {
    if (!m_project)
        return false;
    if (!form)
        return refuseCoordinates("");
    GeographicPoint origin;
    try {
        // Only the fields of the chosen form are read; bad text in the other form does not matter.
        origin = *form == OriginForm::Utm ? pointOf(utm) : pointOf(latLong);
    } catch (const std::exception& failure) {
        return refuseCoordinates(failure.what());
    }
    double shown = 0.0;
    if (!CommonKit::isNumber(orientationText, shown)) {
        m_prompt.showMessage(orientationText + " " +
                                 viewerText(m_language, findStringEntry(s_globalGridStrings, 223)),
                             MessageIcon::None);
        Journal::error() << s_ok << " : Not valid orientation" << std::endl;
        return false;
    }
    // The question is asked only when the project has electrodes to merge, and No is the answer
    // passed as its default.
    if (hasMergeablePlaceholders(*m_project) &&
        !m_prompt.askYesNo(viewerText(m_language, findStringEntry(s_globalGridStrings, 61402)),
                           MessageIcon::Question, PromptAnswer::No))
        return false;
    m_origin = origin;
    // The user types the orientation as it is shown, so it is converted back to the stored form,
    // the reverse of openingOrientationText.
    m_orientation = storedOrientation(shown);
    m_project->updateGlobal(m_origin, m_orientation);
    // Comes after updateGlobal, so that the new origin and orientation are already in the project
    // when the rest is updated from them.
    m_project->updateAllFromGlobal();
    return true;
}
