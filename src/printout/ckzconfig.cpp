/*
 * Keeps the print settings in public members between reading and saving. The first self() call
 * creates the object, which sets the default fonts and then reads the stored values over them. The
 * destructor saves, so changed members are written even without an explicit save().
 */
#include "ckzconfig.h"

#include "kvzsettingsfile.h"

#include <QCoreApplication>

namespace {
// Cleared by the destructor, so that self() cannot return a deleted object.
CKzConfig* instance = nullptr;

QString printoutKey(const char* key)
{
    return QString::fromUtf8(CKzConfig::PrintoutGroup) + QString::fromUtf8(key);
}

QString logoKey(const char* key)
{
    return QString::fromUtf8(CKzConfig::LogoGroup) + QString::fromUtf8(key);
}
} // namespace

CKzConfig* CKzConfig::self()
{
    if (!instance)
        instance = new CKzConfig();
    return instance;
}

CKzConfig::CKzConfig()
    : QObject(nullptr), settings(this), pdfDir(QCoreApplication::applicationDirPath()),
      logoDir(QCoreApplication::applicationDirPath())
{
    // The application deletes its children, which triggers the save in the destructor. It must
    // exist before the first self() call, as the folder defaults need it too.
    setParent(QCoreApplication::instance());
    set_default_values();
    read_saved_values();
}

CKzConfig::~CKzConfig()
{
    // The settings member is still alive in the destructor's body, so it can take the values.
    save();
    if (instance == this)
        instance = nullptr;
}

void CKzConfig::set_default_values()
{
    // Only the fonts are reset here; margins and folders get their defaults when the object is
    // created.
    headerFont.fromString(QString::fromUtf8(PrintDefaultHeaderFont));
    titleFont.fromString(QString::fromUtf8(PrintDefaultTitleFont));
    contentsFont.fromString(QString::fromUtf8(PrintDefaultContentsFont));
    footerFont.fromString(QString::fromUtf8(PrintDefaultFooterFont));
    smallFont.fromString(QString::fromUtf8(PrintDefaultCopyrightFont));
}

void CKzConfig::read_saved_values()
{
    QVariant value;
    // A font stored by hand or by an older version may lie outside the sizes the font dialog
    // offers, and print nothing readable: it takes its default, as the settings file refuses it.
    const auto readFont = [&](const char* key, QFont& font, const char* fallback) {
        // A missing key keeps the current font, which is why the constructor sets the defaults
        // first.
        if (!settings.read(printoutKey(key), value))
            return;
        const QString description = value.toString();
        if (!KVZSettingsFile::fontSizesWithin(description, MinimumFontSize, MaximumFontSize) ||
            !font.fromString(description))
            font.fromString(QString::fromUtf8(fallback));
    };
    const auto readText = [&](const QString& key, QString& text) {
        if (settings.read(key, value))
            text = value.toString();
    };
    const auto readMargin = [&](const char* key, int& margin, int fallback) {
        // Unlike fonts and folders, a margin whose key is missing goes back to its default, even
        // if it was changed in memory. A stored text that is no number gives 0.
        margin = settings.read(printoutKey(key), value) ? value.toInt() : fallback;
    };
    readFont(HeaderFontKey, headerFont, PrintDefaultHeaderFont);
    readFont(TitleFontKey, titleFont, PrintDefaultTitleFont);
    readFont(ContentsFontKey, contentsFont, PrintDefaultContentsFont);
    readFont(FooterFontKey, footerFont, PrintDefaultFooterFont);
    readFont(CopyrightFontKey, smallFont, PrintDefaultCopyrightFont);
    readText(printoutKey(PdfDirectoryKey), pdfDir);
    readMargin(LeftMarginKey, leftMargin, DefaultMarginL);
    readMargin(RightMarginKey, rightMargin, DefaultMarginR);
    readMargin(TopMarginKey, topMargin, DefaultMarginT);
    readMargin(BottomMarginKey, bottomMargin, DefaultMarginB);
    readText(logoKey(LogoDirectoryKey), logoDir);
}

void CKzConfig::save()
{
    // toString() writes the form that fromString() takes when the values are read again.
    settings.save(printoutKey(HeaderFontKey), headerFont.toString());
    settings.save(printoutKey(TitleFontKey), titleFont.toString());
    settings.save(printoutKey(ContentsFontKey), contentsFont.toString());
    settings.save(printoutKey(FooterFontKey), footerFont.toString());
    settings.save(printoutKey(CopyrightFontKey), smallFont.toString());
    settings.save(printoutKey(PdfDirectoryKey), pdfDir);
    settings.save(printoutKey(LeftMarginKey), leftMargin);
    settings.save(printoutKey(RightMarginKey), rightMargin);
    settings.save(printoutKey(TopMarginKey), topMargin);
    settings.save(printoutKey(BottomMarginKey), bottomMargin);
    settings.save(logoKey(LogoDirectoryKey), logoDir);
}

QFont CKzConfig::defaultFrom(const char* description)
{
    // Each call overwrites defaultFont, but the caller gets a copy that later calls do not change.
    defaultFont.fromString(QString::fromUtf8(description));
    return defaultFont;
}

QFont CKzConfig::printout_default_header_font()
{
    return defaultFrom(PrintDefaultHeaderFont);
}

QFont CKzConfig::printout_default_title_font()
{
    return defaultFrom(PrintDefaultTitleFont);
}

QFont CKzConfig::printout_default_contents_font()
{
    return defaultFrom(PrintDefaultContentsFont);
}

QFont CKzConfig::printout_default_footer_font()
{
    return defaultFrom(PrintDefaultFooterFont);
}

void CKzConfig::printout_contents_font(const QFont& font)
{
    // The small size must be kept before the whole font is replaced: with contents set to 12
    // points and small at 5, the small font takes the new face and stays at 5.
    const QFont previousSmall = smallFont;
    contentsFont = font;
    smallFont = contentsFont;
    smallFont.setPointSize(previousSmall.pointSize());
}
