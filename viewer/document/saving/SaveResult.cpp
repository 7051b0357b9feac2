#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectResults.h"
#include "signalcore/model/InjectionResult.h"
#include "viewer/document/document/COmbrel2Doc.h"

#include <cstdint>
#include <exception>
#include <set>

namespace {

// The results stored for the document's current pair.
std::set<std::uint64_t> resultsOfPair(const COmbrel2Doc& document) {
    try {
        return document.projectFile->listResultByIVChan(document.currentVChannel,
                                                        document.currentIChannel);
    } catch (const std::exception& error) {
        Journal::error() << "Error erase old result : " << error.what() << std::endl;
        return {};
    }
}

// Erases the earlier results of the pair, once the new one is stored.
void eraseResults(COmbrel2Doc& document, const std::set<std::uint64_t>& ids,
                  std::uint64_t kept) {
    try {
        for (const std::uint64_t id : ids) {
            if (id != kept) {
                document.projectFile->eraseResult(id);
            }
        }
    } catch (const std::exception& error) {
        Journal::error() << "Error erase old result : " << error.what() << std::endl;
    }
}

} // namespace

// The new result is stored before the pair's earlier ones are erased, so a
// store that fails leaves the pair with the result it had.
void COmbrel2Doc::saveResult() {
    if (!projectFile) {
        return;
    }
    if (!injectionResult) {
        Journal::warning() << "No result to save in file" << std::endl;
        return;
    }
    const std::set<std::uint64_t> earlier = resultsOfPair(*this);
    try {
        const std::shared_ptr<ProjectInjectionResult> stored =
            projectFile->addResult(injectionResult);
        if (!stored) {
            Journal::error() << "Error save result to file" << std::endl;
            return;
        }
        eraseResults(*this, earlier, stored->getId());
        // Later edits of the result act on the stored record.
        injectionResult = stored;
        currentResult = stored->getId();
        Journal::event() << "Result save in file" << std::endl;
    } catch (const std::exception& error) {
        Journal::error() << "Error save result to file : " << error.what() << std::endl;
    }
}
