#pragma once

#include <QDialog>

class QPushButton;

// The choice that a new project offers: add files picked one by one, add
// every accepted file of a folder, or ignore. Either add button ends the
// dialog with OK and tells which one was pressed; Ignore cancels.
class AddFileDialog : public QDialog {
    Q_OBJECT

public:
    // The button of the choice fromFolder is the default one.
    explicit AddFileDialog(bool fromFolder, QWidget* parent = nullptr);

    // Whether "Add files from folder" was chosen.
    bool fromFolder() const { return m_fromFolder; }

    QPushButton* getFilesButton() const { return m_files; }
    QPushButton* getFolderButton() const { return m_folder; }
    QPushButton* getIgnoreButton() const { return m_ignore; }

private:
    void choose(bool fromFolder);

    bool m_fromFolder;
    QPushButton* m_files;
    QPushButton* m_folder;
    QPushButton* m_ignore;
};
