// The shell that the small calculator windows share: one fixed-size window
// with the application's menu bar, its texts applied on every activation (with
// File > Close's plain caption), and File > Close or the close box destroying
// it, so the next opening starts afresh.
#pragma once

#include "core/MenuClient.h"
#include "i18n/LanguageClient.h"

#include <QMainWindow>

class CalculatorWindow : public QMainWindow, public LanguageClient, public MenuClient
{
public:
    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;

    // Closes and so destroys the window; the item counts as handled.
    bool _FileClose_Action();

    // The controls' parent: the window's inner area below the menu bar.
    QWidget *content() const { return m_content; }

protected:
    // name: the window's objectName; width x height: its inner size.
    CalculatorWindow(const QString &name, int width, int height);

    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Lets the single-instance accessor forget the window once it is closing,
    // before it is actually deleted.
    virtual void forgetInstance() = 0;

private:
    void Event_Activate();

    QWidget *m_content = nullptr;
};
