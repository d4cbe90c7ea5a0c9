#pragma once

#include <QCoreApplication>
#include <QMessageBox>

class QWidget;

// The question before changes the user made are dropped: "Änderungen verwerfen" / "Sollen
// die Änderungen verworfen werden?", with the same buttons wherever it comes up, unless a
// window asks its own. The keeping answer is the default, the answer of Return, Escape and
// the box's close button.
struct KVZDiscardQuestion
{
    Q_DECLARE_TR_FUNCTIONS(KVZDiscardQuestion)

public:
    QString title = tr("Änderungen verwerfen");
    QString text = tr("Sollen die Änderungen verworfen werden?");
    QMessageBox::StandardButton discard = QMessageBox::Ok;
    // "Abbrechen" in German as Abort is, and the other languages' word for it ("Cancel",
    // "Cancelar") where Abort reads "Abort" and "Interrumpir".
    QMessageBox::StandardButton keep = QMessageBox::Cancel;
    QMessageBox::Icon icon = QMessageBox::Question;

    // Whether the user lets the changes go.
    bool letsGo(QWidget* parent) const;
};
