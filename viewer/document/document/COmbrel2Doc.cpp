/*
 * Holds the life cycle of the document, the path its hints take to the views and the clearing of
 * its selection. Construction creates a private work folder and applies the setup; destruction
 * removes the folder. Hints pass through UpdateAllViews, which drops held samples when content
 * changed and holds back selection hints while a hold is open.
 */
#include "viewer/document/document/COmbrel2Doc.h"

#include "commonkit/FileUtilities.h"
#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "signalcore/filters/detectors/BTFrontDetector.h"
#include "signalcore/filters/drift/AlternatingFilter.h"
#include "signalcore/model/InjectionData.h"
#include "signalcore/model/InjectionResult.h"
#include "signalcore/processing/IV_SynchronizedInjection.h"
#include "viewer/document/ViewHints.h"
#include "viewer/document/document/DocumentContext.h"
#include "viewer/shell/core/ports/HintSink.h"
#include "viewer/shell/core/startup/ApplicationState.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// A new folder of the document's own inside the run's temporary folder,
// readable by the user only; its name is unique among the folders there.
std::filesystem::path createWorkFolder(const std::filesystem::path& tempFolder) {
    std::string pattern = (tempFolder / "document.XXXXXX").string();
    // mkdtemp writes the unique name over the six X in place, so it needs a writable buffer that
    // ends in a zero.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create the work folder in " + tempFolder.string() + " : " +
                                 std::strerror(errno));
    }
    return std::filesystem::path(name.data());
}

} // namespace

COmbrel2Doc::COmbrel2Doc(DocumentContext& context)
    : frontDetector(std::make_unique<BTFrontDetector>()),
      psExtractor(std::make_unique<AlternatingFilter>()), m_context(context) {
    workFolder = createWorkFolder(context.app.tempFolder);
    // Comes last, as it works on the processing objects created in the initialiser list.
    applySetup();
}

COmbrel2Doc::~COmbrel2Doc() {
    // A failure is only logged, since a destructor must not throw.
    if (const int status = CommonKit::deleteDirectory(workFolder, true); status != 0) {
        Journal::warning() << "COmbrel2Doc::~COmbrel2Doc : work folder " << workFolder.string()
                           << " not removed : " << std::strerror(status) << std::endl;
    }
}

void COmbrel2Doc::UpdateAllViews(std::int64_t hint) {
    if (hint == ViewHint::contentChanged) {
        // Done before the hint goes on, so views that read samples in response get fresh ones.
        m_heldChannels.clear();
    }
    if (hint == ViewHint::selectionChanged && m_selectionHintHolds > 0) {
        // A flag, not a count: three selection hints under a hold become one at the release.
        m_selectionHintHeld = true;
        return;
    }
    if (m_views != nullptr) {
        m_views->UpdateAllViews(hint);
    }
}

void COmbrel2Doc::holdSelectionHints() {
    ++m_selectionHintHolds;
}

// Each call must pair with one holdSelectionHints. With two holds open, the first release only
// lowers the count to 1; the second reaches 0 and sends the hint if one was held. The exchange
// clears the flag at the same time, so the next hold starts without a leftover hint.
void COmbrel2Doc::releaseSelectionHints() {
    if (--m_selectionHintHolds == 0 && std::exchange(m_selectionHintHeld, false)) {
        UpdateAllViews(ViewHint::selectionChanged);
    }
}

void COmbrel2Doc::reset() {
    iChannels.clear();
    vChannels.clear();
    currentIDevice = none;
    currentIStart = none;
    currentVDevice = none;
    currentVStart = none;
    currentIChannel = none;
    currentVChannel = none;
    // Called once both maps are empty, so no channel still counts as selected.
    releaseUnselectedChannels();
}
