#include "sync/SyncStrategy.h"

SyncStrategy::~SyncStrategy() = default;

void SyncStrategy::sync(QString folder)
{
    Q_UNUSED(folder)
}
