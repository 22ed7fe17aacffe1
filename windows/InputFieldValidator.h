#pragma once

#include <QRegularExpression>
#include <QString>
#include <QValidator>

class QLineEdit;

// Judges every change to one of the calculator's input fields, however it
// comes (typed, pasted, dropped, composed), as a whole: the field's text after
// the change must match the pattern, else the field keeps its text and Qt
// reports the change as rejected (QLineEdit::inputRejected). So a value that
// does not fit is never cut into another number. Blanks around an inserted
// text, and one line break after it (as a spreadsheet cell is copied), are
// trimmed before it is judged, and a leading "0" before the point is dropped
// where it alone stands in the way.
class InputFieldValidator : public QValidator {
    Q_OBJECT

public:
    // The pattern must match whole texts and never a blank or a line break.
    InputFieldValidator(QLineEdit* field, const QString& pattern);

    State validate(QString& input, int& pos) const override;

    // The value inside a pasted or dropped text.
    static QString trimmedValue(const QString& inserted);

private:
    // The field as it stands before the next change: its accepted text, and
    // where the change goes, replacing the selection or inserting at the cursor.
    void noteText();
    void notePosition();

    QLineEdit* m_field;
    QRegularExpression m_pattern;
    QString m_text;
    qsizetype m_changeStart = 0;
    qsizetype m_changeReplaces = 0;
};
