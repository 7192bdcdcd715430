#pragma once
// Opens a document (a local file) or an address (http:, https:, mailto:) in
// the program the desktop associates with it; never through a shell.

#include <QString>
#include <vector>

// Returns true when the desktop accepted the request.
bool Open_document(const QString& path_or_address);

// While an object lives, Open_document only records its argument and
// returns `result`; tests use it so that nothing is launched.
class Open_document_capture {
public:
    explicit Open_document_capture(bool result = true);
    ~Open_document_capture();
    Open_document_capture(const Open_document_capture&) = delete;
    Open_document_capture& operator=(const Open_document_capture&) = delete;

    std::vector<QString> opened;
    bool result;

private:
    Open_document_capture* outer_ = nullptr;
};
