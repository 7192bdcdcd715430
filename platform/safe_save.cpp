/*
 * Converts Qt paths and byte arrays to the types of common/safe_file.h, which does the file work.
 */
#include "platform/safe_save.h"

#include <QFile>

namespace {

// The span points into bytes without copying, so the array must outlive it.
std::span<const unsigned char> Bytes_of(const QByteArray& bytes) {
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<size_t>(bytes.size())};
}

std::string Local_path(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

File_write_result Save_whole_file(const QString& path, const QByteArray& head, const QByteArray& tail) {
    return Write_file_whole(Local_path(path), {Bytes_of(head), Bytes_of(tail)}, File_kind::named_by_user);
}

File_write_result Make_save_folder(const QString& folder) { return Make_folder(Local_path(folder)); }

QString Save_failure_line(const File_write_result& result, const QString& path, bool english) {
    // toStdString gives UTF-8 for display, whereas Local_path uses the file system's encoding.
    return QString::fromStdString(File_write_failure_line(result, path.toStdString(), english));
}
