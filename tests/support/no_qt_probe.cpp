// Compiled with the core's include settings; it must not build.
#include <QString>
int probe() { return QString("x").size(); }
