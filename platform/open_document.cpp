/*
 * Sends a path or address to the desktop, unless a capture object intercepts it.
 */
#include "platform/open_document.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
Open_document_capture* capture = nullptr;
}

bool Open_document(const QString& path_or_address) {
    if (capture) {
        capture->opened.push_back(path_or_address);
        return capture->result;
    }
    static const char* const schemes[] = {"http:", "https:", "mailto:", "file:"};
    for (const char* scheme : schemes)
        if (path_or_address.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return QDesktopServices::openUrl(QUrl(path_or_address));
    // Without a listed prefix the text is a path, so C:/a.pdf is not read as scheme "c".
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path_or_address));
}

Open_document_capture::Open_document_capture(bool result_) : result(result_) {
    // Links captures into a stack, so they must be destroyed in reverse order of creation.
    outer_ = capture;
    capture = this;
}

Open_document_capture::~Open_document_capture() { capture = outer_; }
