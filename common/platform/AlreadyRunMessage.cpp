/*
 * Gives the already-running notice its title, body and button label through tr() for translation.
 */
#include "common/platform/AlreadyRunMessage.h"

AlreadyRunMessage::AlreadyRunMessage(QObject *parent)
    : QObject(parent), title(tr("Kelvo Zevuvuz Pro")), text(title + QLatin1Char(' ') + tr("is already running..."))
{
}

QString AlreadyRunMessage::okText()
{
    return tr("OK", "zh_cn_ver");
}
