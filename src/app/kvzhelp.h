#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

class QWidget;

// The online help pages (one site per language, opened in the default web browser)
// and the about box. The main window calls these from its help actions and from the
// report editor's help buttons; the welcome page opens its short course here.
class KVZHelp
{
    Q_DECLARE_TR_FUNCTIONS(Info)

public:
    KVZHelp() = delete;

    // Settings holding the help base of each site; each base is an address whose path
    // ends in "/help". An empty base opens nothing.
    static constexpr const char* HelpBaseGermanKey = "links/helpBaseGerman";
    static constexpr const char* HelpBaseEnglishKey = "links/helpBaseEnglish";
    static constexpr const char* HelpBaseSpanishKey = "links/helpBaseSpanish";

    static constexpr const char* MainHelpPage = "/KDXHilfe.htm";
    static constexpr const char* ShortCoursePage = "/Kurzlehrgang.htm";
    static constexpr const char* IndexPage = "/index.htm";

    // The base for the language: Spanish, German, everything else English.
    static QString helpBase(QLocale::Language language);
    static const char* helpBaseKey(QLocale::Language language);
    // The page of a help button of the report editor (1 ... 8); a null string otherwise.
    static QString pageForHelpId(int id);
    // base + page, or base + "/index.htm" for a null page; an invalid URL without base.
    static QUrl helpUrl(const QString& page, QLocale::Language language);

    // Opens the page of the default locale's language in the web browser; without a
    // help address a box names the setting that holds it.
    static void displayHelp(const QString& page);
    // The report editor's help button with the id.
    static void displayHelpForId(int id);

    // The about box text with the version made from the build date.
    static QString aboutText(const QString& buildDate);
    static void showAbout(QWidget* parent);
};
