#pragma once

#include <QDialog>

class QCheckBox;

namespace Ui {
class Aboutme;
}

// The program's name and version, and a notice line.
class Aboutme : public QDialog
{
    Q_OBJECT
public:
    explicit Aboutme(QWidget *parent = nullptr);
    ~Aboutme() override;

    // The version line for a language code of config.ini.
    static QString versionText(int languageCode);
    // The notice line under it: only the program's own edition carries one (empty otherwise).
    static QString noticeText(int languageCode);

private:
    // Asks for a file (through the dialog seam) and writes the support bundle there.
    void saveSupportBundle();

    Ui::Aboutme *ui;
    QCheckBox *includePatientData = nullptr;
};
