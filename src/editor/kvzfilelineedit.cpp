/*
 * Shows the name of a linked document in a line that cannot be typed into, with small buttons
 * inside its right edge to choose, open or remove the document. The constructor decides which
 * buttons exist, the text decides which of them are visible, and each resize places them and keeps
 * the text clear of them. While the field is busy it ignores its events except painting.
 * Separately, uniqueDocumentName asks the documents database for the names in use and numbers a
 * new name until it is free.
 */
#include "kvzfilelineedit.h"

#include "kvzdocumentsdbconnection.h"

#include <QEvent>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QToolButton>

namespace {
const int ButtonWidth = 14;
// Rows with one of these two status values count as live in uniqueDocumentName; names in rows with
// another status may be used again.
const int LiveStored = 0;
const int LiveAdded = 1;

// base + marker + "." + suffix, from the text before and after the name's last dot.
QString numberedName(const QString& name, const QString& marker)
{
    // Only the last dot separates the suffix: plan.v2.pdf with the marker _1 becomes
    // plan.v2_1.pdf.
    const QFileInfo info(name);
    return info.completeBaseName() + marker + QLatin1Char('.') + info.suffix();
}

} // namespace

// The text is returned with its placeholders open. The caller fills in the documents file as %1,
// its folder as %2 and the missing file as %3, so a translation must keep all three.
QString KVZFileLineEdit::missingDocumentsDbMessage()
{
    return tr(
        "<html><head><style type=\"text/css\">p { margin: 0; text-indent: 0; white-space: pre-wrap; "
        "font-size: 13pt; }</style></head><body>"
        "<p><br /></p>"
        "<p>Das Kelvodex enthält Verweise auf zuvor hinzugefügte Dokumente. </p>"
        "<p>Dokumente werden in einer separaten Datei (%1) gespeichert. </p>"
        "<p>Diese Datei existiert nicht im Ordner %2.</p>"
        "<p><br /></p>"
        "<p>Mögliche Ursachen: </p>"
        "<p><br /></p>"
        "<p>1. Die Kelvodex-Datei (.kz2) wurde umbenannt.</p>"
        "<p><i>   Benennen Sie die Dokumente-Datei (.kzd) ebenfalls um.</i></p>"
        "<p><i>   Beide Dateien müssen denselben Namen (abgesehen von der Endung .kzd) haben.</i></p>"
        "<p><br /></p>"
        "<p>2. Die Kelvodex-Datei  (.kz2)  wurde in einen anderen Ordner verschoben oder kopiert. </p>"
        "<p><i>   Verschieben / Kopieren Sie die Dokumente-Datei (.kzd) ebenfalls in diesen Ordner.</i></p>"
        "<p><br /></p>"
        "<p>3. Die Dokumente-Datei (.kzd) wurde umbenannt oder in einen anderen Ordner verschoben. </p>"
        "<p><i>   Machen Sie diese Änderung rückgängig.</i></p>"
        "<p><br /></p>"
        "<p>4. Die Dokumente-Datei (.kzd) wurde gelöscht.</p>"
        "<p><i>   Stellen Sie die Dokumente-Datei aus dem Papierkorb oder einem Backup wieder her.</i></p>"
        "<p><br /></p>"
        "<p>Klicken Sie auf <b>Abbrechen</b>, wenn Sie die fehlende Datei %3 wiederherstellen können. </p>"
        "<p><br /></p>"
        "<p>Klicken Sie auf<i> </i><b>Datei erstellen</b>, um eine neue Dokumente-Datei anzulegen.</p>"
        "<p>In diesem Fall können Sie auf die bisher gespeicherten Pläne/Dokumente nicht mehr zugreifen.</p>"
        "<p><br /></p>"
        "<p><br /></p></body></html>");
}

KVZFileLineEdit::KVZFileLineEdit(QWidget* parent, bool readOnly) : QLineEdit(parent)
{
    // Registers the compiled-in resources, which a static library does not do by itself. It has to
    // come before makeButton loads the icons.
    Q_INIT_RESOURCE(editoricons);
    // Typing is blocked in both modes. The readOnly parameter additionally leaves out the buttons
    // to choose and remove, which is why later code tests these two pointers but not openerButton.
    setReadOnly(true);
    if (!readOnly) {
        completerButton = makeButton(tr("Dokument auswählen"), "icon-dokument-hinzufuegen.png");
        connect(completerButton, &QToolButton::clicked, this, &KVZFileLineEdit::completer_clicked);
    } else {
        QPalette greyed = palette();
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            const auto colorGroup = QPalette::ColorGroup(group);
            greyed.setBrush(colorGroup, backgroundRole(), greyed.brush(colorGroup, QPalette::Midlight));
        }
        setPalette(greyed);
    }
    openerButton = makeButton(tr("Dokument öffnen"), "icon-dokument-oeffnen.png");
    connect(openerButton, &QToolButton::clicked, this, &KVZFileLineEdit::opener_clicked);
    if (!readOnly) {
        removerButton = makeButton(tr("Dokument entfernen"), "icon-dokument-loeschen.png");
        connect(removerButton, &QToolButton::clicked, this, &KVZFileLineEdit::remover_clicked);
    }
}

