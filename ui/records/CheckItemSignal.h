#pragma once

#include <QObject>

class CheckItemBase;

// The signals of a record item: CheckItemBase is no QObject (the item's QWidget comes first),
// so each item owns one of these and emits through it.
class CheckItemSignal : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void deleteRecord(CheckItemBase *item);
    void review(CheckItemBase *item);
    void playVoice(CheckItemBase *item);
};
