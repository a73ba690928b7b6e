#include "res/ResourceInit.h"

#include <QtGlobal>

void initKzResources()
{
    Q_INIT_RESOURCE(translations);
}
