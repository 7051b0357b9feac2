/*
 * Builds the KML text of the map by elimination: the locations of the shown project electrodes go
 * into a neutral set, each channel mark writes a placemark and takes its location out of the set,
 * and what remains is written with the neutral style. documentMapKml sets the order: project
 * electrodes, other channels, current channels, then finish. Collecting the electrodes after the
 * channels would give marked locations a neutral placemark as well.
 */
#include "viewer/map/core/kml/DocumentMapKml.h"

#include "electrodegeometry/KmlWriter.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectElectrode.h"
#include "projectstore/project/objects/ProjectIV_Channel.h"
#include "viewer/document/document/COmbrel2Doc.h"
#include "viewer/map/core/kml/ElectrodeVisibility.h"

#include <exception>
#include <initializer_list>
#include <set>

namespace {

constexpr const char* s_context = "CMapViewDockable::updateMap";

enum class MarkStyle { disabled, full };

class PaneKml {
public:
    PaneKml(bool withInfinite, bool withZero)
        : m_withInfinite(withInfinite), m_withZero(withZero) {}

    // Every shown electrode of the project starts with a neutral mark.
    void addProjectElectrodes(ProjectFile& project) {
        for (const std::uint64_t id : project.listElectrodes()) {
            // Caught inside the loop, so an electrode that cannot be read is logged and the
            // following ones are still added.
            try {
                const auto electrode = project.getProjectElectrode(id);
                if (isShownOnMap(*electrode, m_withInfinite, m_withZero)) {
                    m_neutral.insert(electrode->getLocation());
                }
            } catch (const std::exception& e) {
                Journal::error() << s_context << " : " << e.what() << std::endl;
            }
        }
    }

    void markRoles(const ProjectBareIV_Channel& channel, std::initializer_list<ElectrodeName> roles,
                   const char* folder, MarkStyle style) {
        for (const ElectrodeName role : roles) {
            mark(channel.getQuadrupole().get(role).get(), role, folder, style);
        }
    }

    // The neutral marks of the locations that no channel marked, then the text.
    std::string finish() {
        for (const GeographicPoint& location : m_neutral) {
            location.getPlacemark(m_kml.getKmlTree(), "", KmlWriter::getNeutralStyleName(), true);
        }
        return m_kml.writeKml();
    }

private:
    // A quadrupole without an electrode in that role has no mark for it.
    void mark(const Electrode* electrode, ElectrodeName role, const char* folder, MarkStyle style) {
        // The null test has to come first, because isShownOnMap is given the dereferenced
        // electrode.
        if (electrode == nullptr || !isShownOnMap(*electrode, m_withInfinite, m_withZero)) {
            return;
        }
        const std::string styleUrl = style == MarkStyle::full
                                         ? KmlWriter::getStyleName(role)
                                         : KmlWriter::getStyleDisabledName(role);
        electrode->getLocation().getPlacemark(m_kml.getNewFolder(folder), toStringElectrode(role),
                                              styleUrl, true);
        // Erasing a location that is no longer in the set does nothing, so several channels may
        // mark the same electrode.
        m_neutral.erase(electrode->getLocation());
    }

    KmlWriter m_kml{""};
    // Locations not yet marked by a channel; as a set it holds equivalent locations once, so
    // electrodes on one point share a neutral mark.
    std::set<GeographicPoint> m_neutral;
    bool m_withInfinite;
    bool m_withZero;
};

constexpr std::initializer_list<ElectrodeName> s_injection = {ElectrodeName::A, ElectrodeName::B};
constexpr std::initializer_list<ElectrodeName> s_measure = {ElectrodeName::M, ElectrodeName::N};

void markOtherChannels(PaneKml& kml, const COmbrel2Doc& document, bool abFromI) {
    for (const auto& [id, channel] : document.getVChannels()) {
        // The current channel is left out here because markCurrentChannels gives it the full
        // style.
        if (id == document.currentVChannel) {
            continue;
        }
        kml.markRoles(*channel, s_measure, "v", MarkStyle::disabled);
        if (!abFromI) {
            kml.markRoles(*channel, s_injection, "v", MarkStyle::disabled);
        }
    }
    if (!abFromI) {
        return;
    }
    for (const auto& [id, channel] : document.getIChannels()) {
        if (id != document.currentIChannel) {
            kml.markRoles(*channel, s_injection, "i", MarkStyle::disabled);
        }
    }
}

void markCurrentChannels(PaneKml& kml, const COmbrel2Doc& document, bool abFromI) {
    if (document.currentVChannel != COmbrel2Doc::none) {
        try {
            const auto channel = document.getCurrentBareVChannel();
            kml.markRoles(*channel, s_measure, "v", MarkStyle::full);
            if (!abFromI) {
                kml.markRoles(*channel, s_injection, "v", MarkStyle::full);
            }
        } catch (const std::exception& e) {
            Journal::error() << s_context << " : " << e.what() << std::endl;
        }
    }
    if (abFromI && document.currentIChannel != COmbrel2Doc::none) {
        try {
            kml.markRoles(*document.getCurrentBareIChannel(), s_injection, "i", MarkStyle::full);
        } catch (const std::exception& e) {
            Journal::error() << s_context << " : " << e.what() << std::endl;
        }
    }
}

} // namespace

std::string documentMapKml(const COmbrel2Doc& document, bool withInfinite, bool withZero) {
    PaneKml kml(withInfinite, withZero);
    // Without a project the neutral set stays empty, but the document's channels are still marked
    // and the KML is still written.
    if (document.projectFile) {
        kml.addProjectElectrodes(*document.projectFile);
    }
    const bool abFromI = document.isApplyCaCbFromI();
    // An electrode used by both another channel and the current one gets two placemarks, the
    // disabled one written first.
    markOtherChannels(kml, document, abFromI);
    markCurrentChannels(kml, document, abFromI);
    return kml.finish();
}
