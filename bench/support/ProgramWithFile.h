// The program with one file of the benchmark's own on disk, ready for
// App::OpenFile: its config folder is private, and whatever it asks the user
// is answered by a recording presenter. The folders go with it.
#pragma once

#include "App.h"
#include "support/RecordingPresenter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class ProgramWithFile
{
public:
    ProgramWithFile(const QString &fileName, const QByteArray &contents)
        : bytes(contents)
    {
        qputenv("XDG_CONFIG_HOME", m_config.path().toLocal8Bit());
        auto presenter = std::make_unique<RecordingPresenter>();
        m_presenter = presenter.get();
        m_app = std::make_unique<App>(nullptr, std::move(presenter));
        path = QDir(m_folder.path()).filePath(fileName);
        QFile file(path);
        m_written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // False when the file could not be written.
    bool written() const { return m_written; }
    RecordingPresenter &presenter() { return *m_presenter; }

    // The window of that class which opening the file made; none when it
    // did not open.
    template<class Window>
    static Window *openedWindow()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *found = qobject_cast<Window *>(window))
                return found;
        }
        return nullptr;
    }

    static QImage painted(QWidget *widget) { return widget->grab().toImage(); }

    QString path;
    QByteArray bytes;

private:
    QTemporaryDir m_config;
    QTemporaryDir m_folder;
    RecordingPresenter *m_presenter = nullptr;
    std::unique_ptr<App> m_app;
    bool m_written = false;
};
