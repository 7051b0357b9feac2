/*
 * Carries a batch correction from an accepted value to the saved starts and the outcome the dialog
 * shows. applyToCheckedStarts takes the checked starts from the tree and calls the dialog's
 * callback once per channel kind; the callback ends in changeStarts, which loads, edits and saves
 * start by start. Failures travel back as FailedStart records and are joined into one message.
 */
#include "viewer/document/timecorrection/BatchStartChange.h"

#include "journal/Journal.h"
#include "projectstore/project/file/ProjectFile.h"
#include "projectstore/project/objects/ProjectDeviceStatus.h"
#include "viewer/document/timecorrection/StartLabel.h"

#include <exception>
#include <map>

namespace {

// These messages have no entry in the viewer's string tables.
constexpr const char* s_failedStartsText = "These starts could not be changed";
constexpr const char* s_notWholeNumberText = "The value must be a whole number";
constexpr const char* s_outOfRangeText = "The value must lie between ";

// Each start once, by status id.
std::map<std::uint64_t, Paths> startsById(const StartsByFile& starts) {
    std::map<std::uint64_t, Paths> byId;
    for (const auto& [file, records] : starts) {
        // emplace does not overwrite, so of several records with the same status id the first one
        // is kept; it is also the one a failure is reported with.
        for (const Paths& record : records)
            byId.emplace(record.getStatusId(), record);
    }
    return byId;
}

std::string failuresMessage(AppLanguage language, const std::vector<FailedStart>& failures) {
    std::string message(s_failedStartsText);
    message += " :";
    for (const FailedStart& failure : failures) {
        // The stored index counts from 0 and startNumberLabel adds the 1, so it is passed on
        // unchanged.
        const auto index = static_cast<std::uint64_t>(failure.start.getStart());
        message += "\n" + failure.start.getName() + " " + startNumberLabel(language, index) +
                   " : " + failure.reason;
    }
    return message;
}

} // namespace

std::vector<FailedStart> changeStarts(ProjectFile& project, const StartsByFile& starts,
                                      const char* operation,
                                      const std::function<void(ProjectBareDeviceStatus&)>& change,
                                      const std::string& event) {
    std::vector<FailedStart> failures;
    for (const auto& [id, record] : startsById(starts)) {
        // The try block lies inside the loop so that one failing start does not end the batch. An
        // exception from the change skips save, and the event is written only once save has
        // returned.
        try {
            const auto status = project.getProjectBareStatus(id);
            change(*status);
            status->save();
            Journal::event() << event << ", status id : " << id << std::endl;
        } catch (const std::exception& error) {
            Journal::error() << operation << " : " << error.what() << std::endl;
            failures.push_back({record, error.what()});
        }
    }
    return failures;
}

BatchOutcome applyToCheckedStarts(const StartCheckTree& tree, AppLanguage language,
                                  const BatchApply& apply) {
    std::vector<FailedStart> failures = apply(tree.listCheckedStarts(Channel_Data_t::I));
    const std::vector<FailedStart> vFailures = apply(tree.listCheckedStarts(Channel_Data_t::V));
    failures.insert(failures.end(), vFailures.begin(), vFailures.end());
    if (failures.empty())
        return {true, "", MessageIcon::None};
    // The dialog closes even after failures, since the value itself was accepted and the other
    // starts are already saved.
    return {true, failuresMessage(language, failures), MessageIcon::Error};
}

BatchOutcome notWholeNumberOutcome() {
    return {false, s_notWholeNumberText, MessageIcon::Warning};
}

BatchOutcome outOfRangeOutcome(std::int64_t minimum, std::int64_t maximum) {
    return {false, s_outOfRangeText + std::to_string(minimum) + " and " + std::to_string(maximum),
            MessageIcon::Warning};
}
