#pragma once

#include <QLineEdit>

// A read-only one-line sample of a font: takes no focus and keeps no selection.
class CKzTextDemo : public QLineEdit
{
    Q_OBJECT
public:
    CKzTextDemo(const QString& text, QWidget* parent);

public slots:
    void clear_selection();
};
