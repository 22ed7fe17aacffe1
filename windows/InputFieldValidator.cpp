#include "windows/InputFieldValidator.h"

#include <QLineEdit>

#include <algorithm>

InputFieldValidator::InputFieldValidator(QLineEdit* field, const QString& pattern)
    : QValidator(field)
    , m_field(field)
    , m_pattern(QRegularExpression::anchoredPattern(pattern)) {
    // The validator sees only the text after a change; these keep the field's
    // state before it, so the inserted part can be told from the rest.
    connect(field, &QLineEdit::textChanged, this, &InputFieldValidator::noteText);
    connect(field, &QLineEdit::cursorPositionChanged, this, &InputFieldValidator::notePosition);
    connect(field, &QLineEdit::selectionChanged, this, &InputFieldValidator::notePosition);
    noteText();
}

void InputFieldValidator::noteText() {
    m_text = m_field->text();
    notePosition();
}

void InputFieldValidator::notePosition() {
    // A composed text moves the cursor before it is judged; that is not yet
    // the field's state.
    if (m_field->text() != m_text) {
        return;
    }
    if (m_field->hasSelectedText()) {
        m_changeStart = m_field->selectionStart();
        m_changeReplaces = m_field->selectionLength();
    } else {
        m_changeStart = m_field->cursorPosition();
        m_changeReplaces = 0;
    }
}

QString InputFieldValidator::trimmedValue(const QString& inserted) {
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t' || c == QChar::Nbsp; };
    const auto trimBlanks = [&](QString& text) {
        while (!text.isEmpty() && isBlank(text.front())) {
            text.remove(0, 1);
        }
        while (!text.isEmpty() && isBlank(text.back())) {
            text.chop(1);
        }
    };
    QString value = inserted;
    trimBlanks(value);
    if (value.endsWith(QLatin1String("\r\n"))) {
        value.chop(2);
    } else if (value.endsWith(u'\n') || value.endsWith(u'\r')) {
        value.chop(1);
    }
    trimBlanks(value);
    return value;
}

QValidator::State InputFieldValidator::validate(QString& input, int& pos) const {
    // The change replaced m_text's [start, start + replaces) by input's
    // [start, start + inserted); everything else must be as it was.
    const qsizetype start = m_changeStart;
    const qsizetype tail = m_text.size() - start - m_changeReplaces;
    const qsizetype inserted = input.size() - start - tail;
    if (tail >= 0 && inserted > 0 && input.startsWith(QStringView(m_text).left(start)) &&
        input.endsWith(QStringView(m_text).right(tail))) {
        const QString text = input.mid(start, inserted);
        const QString value = trimmedValue(text);
        if (value.isEmpty()) {
            return Invalid; // blanks and line breaks alone
        }
        if (value.size() != text.size()) {
            input = m_text.left(start) + value + m_text.right(tail);
            pos = static_cast<int>(start + value.size());
        }
    }
    if (m_pattern.match(input).hasMatch()) {
        return Acceptable;
    }
    // A "0" before the point says nothing (".015" is "0.015"). Where it alone
    // keeps a key or a paste out, it goes, and the key or paste is taken.
    if (input.startsWith(QLatin1String("0.")) && input.count(QLatin1Char('.')) == 1 &&
        m_pattern.match(input.mid(1)).hasMatch()) {
        input.remove(0, 1);
        pos = std::max(0, pos - 1);
        return Acceptable;
    }
    return Invalid;
}
