// The start window: the program icon, name, purpose and version. It is the
// application's default window and doubles as the About window; there is one,
// closing it only hides it, and it lives until the App goes.
#pragma once

#include "core/MenuClient.h"

#include <QMainWindow>

class QLabel;

class WindowMain : public QMainWindow, public MenuClient
{
    Q_OBJECT

public:
    // The shared instance, created (and opened) on first use. It is destroyed
    // with the App, at quit.
    static WindowMain *instance();
    // True while the shared instance exists; does not create it.
    static bool hasInstance();

    explicit WindowMain(QWidget *parent = nullptr);
    ~WindowMain() override;

    // The About command: show the start window, even after it was closed.
    static void About();

    // File > Close: hide, keeping the window. Returns true (handled).
    bool FileClose();

    bool handlesMenuItem(const QString &name) const override;
    void menuAction(const QString &name) override;
    // Event_EnableMenuItems. The Window menu is rebuilt by the shared enabling
    // for every window, so it is not repeated here.
    void enableMenuItems(MenuBar1 &menus) override;

    // The area below the menu bar, whose size is the stored window size.
    QWidget *content() const { return m_content; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Event_Open();
    void Event_Resized();
    void storeSize() const;
    void setContentSize(int width, int height);

    QWidget *m_content = nullptr;
    QLabel *CanvasIcon = nullptr;
    QLabel *CanvasJapaneseText = nullptr;
    QLabel *StaticTextBackupFiles = nullptr;
    QLabel *StaticTextVersion = nullptr;
};
