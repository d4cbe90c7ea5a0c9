#include "kvzlanguagewidget.h"

#include "kvzautotexts.h"

#include "ui_kvzlanguagewidget.h"

#include "kvzdialogs.h"
#include "kvzdocument.h"
#include "kvzlanguages.h"
#include "kvzmessagebox.h"
#include "kvzopeningfocus.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSettings>

const QString KVZLanguageWidget::reopenFilenameKey = QStringLiteral("file/reopenFilename");

KVZLanguageWidget::KVZLanguageWidget(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ui(new Ui_KVZLanguageWidgetClass)
{
    ui->setupUi(this);
    actionLoad();
    connect(this, &QDialog::accepted, this, &KVZLanguageWidget::actionSave);
    connect(this, &QDialog::rejected, this, &KVZLanguageWidget::actionLoad);
}

KVZLanguageWidget::~KVZLanguageWidget() = default;

void KVZLanguageWidget::setDocument(KVZDocument* doc)
{
    document = doc;
}

void KVZLanguageWidget::setMainWindow(QWidget* window, std::function<bool()> closeDocumentWithPrompt)
{
    mainWindow = window;
    closeDocument = std::move(closeDocumentWithPrompt);
}

QList<QPair<QRadioButton*, int>> KVZLanguageWidget::radioCodes() const
{
    return {{ui->radioButtonLangGerman, KVZLanguages::German},
            {ui->radioButtonLangGerman_2, KVZLanguages::GermanUser},
            {ui->radioButtonLangEnglish, KVZLanguages::English},
            {ui->radioButtonLangEnglish_2, KVZLanguages::EnglishUser},
            {ui->radioButtonLangEnglishUS, KVZLanguages::EnglishUS},
            {ui->radioButtonLangSpanish, KVZLanguages::Spanish},
            {ui->radioButtonLangSpanish_2, KVZLanguages::SpanishUser}};
}

void KVZLanguageWidget::showEvent(QShowEvent* event)
{
    actionLoad();
    KVZOpeningFocus::followChoices(this);
    QDialog::showEvent(event);
}

void KVZLanguageWidget::actionLoad()
{
    // The language the program runs in, also while no setting is stored yet.
    loaded = KVZLanguages::codeInForce(QSettings());
    // Auto-exclusive buttons cannot be unchecked one by one; switch it off meanwhile.
    for (const auto& rc : radioCodes()) {
        rc.first->setAutoExclusive(false);
        rc.first->setChecked(rc.second == loaded);
        rc.first->setAutoExclusive(true);
    }
}

void KVZLanguageWidget::actionSave()
{
    for (const auto& rc : radioCodes()) {
        if (rc.first->isChecked()) {
            chosen = rc.second;
            // OK on the system's language, ticked while none is stored, stores nothing: the
            // program goes on following the system's language.
            QSettings settings;
            if (chosen != loaded || settings.contains(KVZAutoTexts::LanguageSettingsKey))
                settings.setValue(KVZAutoTexts::LanguageSettingsKey, chosen);
            return;
        }
    }
    // Nothing checked (no valid code stored yet): keep what is stored.
    chosen = loaded;
}

void KVZLanguageWidget::on_pushButtonOk_clicked()
{
    accept();
    if (chosen == loaded)
        return;
    if (!document || !mainWindow)
        return;
    if (!askForRestart()) {
        actionLoad();
        return;
    }
    restartNow();
}

void KVZLanguageWidget::on_pushButtonCancel_clicked()
{
    reject();
}

bool KVZLanguageWidget::askForRestart()
{
    QMessageBox box(QMessageBox::Question, tr("Sprache wurde geändert"),
                    tr("Soll das Programm jetzt neu gestartet werden?"), QMessageBox::Yes | QMessageBox::No);
    box.setInformativeText(tr("(Die neue Spracheinstellung erfordert einen Programm-Neustart)"));
    box.button(QMessageBox::Yes)->setText(tr("Jetzt neu starten"));
    box.button(QMessageBox::No)->setText(tr("Später neu starten"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return KVZMessageBox::exec(box) == QMessageBox::Yes;
}

bool KVZLanguageWidget::restartNow()
{
    const QString path = document ? document->getFilepath() : QString();
    QSettings().setValue(reopenFilenameKey, path);
    if (!closeDocument || !closeDocument()) {
        // No restart: a path left behind would make the next ordinary start reopen it
        // and ignore the file the user asks for.
        QSettings().remove(reopenFilenameKey);
        return false;
    }
    KVZDialogs::exitApplication(RESTART_CODE);
    return true;
}
