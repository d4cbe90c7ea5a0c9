#pragma once

#include <QByteArray>
#include <QSize>

namespace KvzTest {
// A JPEG of a few hundred bytes whose frame header declares the size; its data
// ends long before the rows it declares.
QByteArray jpegDeclaring(const QSize& declared);
// A real, black 30000 × 30000 PNG of 2.6 MB (kept compressed in tests/data).
QByteArray hugePng();

// The hostile pictures every road that decodes pictures is tested with: columns
// "picture" (QByteArray, the file's bytes) and "declared" (QSize).
void addHostilePictureRows();
} // namespace KvzTest
