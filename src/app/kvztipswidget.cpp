/*
 * Fills one dialog with either the welcome page with its links or a rotating list of numbered
 * tips, chosen once by a constructor flag. The constructor restores the check box and the tip
 * position from the settings, builds the text list and shows its first page; after that the
 * buttons and links drive everything. The settings are the shared state: the check box writes the
 * same two keys that decide at start-up which page is due. Requests for the demo project or a tip
 * leave as signals, so the receiver does the opening.
 */
#include "kvztipswidget.h"
#include "ui_kvztipswidget.h"

#include "kvzdesktop.h"
#include "kvzhelp.h"

#include <QLocale>
#include <QSettings>
#include <QUrl>

namespace {
const char* const TipIcon = ":/KVZMainWindow/Resources/8 Hilfe/01-hilfe-tipps.ico";
const char* const WelcomeIcon = ":/KVZMainWindow/Resources/8 Hilfe/02-hilfe-starthilfe.ico";
// The translatable welcome texts carry the same twelve spaces typed in, so a change here needs the
// same change there for the links to stay aligned.
const QString Indent = QStringLiteral("            "); // twelve spaces before each link

// The text is appended after the number is filled in, so a percent sign in a tip is not taken for
// a placeholder.
QString numbered(int number, const QString& text)
{
    return QStringLiteral("<span style=\" font-weight:600;\">Nr. %1:</span><br />").arg(number) + text;
}
} // namespace

// The welcome page has precedence: while its key is missing or true, no tip comes at start-up.
// With both keys missing, as on a first start, the answer is Welcome; the tip's turn comes once
// the welcome box has been unchecked.
KVZTipsWidget::StartPage KVZTipsWidget::startPageToShow(bool documentOpened)
{
    if (documentOpened)
        return StartPage::None;
    QSettings settings;
    if (settings.value(QLatin1String(ShowWelcomePageOnStartKey), true).toBool())
        return StartPage::Welcome;
    if (settings.value(QLatin1String(ShowTipsOnStartKey), true).toBool())
        return StartPage::Tip;
    return StartPage::None;
}

// The member flag is set before the body runs, because checking the box below already calls a
// handler that picks its key by it.
KVZTipsWidget::KVZTipsWidget(QWidget* parent, bool welcome)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(new Ui_KVZTipsWidgetClass), welcome(welcome)
{
    // This also connects the on_... slots by object name, so it must precede the setChecked calls.
    // Renaming a widget or such a slot on one side only still compiles but cuts the connection.
    ui->setupUi(this);
    QSettings settings;
    if (!welcome) {
        setWindowIcon(QIcon(QLatin1String(TipIcon)));
        // Checking the box runs its handler, which writes the key when it is missing.
        if (settings.value(QLatin1String(ShowTipsOnStartKey), true).toBool())
            ui->checkBoxShowTips->setChecked(true);
        // The index of the tip shown last, not of the next one: -1 leads to the first tip. Text
        // that is no number reads as 0, so the dialog would go on with "Nr. 2".
        current = settings.value(QLatin1String(LastShownTipKey), -1).toInt();
    } else {
        setWindowTitle(tr("Starthilfe"));
        setWindowIcon(QIcon(QLatin1String(WelcomeIcon)));
        ui->checkBoxShowTips->setText(tr("Beim Start anzeigen"));
        // The link targets are command words, not documents. With opening switched off the browser
        // does not try to load them and still emits anchorClicked.
        ui->textBrowser->setOpenLinks(false);
        ui->textBrowser->setOpenExternalLinks(false);
        ui->pushButtonNext->setText(tr("Tipps anzeigen"));
        connect(ui->textBrowser, &QTextBrowser::anchorClicked, this, &KVZTipsWidget::slot_anchorClicked);
        if (settings.value(QLatin1String(ShowWelcomePageOnStartKey), true).toBool())
            ui->checkBoxShowTips->setChecked(true);
        current = 0;
    }
    // The list must exist before the first page is asked for; with an empty list the browser would
    // stay blank.
    initTipList();
    showNextTip();
}

KVZTipsWidget::~KVZTipsWidget() = default;

void KVZTipsWidget::initTipList()
{
    tips = welcome ? QStringList{welcomeText()} : tipTexts();
}

// Advances the position as well as answering the page, so each call moves one tip on. With 21
// tips, 19 leads to 20, the last one; 20 is reset to -1 and leads to 0. The welcome list has one
// entry, so its start value 0 wraps to 0 again.
QString KVZTipsWidget::getNextTip()
{
    if (tips.isEmpty())
        return QString();
    // A stored index outside the list (edited settings) starts the rotation again.
    if (current < -1 || current >= tips.size() - 1)
        current = -1;
    ++current;
    return page(tips.at(current));
}

