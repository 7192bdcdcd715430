#include "platform/system_number_format.h"

#include <QLatin1String>
#include <QLocale>

char System_decimal_separator()
{
    return QLocale().toString(1.1, 'f', 1) == QLatin1String("1.1") ? '.' : ',';
}
