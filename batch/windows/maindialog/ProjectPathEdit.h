#pragma once

#include <QLineEdit>

// The box of the output project path. It takes a drop of one project or
// BINX file and shows it as a project path (see projectBoxDropText).
class ProjectPathEdit : public QLineEdit {
public:
    explicit ProjectPathEdit(QWidget* parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