// The position is stored after each tip, so the next start continues with the following one. The
// welcome page skips this, since its 0 would overwrite the place reached in the tips.
void KVZTipsWidget::showNextTip()
{
    ui->textBrowser->setHtml(getNextTip());
    if (!welcome)
        QSettings().setValue(QLatin1String(LastShownTipKey), current);
}

QString KVZTipsWidget::shownText() const
{
    return ui->textBrowser->toPlainText();
}

void KVZTipsWidget::on_pushButtonNext_clicked()
{
    if (!welcome) {
        showNextTip();
        return;
    }
    // The welcome page closes before the signal goes out, so it is already hidden when a directly
    // connected receiver brings up the tip.
    close();
    emit showTipRequested();
}

void KVZTipsWidget::on_pushButtonClose_clicked()
{
    accept();
}

void KVZTipsWidget::on_checkBoxShowTips_stateChanged(int state)
{
    QSettings settings;
    // The default is false here but true where the key is read for display. A missing key
    // therefore differs from a checked box, and true is written explicitly.
    const bool stored = settings.value(settingsKey(), false).toBool();
    const bool checked = state == Qt::Checked;
    if (checked != stored)
        settings.setValue(settingsKey(), checked);
}

void KVZTipsWidget::slot_anchorClicked(const QUrl& url)
{
    // The words have no scheme, so they arrive as relative addresses with their capitals kept and
    // can be compared literally. The demo project and the direct start close the page, while the
    // help and the video leave it open for another choice; an unknown word does nothing.
    const QString target = url.toString();
    if (target == QLatin1String("openDemoProject")) {
        emit openDemoProjectRequested();
        close();
    } else if (target == QLatin1String("startHelp")) {
        KVZHelp::displayHelp(QLatin1String(KVZHelp::ShortCoursePage));
    } else if (target == QLatin1String("startYouTube")) {
        // The address comes from the settings alone; without one the click has no effect.
        const QString address = QSettings().value(QLatin1String(VideoCourseUrlKey)).toString();
        if (!address.isEmpty())
            KVZDesktop::showUrl(this, windowTitle(), QUrl(address, QUrl::TolerantMode));
    } else if (target == QLatin1String("startProgram")) {
        close();
    }
}

QString KVZTipsWidget::settingsKey() const
{
    return QLatin1String(welcome ? ShowWelcomePageOnStartKey : ShowTipsOnStartKey);
}

// The pre-wrap style keeps the line breaks inside tips and the spaces before the links, which HTML
// would otherwise collapse. The entry is filled in last, so percent signs in it stay untouched.
QString KVZTipsWidget::page(const QString& entry) const
{
    const int size = welcome ? 19 : 18;
    return QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                          "<body style=\" font-size:13pt; font-weight:400; font-style:normal; "
                          "white-space: pre-wrap;\">"
                          "<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                          "-qt-block-indent:0; text-indent:0px;\"><span style=\" font-size:%1pt;\">%2</span>"
                          "</p></body></html>")
        .arg(size)
        .arg(entry);
}

QString KVZTipsWidget::welcomeText() const
{
    // Translations must keep the href words unchanged, since slot_anchorClicked compares them. The
    // line-height span opened here stays open for the links that follow.
    QString text = tr("<span style=\" font-weight:600;\">Willkommen!</span><br /><br />"
                      "Wie möchten Sie beginnen?<span style=\" line-height:1.5;\"><br /><br />"
                      "            <a href=\"openDemoProject\">Musterprojekt öffnen</a><br /><br />"
                      "            <a href=\"startHelp\">Kurzlehrgang starten</a>");
    // The video course exists in German only.
    if (QLocale().language() == QLocale::German)
        text += QStringLiteral("<br /><br />") + Indent +
                QStringLiteral("<a href=\"startYouTube\">Video-Lehrgang öffnen (YouTube)</a>");
    // Has to come last: its closing tag ends the span opened in the first part, with the video
    // link in between when there is one.
    text += tr("<br /><br />            <a href=\"startProgram\">Direkt zum Programm</a></span>");
    return text;
}

