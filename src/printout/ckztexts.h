#pragma once

#include <QObject>
#include <QStringList>

class KVZPrintTextModel;

// The default printout texts by id (0 to 90), each replaced by the user's text
// where the printout text model holds one.
class CKzTexts : public QObject
{
    Q_OBJECT
public:
    static constexpr int TextCount = 91;

    static CKzTexts* self();

    // The user's text for the id, else the default; empty outside 0 to 90.
    QString text(int id);
    // Every row back to its default text; the stored replacements stay until written.
    void resetModel();

    static QStringList TextList;
    KVZPrintTextModel* textModel = nullptr;

private:
    CKzTexts();
};
