/*
 * Registers the compiled image, style-sheet and translation resource collections.
 */
#include "res/ResourceInit.h"

#include <QtGlobal>

void initKzResources()
{
    Q_INIT_RESOURCE(images);
    Q_INIT_RESOURCE(qss);
    Q_INIT_RESOURCE(translations);
}
