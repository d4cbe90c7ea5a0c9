/*
 * Shows the notice on personal data when the language is one of two German ones, it has not been
 * shown in this run and the stored setting does not suppress it. The run flag lives in memory, the
 * user's tick in the settings.
 */
#include "kvzdataprotectionnotice.h"

#include "kvzautotexts.h"

#include "ckzsettings.h"
#include "kvzdocumenthooks.h"
#include "kvzmessagebox.h"
#include "kvztypedkeys.h"

namespace {
const QString DontShowDataProtectionKey = QStringLiteral("Messages/dontShowDataProtectionMsg");
constexpr int LanguageGerman = 42;
constexpr int LanguageGermanUserTexts = 53;
bool shownThisRun = false;

// An empty address gives an empty string, so the notice simply goes on without a link. One arg()
// call fills both places of %1, the target and the visible text.
QString consentSampleLink(const QString& url)
{
    if (url.isEmpty())
        return QString();
    return QStringLiteral(
               "<br><br>Muster-Einwilligungserklärung: "
               "<a href=\"%1\"><span style=\"text-decoration: underline; color:#0000ff;\">%1</span></a>")
        .arg(url.toHtmlEscaped());
}

QString dataProtectionText(const QString& url)
{
    // The link is finished before it is inserted, and arg() does not scan inserted text again, so
    // an address containing "%20" stays intact.
    return QStringLiteral(
               "<p>Wenn Sie hier personenbezogene Daten (gem. Art. 4 DSGVO) erfassen und Berichte mit diesen "
               "Daten "
               "veröffentlichen, oder per Cloud synchronisieren, müssen die betroffenen Personen sich zuvor "
               "damit "
               "einverstanden erklärt haben.%1"
               "<br><br>Ein Personenbezug der Daten kann auch vermieden werden: durch Eingabe der Daten in "
               "generalisierter Form, z.B.: \"Architekt\", \"Bauherr\" oder über Initialen, z.B. "
               "\"Mitarbeiter M.M. der Firma Mustermann\".</p>")
        .arg(consentSampleLink(url));
}
} // namespace

void KVZDataProtectionNotice::show()
{
    CKzSettings settings;
    const int language = KVZAutoTexts::currentLanguage();
    // The notice exists in German only.
    if (language != LanguageGerman && language != LanguageGermanUserTexts)
        return;
    if (shownThisRun || settings.value(DontShowDataProtectionKey, false).toBool())
        return;
    // Set before the box opens, so a call that arrives while it is up returns at once.
    shownThisRun = true;
    bool dontShow = false;
    // Nobody asks for it: it comes up as the user types a name, who types on through it.
    const KVZBoxKind unasked(KVZTypedKeys::Kind::Unasked);
    KVZMessageBox::withCheckBox(
        KVZDocumentHooks::parentWidget(), QMessageBox::Information,
        QStringLiteral("Erfassung personenbezogener Daten"),
        dataProtectionText(settings.value(QLatin1String(ConsentSampleUrlKey)).toString()),
        QStringLiteral("Diese Meldung nicht mehr anzeigen"), &dontShow, Qt::RichText);
    // Without the tick nothing is stored, and the notice can come again in the next run.
    if (dontShow)
        settings.setValue(DontShowDataProtectionKey, true);
}

void KVZDataProtectionNotice::forgetShown()
{
    shownThisRun = false;
}
