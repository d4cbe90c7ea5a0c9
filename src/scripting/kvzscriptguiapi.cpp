/*
 * Gives layout scripts dialogs and message boxes through the global "gui". setupScriptEngine
 * installs an object with two parts: api, whose methods forward to the program's own dialog
 * helpers, and flags, the button values as numbers. A script combines flags with a bitwise or, and
 * the box methods turn that number back into buttons and work out the default button from it.
 */
#include "kvzscriptguiapi.h"

#include "kvzdesktop.h"
#include "kvzfiledialoghelper.h"
#include "kvzmessagebox.h"

#include <QScriptEngine>
#include <QUrl>

namespace {
QMessageBox::StandardButtons standardButtons(int buttons)
{
    return QMessageBox::StandardButtons(QMessageBox::StandardButton(buttons));
}

// A script's question may throw something away: Return gives the answer that stops, as
// Escape does, else OK, else the first of the script's buttons.
QMessageBox::StandardButton defaultButton(int buttons)
{
    // The order decides: Yes and No gives No, while Yes, No and Cancel gives Cancel.
    for (QMessageBox::StandardButton button : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
        if (standardButtons(buttons) & button)
            return button;
    }
    // Walks the button bits from lowest to highest, so Yes alone gives Yes.
    for (uint bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (standardButtons(buttons) & bit)
            return QMessageBox::StandardButton(bit);
    }
    // Reached when no bit within the button range is set, as with 0.
    return QMessageBox::NoButton;
}
} // namespace

KVZScriptGuiAPI::KVZScriptGuiAPI(QObject* parent) : QObject(parent) {}

void KVZScriptGuiAPI::setupScriptEngine(QScriptEngine* engine)
{
    QScriptValue flags = engine->newObject();
    flags.setProperty(QStringLiteral("Ok"), int(QMessageBox::Ok));
    flags.setProperty(QStringLiteral("Cancel"), int(QMessageBox::Cancel));
    flags.setProperty(QStringLiteral("Yes"), int(QMessageBox::Yes));
    flags.setProperty(QStringLiteral("No"), int(QMessageBox::No));
    QScriptValue gui = engine->newObject();
    // The engine owns the object and deletes it, hence no parent.
    gui.setProperty(QStringLiteral("api"),
                    engine->newQObject(new KVZScriptGuiAPI(nullptr), QScriptEngine::ScriptOwnership));
    gui.setProperty(QStringLiteral("flags"), flags);
    engine->globalObject().setProperty(QStringLiteral("gui"), gui);
}

// Same as getOpenFileName2 without a preset name.
QString KVZScriptGuiAPI::getOpenFileName(const QString& filter)
{
    return getOpenFileName2(filter, QString());
}

QString KVZScriptGuiAPI::getOpenFileName2(const QString& filter, const QString& filename)
{
    return KVZFileDialogHelper::getOpenFileName(nullptr, tr("Datei öffnen"), filename, filter, nullptr,
                                                QFileDialog::Options(),
                                                KVZFileDialogHelper::FileDialogDefault);
}

QString KVZScriptGuiAPI::getSaveFileName(const QString& filter)
{
    return getSaveFileName2(filter, QString());
}

QString KVZScriptGuiAPI::getSaveFileName2(const QString& filter, const QString& filename)
{
    return KVZFileDialogHelper::getSaveFileName(nullptr, tr("Datei speichern"), filename, filter, nullptr,
                                                QFileDialog::Options(),
                                                KVZFileDialogHelper::FileDialogDefault);
}

// The four box methods differ only in the kind of box. The result goes back as a number that a
// script can compare with gui.flags.
int KVZScriptGuiAPI::critical(const QString& title, const QString& text, int buttons)
{
    return KVZMessageBox::critical(nullptr, title, text, standardButtons(buttons), defaultButton(buttons));
}

int KVZScriptGuiAPI::information(const QString& title, const QString& text, int buttons)
{
    return KVZMessageBox::information(nullptr, title, text, standardButtons(buttons), defaultButton(buttons));
}

int KVZScriptGuiAPI::question(const QString& title, const QString& text, int buttons)
{
    return KVZMessageBox::question(nullptr, title, text, standardButtons(buttons), defaultButton(buttons));
}

int KVZScriptGuiAPI::warning(const QString& title, const QString& text, int buttons)
{
    return KVZMessageBox::warning(nullptr, title, text, standardButtons(buttons), defaultButton(buttons));
}

// Returns nothing, so the script cannot tell whether the file was shown.
void KVZScriptGuiAPI::shellExec(const QString& file)
{
    KVZDesktop::showFile(nullptr, tr("Datei öffnen"), file);
}
