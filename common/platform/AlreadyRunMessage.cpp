#include "common/platform/AlreadyRunMessage.h"

AlreadyRunMessage::AlreadyRunMessage(QObject *parent)
    : QObject(parent), title(tr("Kelvo Zevuvuz Pro")), text(tr("%1 is already running...").arg(title))
{
}

QString AlreadyRunMessage::okText()
{
    return tr("OK", "zh_cn_ver");
}
