#include "tools/HostSearch.h"

#include "link/HttpClient.h"

#include <QUrl>

#include <utility>

namespace {

// How often a running search asks whether it is to stop: soon enough that
// closing the window or quitting ends it at once to the user's eye.
constexpr int kStopCheckMs = 50;

} // namespace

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
    auto *request = new HttpGetRequest(url, urlText, m_options.maxBodyBytes, &m_requests);
    m_open.emplace(index, request);
    QObject::connect(request, &HttpGetRequest::finished, &m_requests, [this, index, request] {
        const Http::Result result = request->result();
        drop(index);
        finish(index, result);
    });
    request->start(m_options.timeoutMs);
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
    const QPointer<HttpGetRequest> request = it->second;
    m_open.erase(it);
    // A request may be dropped from its own signal, so it goes later.
    if (request) {
        request->abort();
        request->deleteLater();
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
