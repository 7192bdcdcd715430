/*
 * Reads the decimal separator off the number 1.1 as the default QLocale formats it.
 */
#include "platform/system_number_format.h"

#include <QLocale>

std::string System_formatted_1_1() { return QLocale().toString(1.1, 'f', 1).toStdString(); }

char System_decimal_separator() { return System_formatted_1_1() == "1.1" ? '.' : ','; }
