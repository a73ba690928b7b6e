#pragma once

#include <QMainWindow>

// The window start-up shows until the record browser takes its place: the program's name,
// where its data lives and the monitors attached, with their download.
class PlainMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit PlainMainWindow(const QString &dataDir, QWidget *parent = nullptr);
};
