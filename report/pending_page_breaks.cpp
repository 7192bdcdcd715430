// Placeholder for the page continuation until the report driver keeps pages.
#include "report/page_breaks.h"

#include "platform/canvas.h"

float Continue_on_new_page(Canvas& printer)
{
    printer.New_page();
    return 262.0f;
}
