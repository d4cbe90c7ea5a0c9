/*
 * Opens help pages in the browser and shows the about box. A help button's id becomes a page name,
 * the default locale's language selects the setting with the site's base address, and base and
 * page are joined into the URL. An id out of range and an absent base travel through these steps
 * as a null string and an empty URL, which displayHelp() turns into the index page or a message.
 */
#include "kvzhelp.h"

#include "kvzbuildversion.h"
#include "kvzdesktop.h"
#include "kvzmessagebox.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>

QString KVZHelp::helpBase(QLocale::Language language)
{
    return QSettings().value(QLatin1String(helpBaseKey(language))).toString();
}

QString KVZHelp::pageForHelpId(int id)
{
    // The order is the mapping: id 1 takes the first entry and id 3 "/Astand.htm". A new page
    // needs the upper bound below raised as well.
    static const char* const pages[] = {"/Tagesdaten.htm",    "/Anwesende.htm", "/Astand.htm",
                                        "/Aktionen.htm",      "/Ausfhrung.htm", "/Baustoffe.htm",
                                        "/Planlieferung.htm", "/Maschinen.htm"};
    if (id < 1 || id > 8)
        return QString();
    return QLatin1String(pages[id - 1]);
}

const char* KVZHelp::helpBaseKey(QLocale::Language language)
{
    if (language == QLocale::Spanish)
        return HelpBaseSpanishKey;
    if (language == QLocale::German)
        return HelpBaseGermanKey;
    return HelpBaseEnglishKey;
}

QUrl KVZHelp::helpUrl(const QString& page, QLocale::Language language)
{
    const QString base = helpBase(language);
    if (base.isEmpty())
        return QUrl();
    // Plain joining, so the page brings its own leading slash and the base must not end in one.
    // Only a null page selects the index; an empty but non-null one opens the bare base.
    const QString address = base + (page.isNull() ? QLatin1String(IndexPage) : page);
    return QUrl(address, QUrl::TolerantMode);
}

void KVZHelp::displayHelp(const QString& page)
{
    const QLocale::Language language = QLocale().language();
    const QUrl url = helpUrl(page, language);
    if (url.isEmpty()) {
        KVZMessageBox::information(nullptr, tr("Hilfe"),
                                   tr("Für Kelvodex ist keine Online-Hilfe eingerichtet.\nTipps zur "
                                      "Bedienung zeigt „Hilfe › Tips und Tricks“."));
        return;
    }
    KVZDesktop::showUrl(nullptr, tr("Hilfe"), url);
}

void KVZHelp::displayHelpForId(int id)
{
    displayHelp(pageForHelpId(id));
}

QString KVZHelp::aboutText(const QString& buildDate)
{
    return tr("Kelvodex\nVersion %1\n\nDas Bautagebuch für Bauleiter.\n© Tramveld - Software. Alle Rechte "
              "vorbehalten.")
        .arg(KVZBuildVersion::displayVersion(buildDate));
}

void KVZHelp::showAbout(QWidget* parent)
{
    // Built like the toolkit's about box, but shown through the box seam.
    QMessageBox box(parent);
    box.setWindowTitle(QStringLiteral("Kelvodex"));
    box.setText(aboutText(KVZBuildVersion::buildDate()));
    // Without a parent the application's icon stands in; if that is null too, the box stays
    // without a picture.
    const QIcon icon = parent ? parent->windowIcon() : QApplication::windowIcon();
    if (!icon.isNull())
        box.setIconPixmap(icon.pixmap(64, 64));
    box.setStandardButtons(QMessageBox::Ok);
    KVZMessageBox::exec(box);
}
