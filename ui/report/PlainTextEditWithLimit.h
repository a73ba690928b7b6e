#pragma once

#include <QPlainTextEdit>

// A plain text edit that keeps its text within a number of characters: what is typed or pasted
// beyond the limit is cut off where it was inserted. sigWarn() when the limit is reached,
// sigNoWarn() when the text is below it again.
class PlainTextEditWithLimit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit PlainTextEditWithLimit(QWidget *parent = nullptr);

    void setLimit(int characters);
    int limit() const { return maximum; }

signals:
    void sigWarn();
    void sigNoWarn();

public slots:
    void onTextChanged();

private:
    int maximum = 150;
    bool warned = false;
};
