// A document that picks its printer itself: the drawing reaching for the print system.
#include "documents/PrintJob.h"
#include <QtPrintSupport/QPrinter>
