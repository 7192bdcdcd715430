#pragma once
// The Qt face of common/safe_file.h for the windows' writers: a file saved
// whole from a QByteArray, and the line that names the file and the reason
// of a failure.

#include <QByteArray>
#include <QString>

#include "common/safe_file.h"

// Replaces the file at path (or the file a link there names) with bytes
// (head, then tail), the new file on the disk before it takes the old one's
// place.
File_write_result Save_whole_file(const QString& path, const QByteArray& head, const QByteArray& tail = {});

// Creates folder and its parents when missing.
File_write_result Make_save_folder(const QString& folder);

// "The file <path> could not be written: <reason>." (or its Norwegian).
QString Save_failure_line(const File_write_result& result, const QString& path, bool english);
