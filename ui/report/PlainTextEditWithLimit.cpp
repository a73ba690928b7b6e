#include "ui/report/PlainTextEditWithLimit.h"

#include <QTextCursor>

PlainTextEditWithLimit::PlainTextEditWithLimit(QWidget *parent) : QPlainTextEdit(parent)
{
    connect(this, &QPlainTextEdit::textChanged, this, &PlainTextEditWithLimit::onTextChanged);
}

void PlainTextEditWithLimit::setLimit(int characters)
{
    maximum = characters;
    onTextChanged();
}

void PlainTextEditWithLimit::onTextChanged()
{
    const int length = toPlainText().size();
    if (length > maximum) {
        // The excess is what was just inserted, before the cursor; the text already there stays.
        QTextCursor cursor = textCursor();
        const int excess = length - maximum;
        const int end = cursor.position() >= excess ? cursor.position() : length;
        cursor.setPosition(end - excess);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText(); // changes the text again: this runs once more, within the limit
        setTextCursor(cursor);
        return;
    }
    const bool reached = length >= maximum;
    if (reached == warned)
        return;
    warned = reached;
    if (reached)
        emit sigWarn();
    else
        emit sigNoWarn();
}
