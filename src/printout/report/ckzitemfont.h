#pragma once

#include "ctext.h"

#include <QPainter>

// Saves the painter and sets an item's own font for the item's lifetime.
class CKzItemFont
{
public:
    CKzItemFont(QPainter& painter, const CText& item) : painter(painter), own(item.ownFont)
    {
        if (own) {
            painter.save();
            painter.setFont(item.font);
        }
    }
    ~CKzItemFont()
    {
        if (own)
            painter.restore();
    }
    CKzItemFont(const CKzItemFont&) = delete;
    CKzItemFont& operator=(const CKzItemFont&) = delete;

private:
    QPainter& painter;
    bool own;
};
