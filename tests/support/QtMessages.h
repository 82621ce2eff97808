// Records what Qt and the program write to its message handler (qWarning and
// the like, from any thread) while an object of this class lives, and passes
// it on as well.
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

class QtMessages
{
public:
    QtMessages()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&QtMessages::record);
    }
    ~QtMessages()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QtMessages(const QtMessages &) = delete;
    QtMessages &operator=(const QtMessages &) = delete;

    // The messages so far that contain text.
    QStringList containing(const QString &text) const
    {
        const QMutexLocker lock(&m_mutex);
        return m_messages.filter(text);
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (QtMessages *self = s_current) {
            {
                const QMutexLocker lock(&self->m_mutex);
                self->m_messages << message;
            }
            if (self->m_previous)
                self->m_previous(type, context, message);
        }
    }

    static inline QtMessages *s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_messages;
};