QStringList KVZTipsWidget::tipTexts() const
{
    // The order matters because the settings store a position, not a text: a tip inserted in the
    // middle shifts those after it, and a user may see one again.
    const QStringList texts = {
        tr("Hinweis: Um Hinweise zu dem jeweiligen Eingabefeld zu erhalten, können Sie den Mauszeiger über "
           "das "
           "entsprechende Element bewegen, es erscheint dann eine kurze Beschreibung."),
        tr("Als Bauleiter kritisieren Sie oftmals die Arbeit anderer. Kritisieren Sie die Sache, nie die "
           "Person."),
        tr("Müssen Sie deutliche Kritik an der Leistung anderer üben, so tun Sie dies möglichst unter vier "
           "Augen. "
           "Vor Zuschauern verteidigt sich jeder hartnäckiger."),
        tr("Um bei erforderlicher Kritik den anderen nicht sofort in eine Abwehrhaltung zu treiben, kann man "
           "mit "
           "anerkennenden Worten beginnen: \"Die Schalung steht sauber, an der Bewehrung müssen wir noch "
           "nacharbeiten.\""),
        tr("Jeder möchte in einer Auseinandersetzung derjenige sein, der Recht behält. Lassen Sie Ihrem "
           "Gegenüber "
           "einen Weg, ohne Gesichtsverlust einzulenken."),
        tr("Damit bei notwendigen Korrekturen Ihr Gegenüber das Gesicht wahren kann, können Sie versuchen "
           "ihn die "
           "Korrektur selbst vornehmen zu lassen, indem Sie ihn nur an das Problem heranführen:\n"
           "\"Wie schließen wir hier an die Abdichtung an?\""),
        tr("Anordnungen, die den Betroffenen zu einem Mehraufwand veranlassen sollen, brauchen "
           "Durchsetzungskraft "
           "und Autorität. Begründen Sie sie kurz und bleiben Sie dabei."),
        tr("Gespräche über Privates, Intimes oder Witzeleien können die Autorität reduzieren. Bleiben Sie "
           "freundlich, aber sachlich."),
        tr("Auf Bildung und akademische Grade kann man zurecht stolz sein. Auf der Baustelle überzeugen Sie "
           "jedoch durch Sachkenntnis und Verlässlichkeit."),
        tr("Sprechen Sie langsam und in kurzen, einfachen Sätzen. So werden Anweisungen auch bei Lärm und "
           "Zeitdruck verstanden."),
        tr("Ist eine Diskussion unvermeidlich, verzichten Sie auf Formulierungen, die den anderen "
           "herabwürdigen:\n"
           "\"Das weiß doch jeder!\" oder \"Das habe ich Ihnen schon dreimal gesagt!\""),
        tr("Wiederholen Sie Ihre Forderungen, ohne dabei ungehalten oder gar wütend zu werden. Ruhige "
           "Beharrlichkeit wirkt stärker als Lautstärke."),
        tr("Vergessen Sie Sprichworte wie \"Der Ton macht die Musik\" nicht: Auf der Baustelle gelten sie "
           "genauso wie im Büro."),
        tr("Wenn fremdsprachigen Bautätigen in Anbetracht Ihrer Anweisungen plötzlich die Deutschkenntnisse "
           "verloren gehen, scheuen Sie sich nicht davor, auf einen deutschsprachigen Ansprechpartner zu "
           "bestehen."),
        tr("Durch Lob können Sie Motivation herbeiführen, tragen Sie jedochnicht zu dick auf, sonst werden "
           "Sie "
           "schnell unglaubwürdig."),
        tr("Verstöße gegen Vorschriften werden oft mit der Frage nach dem Sinn der Vorschrift begründet:\n"
           "Erklären Sie den Sinn, wenn Sie ihn kennen; die Vorschrift gilt in jedem Fall."),
        tr("Abweichungen von Vorschriften werden oft über lange Zeiträume mittels Salami-Taktik etabliert:\n"
           "Achten Sie von Anfang an auf die Einhaltung, auch bei kleinen Abweichungen."),
        tr("Diskussionen sind zeitraubend und oftmals erfolglos. Halten Sie Entscheidungen fest und "
           "verweisen "
           "Sie darauf."),
        tr("Trotz der Rauheit der Baustelle sollte man seinen Mitmenschen stets mit Höflichkeit und Achtung "
           "begegnen."),
        tr("Bauen Sie Sympathie und Vertrauen auf, indem Sie Gemeinsamkeiten verdeutlichen:\n"
           "\"Wir wollen beide, dass der Bau pünktlich und mängelfrei fertig wird.\""),
        tr("Ist Ihr Gegenüber mit allen Wassern gewaschen, jemand, der Anweisungen selten vorbehaltlos "
           "ausführt, "
           "dann kann es manchmal sinnvoll sein, hart heranzugehen:\nSetzen Sie klare Fristen und "
           "dokumentieren Sie diese im Bautagebuch."),
    };
    QStringList result;
    // The shown number is the position plus one, so stored index 0 belongs to "Nr. 1" and 20 to
    // "Nr. 21".
    for (int i = 0; i < texts.size(); ++i)
        result << numbered(i + 1, texts.at(i));
    return result;
}
