#pragma once

#include <QObject>
#include <QString>

// The texts of the notice a second copy of the program shows before it leaves. A class of
// its own so that translators see them under one context.
class AlreadyRunMessage : public QObject
{
    Q_OBJECT
public:
    explicit AlreadyRunMessage(QObject *parent = nullptr);

    QString title;
    QString text;

    // Label of the notice's only button.
    static QString okText();
};
