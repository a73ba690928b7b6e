/*
 * Finds a record item's check box and buttons by object name in its form, and hands them with the
 * item to attach.
 */
#include "ui/records/RecordItemWidgetBase.h"

#include <QCheckBox>
#include <QPushButton>

RecordItemWidgetBase::RecordItemWidgetBase(int checkType, QWidget *parent) : QWidget(parent), type(checkType) {}

void RecordItemWidgetBase::attachForm()
{
    // findChild gives nullptr for a button the form lacks.
    const auto button = [this](const char *name) { return findChild<QPushButton *>(QLatin1String(name)); };
    attach(this, findChild<QCheckBox *>(QStringLiteral("checkBox")), button("btnDelete"), button("btnReview"),
           button("btnVoice"));
}
