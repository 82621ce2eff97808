#include "tools/HostSearch.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

#include <utility>

namespace {

// How often a running search asks whether it is to stop: soon enough that
// closing the window or quitting ends it at once to the user's eye.
constexpr int kStopCheckMs = 50;

} // namespace

struct HostSearch::Question
{
    QString url;
    QPointer<QNetworkReply> reply;
    // A child of the reply.
    QPointer<Http::BodyReader> body;
    QMetaObject::Connection finished;
    // Owned by the client, like the reply: the time-out's own signal may end
    // the question, so the timer goes later, not at once.
    QPointer<QTimer> timeOut;
    bool timedOut = false;
};

HostSearch::HostSearch(QStringList hosts, Options options, Accepts accepts)
    : m_hosts(std::move(hosts))
    , m_options(std::move(options))
    , m_accepts(std::move(accepts))
{
    m_stopCheck.setInterval(kStopCheckMs);
    QObject::connect(&m_stopCheck, &QTimer::timeout, &m_loop, [this] {
        if (shouldStop && shouldStop()) {
            m_stopped = true;
            end();
        }
    });
}

HostSearch::~HostSearch()
{
    dropFrom(0);
}

HostSearch::Found HostSearch::run()
{
    if (shouldStop && shouldStop())
        return {};
    startMore();
    endIfDone();
    if (!m_ended) {
        m_stopCheck.start();
        m_loop.exec();
        m_stopCheck.stop();
    }
    dropFrom(0);
    return m_stopped ? Found{} : m_found;
}

void HostSearch::startMore()
{
    // No host after one that has answered needs asking.
    const qsizetype limit = m_found.index >= 0 ? m_found.index : m_hosts.size();
    while (!m_ended && m_next < limit && qsizetype(m_open.size()) < m_options.concurrent)
        start(m_next++);
}

void HostSearch::start(qsizetype index)
{
    const QString urlText = QStringLiteral("http://") + m_hosts.at(index) + m_options.path;
    const QUrl url = Http::requestUrl(urlText);
    if (!url.isValid()) {
        finish(index, Http::invalidAddress(urlText));
        return;
    }
    auto question = std::make_unique<Question>();
    Question &asked = *question;
    asked.url = urlText;
    asked.reply = m_client.get(QNetworkRequest(url));
    asked.body = new Http::BodyReader(*asked.reply, m_options.maxBodyBytes);
    m_open.emplace(index, std::move(question));

    asked.finished = QObject::connect(asked.reply, &QNetworkReply::finished, &m_client, [this, index] {
        const auto it = m_open.find(index);
        if (it == m_open.end())
            return;
        Question &done = *it->second;
        const Http::Result result =
            Http::resultOf(*done.reply, *done.body, done.timedOut, done.url, m_options.timeoutMs);
        drop(index);
        finish(index, result);
    });
    asked.timeOut = new QTimer(&m_client);
    asked.timeOut->setSingleShot(true);
    QObject::connect(asked.timeOut, &QTimer::timeout, &m_client, [this, index] {
        const auto it = m_open.find(index);
        if (it == m_open.end())
            return;
        // The abort ends the reply, which reports through its finished signal.
        it->second->timedOut = true;
        if (QNetworkReply *reply = it->second->reply)
            Http::abortRunning(*reply);
    });
    asked.timeOut->start(m_options.timeoutMs);
}

void HostSearch::finish(qsizetype index, const Http::Result &result)
{
    ++m_asked;
    if (onProgress)
        onProgress(m_asked, m_hosts.size());
    if (m_ended)
        return;
    if ((m_found.index < 0 || index < m_found.index) && m_accepts && m_accepts(result)) {
        m_found = {index, result};
        dropFrom(index + 1);
    }
    startMore();
    endIfDone();
}

void HostSearch::drop(qsizetype index)
{
    const auto it = m_open.find(index);
    if (it == m_open.end())
        return;
    std::unique_ptr<Question> question = std::move(it->second);
    m_open.erase(it);
    if (QTimer *timer = question->timeOut) {
        timer->stop();
        timer->deleteLater();
    }
    QObject::disconnect(question->finished);
    if (QNetworkReply *reply = question->reply) {
        Http::abortRunning(*reply);
        reply->deleteLater();
    }
}

void HostSearch::dropFrom(qsizetype index)
{
    while (!m_open.empty() && m_open.rbegin()->first >= index)
        drop(m_open.rbegin()->first);
}

void HostSearch::endIfDone()
{
    if (m_ended)
        return;
    if (m_found.index >= 0) {
        // Done once no host before the answer can still answer first.
        if (m_open.empty() || m_open.begin()->first > m_found.index)
            end();
        return;
    }
    if (m_next >= m_hosts.size() && m_open.empty())
        end();
}

void HostSearch::end()
{
    m_ended = true;
    m_loop.quit();
}
