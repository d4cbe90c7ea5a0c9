#pragma once

#include <QLineEdit>

class KVZCompleter;
class QToolButton;

// A one-line field that offers the learned auto-texts of its own list.
class KVZCompleterLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit KVZCompleterLineEdit(QWidget* parent = nullptr);

    void setCompleterData(int registerIndex, const QString& tableTitle, const int& tableId,
                          const QString& fieldTitle, const int& columnId);
    void createCompleter();
    void setOwnCompleter(KVZCompleter* completer);
    KVZCompleter* ownCompleter() const { return m_completer; }
    void enableCompleter(bool on);
    QToolButton* completerButton() const { return button; }

public slots:
    // Replaces the text by the entry chosen in the pop-up.
    void insertCompletion(const QString& entry);
    void on_toolButtonCompleter_clicked(bool checked = false);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Asked for by Ctrl+E, the pop-up shows also for an entry typed in full.
    void showPopup(const QString& prefix, bool asked);

    QToolButton* button;
    int m_registerIndex = -1;
    QString m_tableTitle;
    QString m_fieldTitle;
    int m_tableId = -1;
    int m_columnId = -1;
    KVZCompleter* m_completer = nullptr;
};
