#pragma once

#include <QObject>

// Application-wide filter: any key press anywhere counts as a change of the
// open document. The key itself goes on unchanged.
class KeyPressEater : public QObject
{
    Q_OBJECT
public:
    explicit KeyPressEater(QObject* parent = nullptr);
    ~KeyPressEater() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
