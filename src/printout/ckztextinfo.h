#pragma once

#include <QString>

// One of the three header texts of a printout with the box it takes on the page
// (device pixels; x in page coordinates).
class CKzTextInfo
{
public:
    QString text;
    int width = 0;
    int height = 0;
    int x = 0;
};
