// The traffic log: one shared window with one list of time-stamped rows, written
// by the links (every frame sent and received) and the central-unit services.
// It belongs to the current App: created hidden on first use, deleted with the
// App, and closing it only hides it, so rows gather whether it is shown or not.
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimer>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAction;
class QTableView;
class TrafficLogModel;

class WindowEthernetProtocol : public QWidget
{
public:
    // The one instance of the current App, created hidden on first use.
    static WindowEthernetProtocol *instance();

    // Appends the text as rows: one per non-empty piece between CR and LF, each
    // the time of day + " - " + piece. Off while gEtherProtFensterClearingLimit
    // is below 1; the settings 1 to 4 keep about that many times 5000 rows.
    static void AddLine(const QString &text);

    // The window title in the current language.
    void AdjustToLanguage();

    // The time-of-day stamp of a row: the locale's medium time (hours, minutes
    // and seconds, no zone).
    static QString TimeOfDayText(QTime time, const QLocale &locale);

    // Where AddLine takes the time of day from (the system clock unless told).
    void setTimeSource(std::function<QTime()> source);

    QTableView *ListBoxIncoming() const { return m_listBoxIncoming; }
    // Every row of the log, including those the list will show at its next update.
    const TrafficLogModel &rows() const { return *m_rows; }

    // Brings the list up to date now: the new rows shown, the last one added
    // selected and scrolled to. Otherwise it follows by itself a moment later.
    void updateList();

    // The window's commands (the application menu bar hands them on).
    void FileClose_Action();
    void EditCopy_Action();
    void EditCut_Action();
    void EditClear_Action();
    void EditSelectAll_Action();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit WindowEthernetProtocol(QWidget *parent = nullptr);
    template <class W>
    friend W *singleInstance();

    void addText(const QString &text);
    QString timeStamp();
    void copySelection();
    void removeSelection();
    void updateActions();

    TrafficLogModel *m_rows = nullptr;
    QTableView *m_listBoxIncoming = nullptr;
    QTimer m_listUpdate;
    bool m_selectLastAdded = false;

    std::function<QTime()> m_timeSource;
    QTime m_stampTime;
    QLocale m_stampLocale;
    QString m_stamp;

    QAction *m_copy = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_clear = nullptr;
    QAction *m_selectAll = nullptr;
};
