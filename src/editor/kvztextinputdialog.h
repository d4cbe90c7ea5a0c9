/*
 * Declares a dialog that is constructed empty and filled by init, which may be called again to
 * reuse it.
 */
#pragma once

#include <QDialog>
#include <QIcon>
#include <QRegExp>

class QLabel;
class QLineEdit;
class QPushButton;
class QRegExpValidator;

// Asks for one line of text whose typing a pattern restricts.
class KVZTextInputDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KVZTextInputDialog(QWidget* parent = nullptr);

    void init(const QString& title, const QIcon& icon, const QString& header, const QString& label,
              const QString& text, int unused, const QSize& minimumSize, const QRegExp& pattern);
    QString text() const;

    QLineEdit* lineEdit() const { return leText; }
    // Null before the first init. Each init deletes the validator and makes a new one, so a
    // pointer obtained here must not be kept across that call.
    const QRegExpValidator* currentValidator() const { return validator; }

public slots:
    void on_pushButtonOK_clicked();
    void on_pushButtonCancel_clicked();

private:
    void setupForm();

    QLabel* lblHeader = nullptr;
    QLabel* lblText = nullptr;
    QLineEdit* leText = nullptr;
    QRegExpValidator* validator = nullptr;
};