QToolButton* KVZFileLineEdit::makeButton(const QString& toolTip, const QString& icon)
{
    auto* button = new QToolButton(this);
    button->setToolTip(toolTip);
    button->setCursor(Qt::ArrowCursor);
    button->setStyleSheet(QStringLiteral("border: none"));
    button->setIcon(QIcon(QStringLiteral(":/KVZMainWindow/Resources/") + icon));
    button->setIconSize(QSize(16, 16));
    return button;
}

// Only notes which record the field belongs to; neither the text nor the buttons change.
void KVZFileLineEdit::setCompleterData(KVZDocument* document, const int& entryId, const QString& tableName,
                                       const int& recordId)
{
    this->document = document;
    this->entryId = entryId;
    this->tableName = tableName;
    this->recordId = recordId;
}

bool KVZFileLineEdit::event(QEvent* event)
{
    // Returning true reports the event as handled, so keys and clicks on the field have no effect
    // while it is busy. Painting continues, or the field would not be redrawn. The buttons are
    // widgets of their own and receive their events directly.
    if (busy && event->type() != QEvent::Paint)
        return true;
    return QLineEdit::event(event);
}

void KVZFileLineEdit::showEvent(QShowEvent* event)
{
    QLineEdit::showEvent(event);
    setSelection(0, 0);
    showButtonsForText();
}

void KVZFileLineEdit::showButtonsForText()
{
    // The buttons to choose and to remove occupy the same place, so they must never be visible
    // together. An empty field offers choosing, a filled one opening and removing.
    const bool named = !text().isEmpty();
    openerButton->setVisible(named);
    if (removerButton)
        removerButton->setVisible(named);
    if (completerButton)
        completerButton->setVisible(!named);
}

void KVZFileLineEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    const int frame = openerButton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int w = width();
    const int h = height() - 2 * frame;
    QMargins margins = textMargins();
    int room = 0;
    if (removerButton) {
        // With a width of 200 and a frame of 1, the remover starts at 185 and the opener at 169.
        // The opener ends at 183, which leaves a gap of 2 pixels.
        removerButton->setGeometry(w - ButtonWidth - frame, frame, ButtonWidth, h);
        openerButton->setGeometry(w - 29 - 2 * frame, frame, ButtonWidth, h);
        room += ButtonWidth + 2 + 2 * frame;
    } else {
        openerButton->setGeometry(w - ButtonWidth - frame, frame + 1, ButtonWidth, h);
        room += ButtonWidth + 1 + 2 * frame;
    }
    // The room for this button is added although it shares the remover's place: with a frame of 1,
    // 18 and 16 make 34.
    if (completerButton) {
        completerButton->setGeometry(w - ButtonWidth - frame, frame + 1, ButtonWidth, h);
        room += ButtonWidth + 2 * frame;
    }
    // The base margin is what the field had before the buttons took their room.
    static const char* const BaseMarginProperty = "kvzBaseRightMargin";
    // Saved at the first resize only. Later the margin already contains the room, and adding to it
    // again would turn 34 into 68 and so on.
    if (!property(BaseMarginProperty).isValid())
        setProperty(BaseMarginProperty, margins.right());
    margins.setRight(property(BaseMarginProperty).toInt() + room);
    setTextMargins(margins);
}

void KVZFileLineEdit::takeFocus()
{
    setFocus(Qt::OtherFocusReason);
}

QString KVZFileLineEdit::uniqueDocumentName(QSqlDatabase db, const QString& name, const QString& tableName,
                                            int entryId, bool* ok)
{
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT documentname FROM documents WHERE tablename = :tablename AND entry_id = "
                       ":entryId AND (status = :status1 OR status = :status2);"));
    // Names need to be unique only within one table and one report, so the same name may occur
    // under another report.
    query.bindValue(QStringLiteral(":tablename"), tableName);
    query.bindValue(QStringLiteral(":entryId"), entryId);
    query.bindValue(QStringLiteral(":status1"), LiveStored);
    query.bindValue(QStringLiteral(":status2"), LiveAdded);
    QStringList taken;
    bool read = query.exec();
    while (read && query.next())
        taken << query.value(0).toString();
    // next() returns false at the end of the rows and also on an error. Without this test a broken
    // read would pass for a complete list, and a name in use could be returned.
    if (read && query.lastError().isValid())
        read = false;
    if (!read) {
        KVZDocumentsDbConnection::showSqlError(query.lastError());
        if (ok)
            *ok = false;
        return QString();
    }
    if (ok)
        *ok = true;
    QString result = name;
    // Each try starts from the original name: if plan.pdf and plan_1.pdf are taken, the result is
    // plan_2.pdf and not plan_1_1.pdf. The comparison is case-sensitive. Nothing is reserved, so
    // the name stays free only until another row takes it.
    for (int n = 1; taken.contains(result); ++n)
        result = numberedName(name, QLatin1Char('_') + QString::number(n));
    return result;
}
