#pragma once

#include "commonkit/Language.h"
#include "viewer/panes/core/selector/DataSelectorModel.h"
#include "viewer/panes/windows/selector/CDialogChooseGMT.h"
#include "viewer/shell/windows/style/ViewerDockablePane.h"

#include <cstdint>
#include <memory>
#include <vector>

class COmbrel2Doc;
class ChannelSelector;
class FrameState;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class ViewerPrompt;
struct ApplicationState;

// The data selector pane of a child frame: the "I Wave" row, the "V Wave"
// rows with "+" and "-", and the result list. Its DataSelectorModel does the
// work; after each call the pane shows the model's state.
class DataSelector : public ViewerDockablePane {
public:
    // gmtChooser null: the GMT choice dialog over this pane.
    DataSelector(const QString& caption, COmbrel2Doc* document, FrameState& frame,
                 const ApplicationState& app, ViewerPrompt& prompt, CChildFrame* owner,
                 GmtChooser* gmtChooser = nullptr, QWidget* parent = nullptr);
    ~DataSelector() override;

    void setDocument(COmbrel2Doc* document);
    DataSelectorModel& model() { return m_model; }

    // What the child frame asks of the pane.
    void fillIComboBox(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                       bool notify);
    unsigned fillVComboBoxes(std::uint64_t device, std::uint64_t start, std::uint64_t channel,
                             bool notify);
    void fillResultComboBox(std::uint64_t result, bool notify);
    void checkWaveBoxes();

    // What the rows ask of it.
    void chooseItem(bool isV, unsigned row, SelectorColumn column, int index);
    void deleteCurrent(bool isV, unsigned row, SelectorColumn column);

    ChannelSelector& iRow() const { return *m_iRow; }
    ChannelSelector& vRow(unsigned row) const { return *m_vRows.at(row); }
    unsigned vRowCount() const { return static_cast<unsigned>(m_vRows.size()); }
    QCheckBox& iWave() const { return *m_iWave; }
    QCheckBox& vWave() const { return *m_vWave; }
    QPushButton& addRow() const { return *m_addRow; }
    QPushButton& removeRow() const { return *m_removeRow; }
    QComboBox& resultList() const { return *m_resultList; }

    // Places the controls in the pane's area.
    void adjustLayout();

private:
    // Runs a model call, then shows the model's state; the model's errors
    // reach the caller after the state is shown.
    template <class Call> auto update(Call&& call);
    void showModel();
    void makeControls(AppLanguage language);

    DialogGmtChooser m_dialogChooser;
    DataSelectorModel m_model;
    QWidget* m_area;
    QCheckBox* m_iWave;
    QCheckBox* m_vWave;
    QPushButton* m_addRow;
    QPushButton* m_removeRow;
    std::vector<QLabel*> m_iCaptions;
    std::vector<QLabel*> m_vCaptions;
    ChannelSelector* m_iRow;
    std::vector<ChannelSelector*> m_vRows;
    QComboBox* m_resultList;
    QPushButton* m_deleteResult;
    QLabel* m_resultCaption;
};
