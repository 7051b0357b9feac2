#pragma once

#include <QValidator>

// Lets a scale be typed only as the filters grid keeps it: a key that would
// put a non-digit in the text or take it beyond FilterChainModel::s_maximumScale
// is refused.
class ScaleValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};
