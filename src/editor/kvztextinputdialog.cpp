/*
 * Builds a small dialog from a header, a labelled input line and a button row, and fills it with
 * the caller's texts and pattern. The constructor creates the widgets, so init can write to them
 * straight away, and text reads the line back once the dialog has closed. The buttons reach their
 * slots by object name, which makes those names part of the wiring.
 */
#include "kvztextinputdialog.h"

#include "kvzokcancelbuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QSpacerItem>

KVZTextInputDialog::KVZTextInputDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setupForm();
    // Connects slots named on_object_signal to children that exist at this moment, so it has to
    // follow setupForm; run earlier, it would find no buttons to connect.
    QMetaObject::connectSlotsByName(this);
}

void KVZTextInputDialog::setupForm()
{
    setObjectName(QStringLiteral("KVZTextInputDialogClass"));
    resize(246, 133);
    setWindowIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/icon-programm.ico")));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    lblHeader = new QLabel(this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setWordWrap(true);
    grid->addWidget(lblHeader, 0, 0, 1, 2);
    // This row and the one below the input line both expand, so extra height is shared around the
    // line instead of stretching it.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    auto* line = new QHBoxLayout();
    line->setObjectName(QStringLiteral("horizontalLayout"));
    line->setSpacing(6);
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    leText = new QLineEdit(this);
    leText->setObjectName(QStringLiteral("leText"));
    leText->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    line->addWidget(lblText);
    line->addWidget(leText);
    line->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(line, 3, 0, 2, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("hboxLayout"));
    buttons->setSpacing(6);
    buttons->addItem(new QSpacerItem(181, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    KVZOkCancelButtons::add(buttons, this);
    grid->addLayout(buttons, 6, 0, 1, 2);
}

void KVZTextInputDialog::init(const QString& title, const QIcon& icon, const QString& header,
                              const QString& label, const QString& text, int, const QSize& minimumSize,
                              const QRegExp& pattern)
{
    setWindowTitle(title);
    setWindowIcon(icon);
    lblHeader->setText(header);
    lblText->setText(label);
    leText->setText(text);
    setMinimumSize(minimumSize);
    // The line edit does not own its validator, so without this delete each further init would
    // leave another one among the dialog's children. On the first call the pointer is null and
    // nothing happens.
    delete validator;
    // The pattern is matched against the whole text: with [0-9]{4} the text "12" is intermediate
    // and typing goes on, while a letter is refused at once.
    validator = new QRegExpValidator(pattern, this);
    leText->setValidator(validator);
    // Measured after the texts are set, and the larger value wins in each direction: a hint of
    // 200x90 with a minimum of 246x60 gives 246x90.
    resize(minimumSizeHint().expandedTo(minimumSize));
}

// Reads the widget itself, so it also returns the typed text after Cancel; the dialog's result
// tells the two apart.
QString KVZTextInputDialog::text() const
{
    return leText->text();
}

void KVZTextInputDialog::on_pushButtonOK_clicked()
{
    accept();
}

void KVZTextInputDialog::on_pushButtonCancel_clicked()
{
    reject();
}
