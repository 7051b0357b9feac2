#pragma once

#include "viewer/panes/core/selector/SelectorList.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

class COmbrel2Doc;
class FrameState;
class GmtChooser;
class ProjectFile;
class ViewerPrompt;
struct ApplicationState;

// What the data selector pane shows and does, without its windows: the I
// row, the V rows and the result list, filled from the project of the
// document, and the reactions to the user's choices. Every choice goes
// straight into the selection of the document. The pane mirrors this state
// in its controls after each call.
//
// Ids are kept whole (64 bits) in every list. A V start that the caller asks
// for and that the "show only V match with I" filter hides makes that one
// fill show every start of the device; the stored switch stays as it is.
// The display GMT may be chosen several times within one call (one V row
// after another): the views learn of it once, when the call ends.
//
// Without a document, or one without a project file, the fillers and the
// reactions leave the document alone.
class DataSelectorModel {
public:
    static constexpr std::uint64_t none = SelectorList::none;
    static constexpr const char* caption = "DataSelector";

    DataSelectorModel(FrameState& frame, const ApplicationState& app, ViewerPrompt& prompt,
                      GmtChooser& gmtChooser);

    // The document whose selection the lists show; null for none. Not owned.
    void setDocument(COmbrel2Doc* document) { m_document = document; }
    COmbrel2Doc* document() const { return m_document; }

    // The fillers: each refills its list, selects the wanted id (none: the
    // previous selection, else the command line's, else the first item),
    // writes the choice into the document and refills the lists that depend
    // on it. keep lets a list keep its previous selection.
    void fillIComboBox(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                       bool notify);
    void fillIStartComboBox(bool keep, std::uint64_t start, std::uint64_t channel, bool notify);
    void fillIChannelComboBox(bool keep, std::uint64_t channel, bool notify);
    void fillVComboBox(unsigned row, std::uint64_t device, std::uint64_t start,
                       std::uint64_t channel, bool notify);
    // Every V row in order; the number of rows.
    unsigned fillVComboBoxes(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                             bool notify);
    void fillVStartComboBox(bool keep, unsigned row, bool notify, std::uint64_t start,
                            std::uint64_t channel);
    void fillVChannelComboBox(bool keep, unsigned row, bool notify, std::uint64_t channel);
    void fillResultComboBox(std::uint64_t result, bool notify);

    void enableIRow(bool enable, bool notify);
    void enableVRows(bool enable);
    void onVDeviceChanged(unsigned row);
    void onVStartChanged(unsigned row);
    void onVChannelChanged(bool notify);

    // The user picked the item of that index in a list of the I row (isV
    // false) or of V row `row`.
    void chooseItem(bool isV, unsigned row, SelectorColumn column, int index);
    // The delete button beside that list: after a Yes to a question that
    // names the item and tells that it cannot be undone, the document deletes
    // the device, start or channel of the current item; nothing without one.
    void deleteCurrent(bool isV, unsigned row, SelectorColumn column);

    void OnIWave(bool checked);
    void OnVWave(bool checked);
    void OnAddVRow();
    void OnRemoveVRow();
    void OnSelchangeResult(int index);
    void OnDeleteResult();
    // Ticks both check boxes, as the child frame does once the pane exists.
    void checkWaveBoxes();

    // Whether the V lists show only what overlaps the chosen I start.
    bool matchFilterApplies() const;

    const SelectorRow& iRow() const { return m_iRow; }
    const std::vector<SelectorRow>& vRows() const { return m_vRows; }
    const SelectorList& resultList() const { return m_result; }
    bool iWaveChecked() const { return m_iWaveChecked; }
    bool iWaveEnabled() const { return m_iWaveEnabled; }
    bool vWaveChecked() const { return m_vWaveChecked; }
    bool removeRowEnabled() const { return m_vRows.size() > 1; }
    // The pane's window text: empty until a filler or a reaction sets it.
    const std::string& windowText() const { return m_windowText; }

private:
    class Action;

    ProjectFile* project() const;
    SelectorRow* vRow(unsigned row);
    // Whether the command line's selection is meant for this document's
    // project (or, with orFlagN, the key n was given).
    bool commandLineApplies(bool orFlagN) const;

    void fillIStarts(ProjectFile& project, const std::set<std::uint64_t>& statusIds, bool keep,
                     std::uint64_t start, std::uint64_t channel, bool notify);
    // True when the wanted start was found.
    bool fillVStarts(ProjectFile& project, SelectorRow& row, bool keep, std::uint64_t start);
    std::string deletionQuestion(const SelectorRow& row, SelectorColumn column) const;
    // Selects the wanted start, else the first, as the document's V start
    // (none for an empty list); true when found.
    bool selectVStart(SelectorRow& row, std::uint64_t wanted);
    void clearVChannels(unsigned row, bool notify);
    void chooseDisplayGmt(ProjectFile& project, std::uint64_t vStart);
    void chooseIItem(SelectorColumn column);

    // Whether the start begins at the date of the command line: to the
    // nanosecond (exact) or to the second.
    bool startIsNamed(ProjectFile& project, std::uint64_t statusId, double serialDate, bool exact,
                      const char* zeroMessage) const;
    std::uint64_t iDevicePreselection(ProjectFile& project,
                                      const std::set<std::uint64_t>& devices) const;
    std::uint64_t iStartPreselection(ProjectFile& project, const SelectorItems& starts) const;
    std::uint64_t iChannelPreselection(ProjectFile& project) const;
    std::uint64_t vDevicePreselection(ProjectFile& project) const;
    std::uint64_t vStartPreselection(ProjectFile& project, const SelectorItems& starts,
                                     bool filtered) const;
    std::uint64_t vChannelPreselection(ProjectFile& project, const SelectorRow& row) const;
    std::uint64_t resultPreselection(ProjectFile& project) const;

    FrameState& m_frame;
    const ApplicationState& m_app;
    ViewerPrompt& m_prompt;
    GmtChooser& m_gmtChooser;
    COmbrel2Doc* m_document = nullptr;

    SelectorRow m_iRow;
    std::vector<SelectorRow> m_vRows{1};
    SelectorList m_result;
    bool m_iWaveChecked = false;
    bool m_iWaveEnabled = true;
    bool m_vWaveChecked = false;
    std::string m_windowText;

    int m_actionDepth = 0;
    bool m_displayGmtChosen = false;
};
