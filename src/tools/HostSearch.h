// The network search's questions: one HTTP GET of the same path per host, a
// bounded number at a time, and the first host in the list's order whose
// answer counts. Hosts are asked in list order; once a host has answered, no
// host after it is asked any more and those still waiting are dropped, and the
// search ends when every host before it has answered or given up. So the
// result is the one that asking the hosts one after the other would give, in
// about the time of the slowest few. Widget-free.
#pragma once

#include "link/HttpGet.h"

#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>

class HttpGetRequest;

class HostSearch
{
public:
    struct Options
    {
        QString path;
        int timeoutMs = 1000;
        int concurrent = 64;
        // A device description is a few hundred bytes; whatever sends more
        // is no central unit and is not held on to.
        qint64 maxBodyBytes = 1024 * 1024;
    };
    // Whether a host's result is the answer looked for.
    using Accepts = std::function<bool(const Http::Result &)>;

    struct Found
    {
        qsizetype index = -1; // in the host list; -1 when none answered
        Http::Result result;
    };

    HostSearch(QStringList hosts, Options options, Accepts accepts);
    ~HostSearch();
    HostSearch(const HostSearch &) = delete;
    HostSearch &operator=(const HostSearch &) = delete;

    // Told after each host that has answered or given up: how many have, of
    // how many hosts.
    std::function<void(qsizetype asked, qsizetype total)> onProgress;
    // Asked now and then while the search runs; true ends it at once, without
    // a result. Events run meanwhile, so the caller may be gone by then.
    std::function<bool()> shouldStop;

    // Asks the hosts and waits, events running, until the search ends.
    Found run();

private:
    void startMore();
    void start(qsizetype index);
    void finish(qsizetype index, const Http::Result &result);
    void drop(qsizetype index);
    void dropFrom(qsizetype index);
    void endIfDone();
    void end();

    QStringList m_hosts;
    Options m_options;
    Accepts m_accepts;

    // Declared before the open requests: they belong to it.
    QObject m_requests;
    // The hosts still being asked, by their index in the list.
    std::map<qsizetype, QPointer<HttpGetRequest>> m_open;
    QEventLoop m_loop;
    QTimer m_stopCheck;

    qsizetype m_next = 0;
    qsizetype m_asked = 0;
    Found m_found;
    bool m_ended = false;
    bool m_stopped = false;
};
