/*
 * Builds a fixed-size Qt dialog whose state moves between three places: the widgets, the form
 * state m_form and the edited ProcessingSetup. updateControls carries values from the setup
 * through m_form to the widgets, and applyControls carries them back, then saves the automatic
 * configuration and the preferences. The handlers for choosing, saving and deleting a named
 * configuration go through these two paths, whereas the programmable windows and the filters are
 * set on the setup directly. The widgets must be built before the handlers are connected, and the
 * name list filled before the setup is shown.
 */
#include "batch/windows/settings/Parameters.h"

#include "batch/core/UserPrompt.h"
#include "batch/windows/settings/NamedConfigurations.h"
#include "batch/windows/settings/SettingsPreferences.h"
#include "batch/windows/settings/SettingsStrings.h"
#include "journal/Journal.h"
#include "setupdialogs/widgets/dialogs/FiltersDialog.h"
#include "setupdialogs/widgets/dialogs/IPTime.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <cctype>
#include <type_traits>

namespace {

using IPWindowing = InjectionPeriodData::IPWindowing;

// The window's layout is given in dialog units of its 8-point font: a
// horizontal unit is 6/4 pixels, a vertical one 13/8.
QRect pixels(int x, int y, int width, int height) {
    // Multiplying before dividing keeps the integer arithmetic close; the remainder is dropped. A
    // button of 50 by 14 units becomes 75 by 22 pixels (14 * 13 / 8 = 22.75).
    return {x * 3 / 2, y * 13 / 8, width * 3 / 2, height * 13 / 8};
}

// Placed at the rectangle, widened to its text when the system font needs
// more room than the rectangle gives; a right-aligned label grows leftwards.
template <class Widget> Widget* placed(Widget* widget, int x, int y, int width, int height) {
    // The size hint depends on the text, so a widget must have its text before it comes here. Only
    // labels and buttons are widened; lists, line edits and group boxes keep the given rectangle.
    QRect area = pixels(x, y, width, height);
    const int needed = widget->sizeHint().width();
    if constexpr (std::is_base_of_v<QLabel, Widget> || std::is_base_of_v<QAbstractButton, Widget>) {
        if (needed > area.width()) {
            // A button has no alignment property, which reads as 0, so it grows rightwards. For a
            // right-aligned label of 86 units (129 pixels) that needs 140, the left edge moves by
            // 129 - 140 = -11 pixels and the right edge stays beside its list.
            const bool rightAligned = widget->property("alignment").toInt() & Qt::AlignRight;
            area = rightAligned ? area.adjusted(area.width() - needed, 0, 0, 0)
                                : area.adjusted(0, 0, needed - area.width(), 0);
        }
    }
    widget->setGeometry(area);
    return widget;
}

// A drop-down list is placed with the height of its closed box.
QComboBox* placedCombo(QWidget* parent, int x, int y, int width) {
    return placed(new QComboBox(parent), x, y, width, 13);
}

// A group box's title takes the top of the box: its rows start this many
// dialog units below the box's top.
constexpr int s_box_title_height = 13;

// Places a group box at the rectangle; returns the top of its first row.
int placedGroupBox(const char* title, QWidget* parent, int x, int y, int width, int height) {
    // The box is a sibling of the controls drawn in it, not their parent. Siblings stack in
    // creation order, so the box has to be created before its controls, or it would lie over them
    // and take their clicks.
    placed(new QGroupBox(title, parent), x, y, width, height);
    return y + s_box_title_height;
}

QLabel* rightAlignedLabel(const char* text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void showCombo(QComboBox* combo, const ComboState& state) {
    // Clearing and refilling moves the current index several times; blocking the signals hides
    // these passing states from listeners.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const ComboItem& item : state.items) {
        combo->addItem(QString::fromStdString(item.text));
    }
    // Set last, because a drop-down list that is not editable selects its first entry by itself
    // when it is filled from empty.
    combo->setCurrentIndex(state.selected);
}

// Only the row is read back, so state.items must still be the list that showCombo last put into
// this combo. A row outside that list is recorded as no selection.
void readCombo(const QComboBox* combo, ComboState& state) {
    const int index = combo->currentIndex();
    state.selected = index >= 0 && static_cast<std::size_t>(index) < state.items.size()
                         ? index
                         : ComboState::s_none;
}

bool lessIgnoringCase(const std::string& left, const std::string& right) {
    return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end(),
                                        [](char a, char b) {
                                            // The cast is needed because std::tolower is undefined
                                            // for negative values, which a plain char can hold for
                                            // bytes above 127. The comparison goes byte by byte.
                                            return std::tolower(static_cast<unsigned char>(a)) <
                                                   std::tolower(static_cast<unsigned char>(b));
                                        });
}

