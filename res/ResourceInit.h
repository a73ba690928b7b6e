#pragma once

// Registers the program's images, style sheets and translations. Static libraries drop
// unreferenced resource objects, so every executable that shows them calls this once.
void initKzResources();
