#pragma once

#include <QMainWindow>

// The window start-up shows until the record browser takes its place: the program's name and
// where its data lives, nothing that pretends to work.
class PlainMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PlainMainWindow(const QString &dataDir, QWidget *parent = nullptr);
};
