// A presenter for tests: shows nothing and records everything.
// Records: beeps (count) and messages (every text shown, in order), and
// events (the interleaving, "beep", "message: <text>" or "ask save: <document>").
// Knobs: saveAnswers, the answers to save/discard/cancel questions in order
// (Cancel once the queue is empty, so an unscripted question never loses data).
// sheetAnswers: what the user does with each sheet shown, in order (for
// example click one of its buttons); an unscripted sheet is rejected, as if
// closed without an answer. menuChoices: the entry chosen in each pop-up
// menu, in order: by caption (a text), by position (MenuChoice::atPosition,
// counting separators as shownMenus lists them) or by tag
// (MenuChoice::withTag, the first entry whose data() equals it); an
// unscripted choice, or one that finds no entry or a separator, dismisses the
// menu. shownMenus: the captions of every pop-up menu shown ("-" for a
// separator); shownEntries: the same menus entry by entry, with tag, check
// mark and whether the entry has a picture.
// fileAnswers: the path chosen in each file dialog (open, folder or save), in
// order; an empty text, or none left, cancels. dialogs: every file dialog
// shown, with its kind ("open", "folder", "save"), title, prompt, filters and
// suggested name; events get "dialog <kind>: <title>".
// draggedPictures: every picture dragged, with its hot spot (draggedHotSpots);
// events get "drag picture: <width>x<height>"; dragFailsForMemory makes each
// drag throw std::bad_alloc before it starts; no drop target takes a drag.
#pragma once

#include "core/Presenter.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QMenu>
#include <QPoint>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <new>

class RecordingPresenter final : public Presenter
{
public:
    // How a scripted answer picks a menu entry. A text picks by caption, so
    // lists of captions read as before.
    struct MenuChoice
    {
        MenuChoice(const QString &text) : caption(text) {}
        MenuChoice(const char *text) : caption(QString::fromUtf8(text)) {}
        static MenuChoice atPosition(qsizetype index)
        {
            MenuChoice choice{QString()};
            choice.position = index;
            return choice;
        }
        static MenuChoice withTag(const QVariant &value)
        {
            MenuChoice choice{QString()};
            choice.tag = value;
            return choice;
        }

        QString caption;
        qsizetype position = -1;
        QVariant tag;
    };

    struct MenuEntry
    {
        QString caption; // "-" for a separator
        QVariant tag;
        bool checked = false;
        bool hasPicture = false;
    };

    void beep() override
    {
        ++beeps;
        events << QStringLiteral("beep");
    }
    void showMessage(const QString &text) override
    {
        messages << text;
        events << QStringLiteral("message: ") + text;
    }

    SaveChoice askSaveDiscardCancel(const QString &documentName) override
    {
        events << QStringLiteral("ask save: ") + documentName;
        return saveAnswers.isEmpty() ? SaveChoice::Cancel : saveAnswers.takeFirst();
    }

    void showModalWithin(QDialog &sheet, QWidget *parent) override
    {
        Q_UNUSED(parent);
        events << QStringLiteral("sheet: ") + sheet.objectName();
        sheet.show();
        if (sheetAnswers.isEmpty())
            sheet.reject();
        else
            sheetAnswers.takeFirst()(sheet);
        if (sheet.isVisible())
            sheet.close();
    }

    QAction *popUpMenu(QMenu &menu, const QPoint &globalPos) override
    {
        Q_UNUSED(globalPos);
        QStringList captions;
        QList<MenuEntry> entries;
        const auto actions = menu.actions();
        for (QAction *action : actions) {
            const QString caption = action->isSeparator() ? QStringLiteral("-") : action->text();
            captions << caption;
            entries << MenuEntry{caption, action->data(), action->isChecked(), !action->icon().isNull()};
        }
        shownMenus << captions;
        shownEntries << entries;
        events << QStringLiteral("menu: ") + captions.join(QLatin1Char('|'));
        if (menuChoices.isEmpty())
            return nullptr;
        const MenuChoice choice = menuChoices.takeFirst();
        if (choice.position >= 0) {
            QAction *action = choice.position < actions.size() ? actions.at(choice.position) : nullptr;
            return action && !action->isSeparator() ? action : nullptr;
        }
        for (QAction *action : actions) {
            if (action->isSeparator())
                continue;
            if (choice.tag.isValid() ? action->data() == choice.tag : action->text() == choice.caption)
                return action;
        }
        return nullptr;
    }

    struct FileDialog
    {
        QString kind;
        QString title;
        QString prompt;
        QStringList nameFilters;
        QString suggestedName;
    };

    QString chooseFileToOpen(const QString &title, const QString &prompt, const QStringList &nameFilters) override
    {
        return fileDialog({QStringLiteral("open"), title, prompt, nameFilters, {}});
    }
    QString chooseFolder(const QString &title, const QString &prompt) override
    {
        return fileDialog({QStringLiteral("folder"), title, prompt, {}, {}});
    }
    QString chooseFileToSave(const QString &title, const QString &prompt, const QStringList &nameFilters,
                             const QString &suggestedName) override
    {
        return fileDialog({QStringLiteral("save"), title, prompt, nameFilters, suggestedName});
    }

    Qt::DropAction dragPicture(QWidget *source, const QImage &picture, const QPoint &hotSpot,
                               const QCursor &cursor) override
    {
        Q_UNUSED(source);
        Q_UNUSED(cursor);
        if (dragFailsForMemory)
            throw std::bad_alloc();
        draggedPictures << picture;
        draggedHotSpots << hotSpot;
        events << QStringLiteral("drag picture: %1x%2").arg(picture.width()).arg(picture.height());
        return Qt::IgnoreAction;
    }

    QList<SaveChoice> saveAnswers;
    QList<std::function<void(QDialog &)>> sheetAnswers;
    QList<MenuChoice> menuChoices;
    QList<QStringList> shownMenus;
    QList<QList<MenuEntry>> shownEntries;
    int beeps = 0;
    QStringList messages;
    QStringList events;
    QStringList fileAnswers;
    QList<FileDialog> dialogs;
    bool dragFailsForMemory = false;
    QList<QImage> draggedPictures;
    QList<QPoint> draggedHotSpots;

private:
    QString fileDialog(const FileDialog &shown)
    {
        dialogs << shown;
        events << QStringLiteral("dialog ") + shown.kind + QStringLiteral(": ") + shown.title;
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    }
};
