/*
 * Shows a read-only plain text with a close button and supplies three ready-made German
 * instruction texts for it. The static text functions only return their text: a caller passes one
 * to setText() and may change the smallest size of the text area with setTextMinimumSize(). Each
 * call of setText() replaces the previous text, so one dialog can show several in turn.
 */
#include "kvzsyncshorthelpdialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>

KVZSyncShortHelpDialog::KVZSyncShortHelpDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    pbClose = new QPushButton(tr("Schließen"));
    teHelp = new QTextEdit;
    teHelp->setReadOnly(true);
    teHelp->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The area grows with the dialog between these two sizes; setTextMinimumSize() later replaces
    // only the lower one.
    teHelp->setMinimumSize(400, 400);
    teHelp->setMaximumSize(1000, 1000);
    // Works on a copy, as palette() gives a read-only reference. Only the Base role, the
    // background of the text area, is changed, and for all colour groups, so that the grey stays
    // the same when the window loses the focus.
    QPalette palette = teHelp->palette();
    palette.setColor(QPalette::All, QPalette::Base, QColor(229, 229, 233));
    teHelp->setPalette(palette);

    auto* layout = new QGridLayout(this);
    layout->addWidget(teHelp, 0, 1);
    auto* buttonRow = new QHBoxLayout;
    // Equal spacers on both sides keep the button centred. Their Minimum policy lets them grow
    // beyond 200, and together they make the row at least 400 wide plus the button.
    buttonRow->addItem(new QSpacerItem(200, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttonRow->addWidget(pbClose);
    buttonRow->addItem(new QSpacerItem(200, 0, QSizePolicy::Minimum, QSizePolicy::Fixed));
    layout->addLayout(buttonRow, 1, 1);
    connect(pbClose, &QPushButton::clicked, this, &KVZSyncShortHelpDialog::closeClicked);
}

// Taken as plain text: the line breaks and leading blanks of the texts below are kept, and
// characters such as the ">" in their menu paths are not read as markup.
void KVZSyncShortHelpDialog::setText(const QString& text)
{
    teHelp->setPlainText(text);
}

void KVZSyncShortHelpDialog::setTextMinimumSize(int width, int height)
{
    teHelp->setMinimumSize(width, height);
}

void KVZSyncShortHelpDialog::closeClicked()
{
    accept();
}

// Lines are broken by hand and continuation lines are indented under their step, so new wording
// may need new breaks. Step 11 refers to other steps by number (1-9) and leaves out step 10, which
// the computer does by itself; inserting a step means correcting that range. Menu entries are
// quoted as text, so a renamed entry has to be changed here too.
QString KVZSyncShortHelpDialog::mobileText()
{
    // The whole text is one translation key: changing a single character detaches existing
    // translations until they are updated as well.
    return tr("\nSynchronisation von Kelvodexen mit einem Mobilgerät (Smartphone, Tablet-PC)\n\n"
              "Voraussetzungen:\n"
              " 1. Sie benötigen ein Konto bei der Cloud (Dropbox oder Google Drive).\n"
              " 2. Richten Sie auf Ihrem Computer ein Programm ein, das einen Ordner mit der\n"
              "    Cloud abgleicht (für Dropbox die Dropbox-Software).\n"
              " 3. Wählen Sie die Cloud über 'Synchronisation->Automatisch->Cloud auswählen'; wird ihr\n"
              "    Ordner nicht gefunden, wählen Sie ihn dort selbst.\n"
              " 4. Installieren Sie die App der Cloud auf Ihrem Mobilgerät.\n"
              " 5. Installieren Sie die \"Tramveld App\" auf Ihrem Mobilgerät.\n\n"
              "Synchronisation bestehender Kelvodexe:\n"
              " 1. Öffnen Sie das Kelvodex mit der \"Tramveld-Software\".\n"
              " 2. Klicken Sie im Menü auf 'Synchronisation' und dann auf 'Automatisch'.\n"
              " 3. Klicken Sie auf 'Für geöffnetes Kelvodex Cloud-Synchronisation einschalten'.\n"
              " 4. Starten Sie die App auf Ihrem Mobilgerät.\n"
              " 5. Wählen Sie 'Synchronisation'.\n"
              " 6. Wählen Sie die Cloud.\n"
              " 7. Wählen Sie die Datei aus der Dateiliste und laden Sie sie herunter.\n"
              " 8. Die Datei steht jetzt auf dem Mobilgerät zur Bearbeitung bereit.\n"
              " 9. Laden Sie die Datei nach der Bearbeitung wieder hoch.\n"
              "10. Der Computer synchronisiert die Datei automatisch, bis Sie die Synchronisation\n"
              "    für die Datei ausschalten.\n"
              "11. Wiederholen Sie die Schritte 1-9 für beliebig viele Kelvodexe.\n\n"
              "Synchronisation von Kelvodexen, die auf dem Mobilgerät erstellt wurden:\n"
              " 1. Erstellen Sie das Kelvodex auf dem Mobilgerät und laden Sie es über\n"
              "    'Synchronisation' hoch.\n"
              " 2. Klicken Sie am Computer im Menü auf 'Synchronisation' und dann auf 'Automatisch'.\n"
              " 3. Klicken Sie auf 'Erst-Import eines Kelvodexs von anderem Gerät per Cloud' und folgen\n"
              "    Sie den Anweisungen.\n\n"
              "WARNUNG\n"
              "Stellen Sie sicher, dass ein Kelvodex NIE gleichzeitig auf beiden Geräten bearbeitet wird,\n"
              "da sonst ein Konflikt auftritt.\n");
}

// Unlike in mobileText(), the cloud folder is set up on both devices, and either one may be where
// the file was created. The two step lists mirror each other with the devices swapped, so a change
// to one usually belongs in the other. In both, step 8 repeats 1-6, because step 7 is the
// automatic copying.
QString KVZSyncShortHelpDialog::notebookText()
{
    return tr(
        "\nSynchronisation von Kelvodexen mit einem Notebook\n\n"
        "Voraussetzungen:\n"
        " 1. Sie benötigen ein Konto bei der Cloud (Dropbox oder Google Drive).\n"
        " 2. Richten Sie auf Ihrem Computer und auf Ihrem Notebook ein Programm ein, das einen Ordner\n"
        "    mit der Cloud abgleicht (für Dropbox die Dropbox-Software).\n"
        " 3. Wählen Sie auf beiden Geräten die Cloud über 'Synchronisation->Automatisch->Cloud auswählen';\n"
        "    wird ihr Ordner nicht gefunden, wählen Sie ihn dort selbst.\n\n"
        "Synchronisation bestehender Kelvodexe:\n"
        " 1. Öffnen Sie am Computer das Kelvodex mit der \"Tramveld-Software\".\n"
        " 2. Klicken Sie im Menü auf 'Synchronisation' und dann auf 'Automatisch'.\n"
        " 3. Klicken Sie auf 'Für geöffnetes Kelvodex Cloud-Synchronisation einschalten'.\n"
        " 4. Starten Sie auf dem Notebook die \"Tramveld-Software\".\n"
        " 5. Klicken Sie im Menü auf 'Synchronisation', 'Automatisch' und dann auf\n"
        "    'Erst-Import eines Kelvodexs von anderem Gerät per Cloud'.\n"
        " 6. Die Datei steht jetzt auf dem Notebook zur Bearbeitung bereit.\n"
        " 7. Die Datei wird automatisch synchronisiert, bis Sie die Synchronisation ausschalten;\n"
        "    schalten Sie sie auf beiden Geräten aus.\n"
        " 8. Wiederholen Sie die Schritte 1-6 für beliebig viele Kelvodexe.\n\n"
        "Synchronisation von Kelvodexen, die auf dem Notebook erstellt wurden:\n"
        " 1. Erstellen Sie das Kelvodex auf dem Notebook und öffnen Sie es mit der \"Tramveld-Software\".\n"
        " 2. Klicken Sie im Menü auf 'Synchronisation' und dann auf 'Automatisch'.\n"
        " 3. Klicken Sie auf 'Für geöffnetes Kelvodex Cloud-Synchronisation einschalten'.\n"
        " 4. Starten Sie am Computer die \"Tramveld-Software\".\n"
        " 5. Klicken Sie im Menü auf 'Synchronisation', 'Automatisch' und dann auf\n"
        "    'Erst-Import eines Kelvodexs von anderem Gerät per Cloud'.\n"
        " 6. Die Datei steht jetzt am Computer zur Bearbeitung bereit.\n"
        " 7. Die Datei wird automatisch synchronisiert, bis Sie die Synchronisation ausschalten;\n"
        "    schalten Sie sie auf beiden Geräten aus.\n"
        " 8. Wiederholen Sie die Schritte 1-6 für beliebig viele Kelvodexe.\n\n"
        "WARNUNG\n"
        "Stellen Sie sicher, dass ein Kelvodex NIE gleichzeitig auf beiden Geräten bearbeitet wird,\n"
        "da sonst ein Konflikt auftritt.\n");
}

// Adjacent literals join without a break, so the blank at the end of a piece matters: "Google
// Drive " and "Ordner ändern" give the menu name "Google Drive Ordner ändern". Unlike in the other
// two texts, long sentences have no breaks of their own and wrap at the width of the text area.
QString KVZSyncShortHelpDialog::googleDriveFolderText()
{
    return tr(
        "\nSie müssen den Google Drive Ordner im Kelvodex ändern (Synchronisation->Automatisch->Google Drive "
        "Ordner ändern), wenn Sie\n\n- über ein anderes Google Drive Konto synchronisieren wollen\n\n- Ihr "
        "Google Drive in einem anderen Ordner abgleichen lassen.\n");
}
