#pragma once

#include "viewer/document/windows/timecorrection/BatchChangeDate.h"

// "Duvid change GMT": sets the zone of every checked start to the whole
// number of hours in the field, typed as digits or reached with the spin
// button.
class BatchChangeGMT : public BatchChangeDate {
    Q_OBJECT

public:
    BatchChangeGMT(std::shared_ptr<ProjectFile> project, AppLanguage language, ViewerPrompt& prompt,
                   ProgressRunner& progress, QWidget* parent = nullptr);

protected:
    BatchOutcome acceptValue(ProjectFile& project, const StartCheckTree& starts,
                             const std::string& field) override;
};
