#pragma once

#include "kvzcompleter.h"

#include <QPointer>
#include <QTextEdit>

class QToolButton;

// A multi-line field that offers the learned auto-texts of the list handed to it.
class KVZCompleterTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit KVZCompleterTextEdit(QWidget* parent = nullptr);
    ~KVZCompleterTextEdit() override;

    void setCompleter(KVZCompleter* completer);
    KVZCompleter* completer() const { return m_completer; }
    void enableCompleter(bool on);
    QString textUnderCursor() const;
    QToolButton* completerButton() const { return button; }

    // A report text loads nothing from outside.
    QVariant loadResource(int type, const QUrl& name) override;

    // The completer keeps no prefix of this length or longer.
    static constexpr int MaxPrefixLength = 1000;

public slots:
    void checkCursorPosition();
    // Replaces the paragraph's text before the cursor by the entry chosen in the pop-up.
    void insertCompletion(const QString& entry);
    void on_toolButtonCompleter_clicked(bool checked = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    int frameWidth() const;
    int scrollBarWidth() const;

private:
    void showPopup();
    void keepTextClearOfButton();

    QPointer<KVZCompleter> m_completer;
    QToolButton* button;
};
