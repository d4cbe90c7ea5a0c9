/*
 * Declares the object whose invokable methods a script calls as gui.api once setupScriptEngine has
 * run on its engine. Files and buttons cross the border as plain strings and numbers.
 */
#pragma once

#include <QObject>
#include <QScriptable>

class QScriptEngine;

// The script global "gui": file choosers, message boxes and opening a file with
// the desktop's default application.
class KVZScriptGuiAPI : public QObject, protected QScriptable
{
    Q_OBJECT
public:
    explicit KVZScriptGuiAPI(QObject* parent = nullptr);

    // Call this before evaluating a script that uses "gui"; each engine gets an object of its own.
    static void setupScriptEngine(QScriptEngine* engine);

    Q_INVOKABLE QString getOpenFileName(const QString& filter);
    Q_INVOKABLE QString getOpenFileName2(const QString& filter, const QString& filename);
    Q_INVOKABLE QString getSaveFileName(const QString& filter);
    Q_INVOKABLE QString getSaveFileName2(const QString& filter, const QString& filename);
    // buttons is a bitwise or of gui.flags values.
    Q_INVOKABLE int critical(const QString& title, const QString& text, int buttons);
    Q_INVOKABLE int information(const QString& title, const QString& text, int buttons);
    Q_INVOKABLE int question(const QString& title, const QString& text, int buttons);
    Q_INVOKABLE int warning(const QString& title, const QString& text, int buttons);
    Q_INVOKABLE void shellExec(const QString& file);
};
