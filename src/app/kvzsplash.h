#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QPixmap>
#include <QSplashScreen>
#include <QString>

// The start-up's splash picture: the program's name over the line that says what it is,
// drawn in the user's language.
class KVZSplash
{
    Q_DECLARE_TR_FUNCTIONS(KVZSplash)

public:
    KVZSplash() = delete;

    // The picture without the line; the photo-size dialog shows it as its sample too.
    static constexpr const char* PicturePath = ":/KVZMainWindow/Resources/splash.jpg";
    // Where the line starts under the name: its left end on the baseline.
    static constexpr int LineX = 173;
    static constexpr int LineBaseline = 242;

    // "Bautagebuch" in the user's language.
    static QString line();
    // The desktop's font at the size of the name's lettering.
    static QFont lineFont();
    static QPixmap picture();
};

// The splash over the starting window: a click on it closes it and gives the focus to the field or
// the table under it, where the user aimed; it presses no button and runs no command.
class KVZSplashScreen : public QSplashScreen
{
public:
    explicit KVZSplashScreen(const QPixmap& picture);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
