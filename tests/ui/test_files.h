#pragma once
// Reading back the files that the window tests make.

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QString>

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages in a PDF file: the page objects, not the page tree.
inline int PdfPageCount(const QString& path)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    return int(QString::fromLatin1(ReadFile(path)).count(page));
}