// The entry of the combo with exactly that text; -1 when none.
int exactIndex(const QComboBox* combo, const std::string& text) {
    return combo->findText(QString::fromStdString(text), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        // The separator goes before each name once there is text, so "a" and "b" give "a, b" with
        // no trailing comma.
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// A question whose Yes erases a stored configuration: Return answers No.
bool userAgreesToErase(QWidget* parent, const std::string& question) {
    return QMessageBox::question(parent, parent->windowTitle(), QString::fromStdString(question),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

// A setup passed in stays owned by the caller and, like the session, which is kept by reference,
// must outlive the dialog. m_ownSetup is declared before m_setup and therefore initialised first,
// which the call to m_ownSetup.get() relies on.
Parameters::Parameters(ProcessingSetup* setup, const BatchSession& session, QWidget* parent)
    : QDialog(parent),
      m_ownSetup(setup ? nullptr
                       : std::make_unique<ProcessingSetup>(SettingsPreferences::configName())),
      m_setup(setup ? setup : m_ownSetup.get()),
      m_session(session), m_mode{session.language, session.advancedOptions},
      m_form(initialFormState(session.language)) {
    setWindowTitle("Settings");
    setModal(false);
    buildControls();
    connectHandlers();
    // The default configuration is loaded before the name list is filled, since fillConfigCombo
    // selects the setup's current name.
    if (session.commandLine.m_defaultConfig) {
        m_setup->loadConfig(ProcessingSetup::getNameDefaultConfig());
    }
    fillConfigCombo();
    // Runs before updateControls so that the controls show the setup with these settings already
    // switched off.
    switchOffSettingsNotOfferedAndTell();
    // The path belongs to the preferences, not to the setup: updateControls leaves it alone, so
    // loading another configuration keeps what was typed here.
    m_dornelPath->setText(QString::fromStdString(SettingsPreferences::dornelPath()));
    updateControls();
}

Parameters::~Parameters() = default;

void Parameters::buildControls() {
    // 377 by 291 units give 565 by 472 pixels.
    setFixedSize(pixels(0, 0, 377, 291).size());
    buildConfigurationRow();
    buildProcessGroup();
    buildOptionsGroup();
    buildPathGroup();
    auto* ok = placed(new QPushButton("OK", this), 269, 270, 50, 14);
    ok->setDefault(true);
    auto* cancel = placed(new QPushButton("Cancel", this), 320, 270, 50, 14);
    connect(ok, &QPushButton::clicked, this, &Parameters::accept);
    connect(cancel, &QPushButton::clicked, this, &Parameters::reject);
}

void Parameters::buildConfigurationRow() {
    const int row = placedGroupBox("Traited configuration", this, 7, 7, 363, 32);
    m_config = placedCombo(this, 14, row, 110);
    m_config->setEditable(true);
    // Pressing Return in the text must not add an entry: a name joins the list through
    // insertConfigName, when the list is filled or after a save.
    m_config->setInsertPolicy(QComboBox::NoInsert);
    m_save = placed(new QPushButton("Save configuration", this), 127, row, 110, 14);
    m_delete = placed(new QPushButton("Delete configuration", this), 238, row, 125, 14);
}

void Parameters::buildProcessGroup() {
    const int top = placedGroupBox("Process", this, 7, 40, 363, 106);
    // The labels end where the lists begin and the longest one,
    // "Polarization compute", stays inside the box.
    m_frontDetectorLabel = placed(rightAlignedLabel("Front detector", this), 12, top + 2, 86, 8);
    m_frontDetector = placedCombo(this, 100, top, 123);
    placed(rightAlignedLabel("SP Extractor", this), 12, top + 17, 86, 8);
    m_spExtractor = placedCombo(this, 100, top + 15, 123);
    placed(rightAlignedLabel("Skip data", this), 12, top + 32, 86, 8);
    m_skippedData = placedCombo(this, 100, top + 30, 123);
    placed(rightAlignedLabel("Statistics", this), 12, top + 47, 86, 8);
    m_statistics = placedCombo(this, 100, top + 45, 123);
    m_polarizationLabel =
        placed(rightAlignedLabel("Polarization compute", this), 12, top + 62, 86, 8);
    m_polarization = placedCombo(this, 100, top + 60, 123);
    m_synchroOnI = placed(new QRadioButton("Synchro on I", this), 23, top + 77, 57, 10);
    m_synchroOnV = placed(new QRadioButton("Synchro on V", this), 91, top + 77, 58, 10);
    // All radio buttons have the dialog as parent, and Qt makes such siblings exclude one another.
    // The separate button groups let one synchro button and one window button be checked at the
    // same time.
    auto* synchronisation = new QButtonGroup(this);
    synchronisation->addButton(m_synchroOnI);
    synchronisation->addButton(m_synchroOnV);
    m_filters = placed(new QPushButton("Filters...", this), 162, top + 75, 61, 14);
    // Built last because this box lies inside the Process box and must stack above it.
    buildWindowsGroup();
}

void Parameters::buildWindowsGroup() {
    const int top = placedGroupBox("Chargeability windows", this, 231, 52, 134, 85);
    // The position of a title is the numeric value of its IPWindowing. getWindowButton, showForm
    // and readForm convert between the two by index, so the order must follow the enumeration.
    const std::array<const char*, InjectionPeriodData::s_windowing_count> titles = {
        "Arithmetic", "Semi logarithmic", "Logarithmic", "Cole-Cole", "Programmable windows..."};
    auto* windows = new QButtonGroup(this);
    for (std::size_t index = 0; index < m_windows.size(); ++index) {
        // Rows are 14 units apart: with the box at 52 the first row is at 65 and the fifth at 65 +
        // 4 * 14 = 121, ending at 131 within the box's bottom of 137.
        const int row = top + static_cast<int>(index) * 14;
        m_windows[index] = placed(new QRadioButton(titles[index], this), 240, row, 115, 10);
        windows->addButton(m_windows[index]);
    }
}

void Parameters::buildOptionsGroup() {
    const int top = placedGroupBox("Options", this, 7, 146, 363, 76);
    m_applyCaCbFromI =
        placed(new QCheckBox("Apply A and B positions from I", this), 16, top, 207, 10);
    m_antiSpikes = placed(new QCheckBox("Anti spikes", this), 237, top, 120, 10);
    m_manualTime = placed(new QCheckBox("Manual time", this), 16, top + 16, 86, 10);
    m_timeLabel = placed(rightAlignedLabel("Time", this), 102, top + 16, 49, 8);
    m_injectionTime = placedCombo(this, 155, top + 14, 61);
    m_injectionTypeLabel = placed(rightAlignedLabel("Injection type", this), 221, top + 15, 60, 8);
    m_injectionType = placedCombo(this, 285, top + 14, 73);
    m_risingIpCorrection =
        placed(new QCheckBox("Rising IP correction", this), 16, top + 32, 77, 10);
    m_defaultGlobalGrid = placed(new QCheckBox("If not defined use default global grid", this), 16,
                                 top + 47, 131, 10);
}

void Parameters::buildPathGroup() {
    const int top = placedGroupBox("Path", this, 7, 227, 363, 40);
    placed(new QLabel("Dornel", this), 16, top + 3, 22, 8);
    m_dornelPath = placed(new QLineEdit(this), 46, top + 1, 300, 14);
    auto* browse = new QToolButton(this);
    // The text comes before placed(), which measures it.
    browse->setText("...");
    placed(browse, 347, top + 1, 14, 14);
    connect(browse, &QToolButton::clicked, this, &Parameters::onBrowseDornel);
}

// The signals chosen here (activated, textEdited, clicked) are sent for user actions and not when
// code sets an index, a text or a check mark. Showing a configuration therefore does not call
// these handlers back and start another load.
void Parameters::connectHandlers() {
    connect(m_config, &QComboBox::activated, this, &Parameters::onConfigSelChange);
    // The line edit exists only because buildConfigurationRow made the list editable.
    connect(m_config->lineEdit(), &QLineEdit::textEdited, this, &Parameters::onConfigEditChange);
    connect(m_save, &QPushButton::clicked, this, &Parameters::onSaveConfig);
    connect(m_delete, &QPushButton::clicked, this, &Parameters::onDeleteConfig);
    connect(m_manualTime, &QCheckBox::clicked, this, &Parameters::onManualTime);
    connect(getWindowButton(IPWindowing::Programmable), &QRadioButton::clicked, this,
            &Parameters::onProgrammableWindows);
    connect(m_filters, &QPushButton::clicked, this, &Parameters::onFilters);
}

// Refills m_form from the setup, so edits in the controls that were not applied yet are lost.
// Outside the extended mode the polarization, front detector and synchro controls are hidden but
// still filled.
void Parameters::updateControls() {
    enableConfigButtons();
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_polarization, m_polarizationLabel, m_frontDetectorLabel,
                                         m_frontDetector, m_synchroOnI, m_synchroOnV}) {
        widget->setVisible(m_mode.extended);
    }
    showSetup(*m_setup, m_mode, m_form);
    selectConfigName(m_setup->getName());
    showForm();
}

void Parameters::applyControls() {
    readForm();
    applyFormState(m_form, m_mode, *m_setup);
    // Only the statistics list is shown again from the form after applying; the other controls
    // keep what the user set.
    showCombo(m_statistics, m_form.statistics);
    m_setup->autoSaveCustomConfig();
    // The name is read after autoSaveCustomConfig, so the preference holds the name that the setup
    // has once that call is done.
    SettingsPreferences::storeConfigName(m_setup->getName());
    SettingsPreferences::storeDornelPath(m_dornelPath->text().toStdString());
}

void Parameters::loadConfiguration(const std::string& name) {
    if (!ProcessingSetup::isConfigExist(name)) {
        return;
    }
    m_setup->loadConfig(name);
    SettingsPreferences::storeConfigName(m_setup->getName());
    updateControls();
}

void Parameters::accept() {
    // The controls are applied before the base class closes the dialog and announces the result,
    // so a listener to accepted() finds the setup up to date.
    applyControls();
    QDialog::accept();
}

void Parameters::fillConfigCombo() {
    // Filling an editable list and selecting in it would otherwise report changes that no user
    // made.
    const QSignalBlocker blocker(m_config);
    m_config->clear();
    for (const std::string& name : ProcessingSetup::getListConfig()) {
        insertConfigName(name);
    }
    const int current = exactIndex(m_config, m_setup->getName());
    // A setup whose name is not in the list falls back to the first entry here; selectConfigName,
    // in contrast, then leaves no entry selected.
    m_config->setCurrentIndex(current >= 0 ? current : 0);
}

// Expects the list to be sorted already and inserts after names that are equal ignoring case:
// "Beta" goes to position 2 of "Alpha", "beta". It does not look for duplicates, so a caller that
// may hold a listed name checks first.
int Parameters::insertConfigName(const std::string& name) {
    int position = 0;
    while (position < m_config->count() &&
           !lessIgnoringCase(name, m_config->itemText(position).toStdString())) {
        ++position;
    }
    m_config->insertItem(position, QString::fromStdString(name));
    return position;
}

void Parameters::selectConfigName(const std::string& name) {
    const QSignalBlocker blocker(m_config);
    m_config->setCurrentIndex(exactIndex(m_config, name));
}

// Depends on the loaded setup and not on the typed text; onConfigEditChange overrides both states
// while the user types.
void Parameters::enableConfigButtons() {
    const bool enabled = NamedConfigurations::canSaveOrDelete(*m_setup);
    m_save->setEnabled(enabled);
    m_delete->setEnabled(enabled);
}

void Parameters::showForm() {
    showCombo(m_frontDetector, m_form.frontDetector);
    showCombo(m_spExtractor, m_form.spExtractor);
    showCombo(m_skippedData, m_form.skippedData);
    showCombo(m_statistics, m_form.statistics);
    showCombo(m_polarization, m_form.polarization);
    showCombo(m_injectionTime, m_form.injectionTime);
    showCombo(m_injectionType, m_form.injectionType);
    auto* windows = m_windows.front()->group();
    // An exclusive group refuses to uncheck its checked button. Exclusivity is lifted so that a
    // form without windowing can clear them all, and restored afterwards.
    windows->setExclusive(false);
    for (std::size_t index = 0; index < m_windows.size(); ++index) {
        m_windows[index]->setChecked(m_form.ipWindowing &&
                                     static_cast<std::size_t>(*m_form.ipWindowing) == index);
    }
    windows->setExclusive(true);
    m_synchroOnI->setChecked(m_form.synchroOnI);
    m_synchroOnV->setChecked(m_form.synchroOnV);
    m_applyCaCbFromI->setChecked(m_form.applyCaCbFromI);
    m_manualTime->setChecked(m_form.manualTime);
    // Setting the check mark does not send clicked, so the dependent controls are shown or hidden
    // explicitly.
    showManualTime(m_form.manualTime);
    m_antiSpikes->setChecked(m_form.antiSpikes);
    m_risingIpCorrection->setChecked(m_form.risingIpCorrection);
    m_defaultGlobalGrid->setChecked(m_form.defaultGlobalGrid);
}

// The counterpart of showForm: a control added to one has to be added to the other, or its value
// is lost on the way.
void Parameters::readForm() {
    readCombo(m_frontDetector, m_form.frontDetector);
    readCombo(m_spExtractor, m_form.spExtractor);
    readCombo(m_skippedData, m_form.skippedData);
    readCombo(m_statistics, m_form.statistics);
    readCombo(m_polarization, m_form.polarization);
    readCombo(m_injectionTime, m_form.injectionTime);
    readCombo(m_injectionType, m_form.injectionType);
    // Cleared first so that no checked button yields no windowing rather than the previous one.
    m_form.ipWindowing.reset();
    for (std::size_t index = 0; index < m_windows.size(); ++index) {
        if (m_windows[index]->isChecked()) {
            m_form.ipWindowing = static_cast<IPWindowing>(index);
        }
    }
    m_form.synchroOnI = m_synchroOnI->isChecked();
    m_form.synchroOnV = m_synchroOnV->isChecked();
    m_form.applyCaCbFromI = m_applyCaCbFromI->isChecked();
    m_form.manualTime = m_manualTime->isChecked();
    m_form.antiSpikes = m_antiSpikes->isChecked();
    m_form.risingIpCorrection = m_risingIpCorrection->isChecked();
    m_form.defaultGlobalGrid = m_defaultGlobalGrid->isChecked();
}

void Parameters::showManualTime(bool shown) {
    for (QWidget* widget : std::initializer_list<QWidget*>{m_timeLabel, m_injectionTime,
                                                           m_injectionTypeLabel, m_injectionType}) {
        widget->setVisible(shown);
    }
}

void Parameters::switchOffSettingsNotOfferedAndTell() {
    // This changes the setup itself and returns the names of what it switched off, which go into a
    // single warning.
    const std::vector<std::string> switchedOff = switchOffSettingsNotOffered(*m_setup);
    if (!switchedOff.empty()) {
        Journal::warning() << "Duvid does not process with " << joined(switchedOff)
                           << ": switched off in the configuration " << m_setup->getName()
                           << std::endl;
    }
}

void Parameters::onConfigSelChange(int index) {
    // An index of -1 means no entry and loads nothing.
    if (index >= 0) {
        loadConfiguration(m_config->itemText(index).toStdString());
    }
}

void Parameters::onConfigEditChange(const QString& typed) {
    // A typed name is not the loaded configuration, so Delete stays off until a load or a save
    // calls enableConfigButtons again. Save is offered for a name other than the defaults.
    m_delete->setEnabled(false);
    m_save->setEnabled(!NamedConfigurations::isDefaultName(typed.toStdString()));
}

// True means that the name was refused and the user has been told why. Default, stored and new
// names all return false without a message, so callers test for default names themselves.
bool Parameters::refuseName(const std::string& name) {
    using NamedConfigurations::NameKind;
    switch (NamedConfigurations::kindOf(name)) {
    case NameKind::Empty:
        QMessageBox::critical(this, windowTitle(),
                              QString::fromStdString(text(settingsEntry(128))));
        return true;
    case NameKind::TooLong:
        QMessageBox::critical(this, windowTitle(),
                              QString::fromStdString(text(settingsEntry(366))));
        return true;
    case NameKind::NotValid:
        QMessageBox::critical(this, windowTitle(),
                              QString::fromStdString(text(settingsEntry(365))));
        return true;
    default:
        return false;
    }
}

void Parameters::onSaveConfig() {
    const std::string name = m_config->currentText().toStdString();
    if (refuseName(name) || NamedConfigurations::isDefaultName(name)) {
        return;
    }
    // Read before saving, because afterwards the name would exist in either case. It decides both
    // whether to ask and whether the list may already have the entry.
    const bool stored = ProcessingSetup::isConfigExist(name);
    if (stored && !userAgreesToErase(this, text(settingsEntry(118)))) {
        return;
    }
    // Comes after the checks and the question, so a refused name or a No leaves the setup as it
    // was.
    applyControls();
    m_setup->saveConfig(name);
    const QSignalBlocker blocker(m_config);
    // Overwriting selects the existing entry instead of adding a second one; a stored name that
    // the list lacks is inserted like a new one.
    const int index = stored && exactIndex(m_config, name) >= 0 ? exactIndex(m_config, name)
                                                                : insertConfigName(name);
    m_config->setCurrentIndex(index);
    enableConfigButtons();
    // applyControls stored the name that the setup had before saveConfig, so the preference is
    // written again.
    SettingsPreferences::storeConfigName(m_setup->getName());
}

void Parameters::onDeleteConfig() {
    const std::string name = m_config->currentText().toStdString();
    // An empty name skips refuseName and so raises no message, unlike in onSaveConfig.
    if (NamedConfigurations::isDefaultName(name) || (!name.empty() && refuseName(name)) ||
        !ProcessingSetup::isConfigExist(name)) {
        return;
    }
    if (!userAgreesToErase(this, text(settingsEntry(119)))) {
        return;
    }
    NamedConfigurations::removeStored(name);
    {
        const QSignalBlocker blocker(m_config);
        if (const int index = exactIndex(m_config, name); index >= 0) {
            m_config->removeItem(index);
        }
        m_config->setCurrentIndex(m_config->count() > 0 ? 0 : -1);
    }
    if (m_config->count() > 0) {
        // Selecting an entry by code does not send activated, so the first configuration is loaded
        // explicitly: deleting "B" from "A", "B", "C" leaves "A" selected and loaded.
        loadConfiguration(m_config->itemText(0).toStdString());
    }
}

void Parameters::onManualTime() {
    showManualTime(m_manualTime->isChecked());
}

void Parameters::onProgrammableWindows() {
    // The dialog edits this local variable through the pointer, and the setter is called only
    // after it was accepted. The change then does not wait for the OK of the settings window.
    ProcessOM::UserWindows windows = m_setup->getProcess().getUserWindowsPP();
    IPTime dialog(m_session.language, &windows, this);
    if (dialog.DoModal() == QDialog::Accepted) {
        m_setup->setUserWindowPP(windows);
    }
}

void Parameters::onFilters() {
    FiltersDialog dialog(m_session.language, m_setup->getProcess().getFilters(), this);
    if (dialog.DoModal() == QDialog::Accepted) {
        m_setup->setFilters(dialog.getDataFilter());
    }
}

void Parameters::onBrowseDornel() {
    const QString filter =
        QString::fromStdString(text(settingsEntry(132))) + " (*.exe);;" + s_all_files_filter;
    const QString chosen =
        QFileDialog::getOpenFileName(this, windowTitle(), m_dornelPath->text(), filter);
    // A cancelled file dialog returns an empty string, which keeps the current path. A chosen one
    // reaches the preferences only through applyControls.
    if (!chosen.isEmpty()) {
        m_dornelPath->setText(chosen);
    }
}

std::string Parameters::text(const StringEntry& entry) const {
    return loadSettingsText(m_session.language, entry);
}
