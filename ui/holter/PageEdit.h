#pragma once

#include <QLineEdit>

// The page field of the view-all dialog: says when it loses focus, so that an emptied field
// shows the current page again.
class PageEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit PageEdit(QWidget *parent = nullptr) : QLineEdit(parent) {}

signals:
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        emit focusLost();
    }
};
