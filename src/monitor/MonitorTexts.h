// The device monitor's own texts per language: the window's captions, help
// tags and menu texts, the device table's headings and the channel
// designations. English for every language without texts of its own.
#pragma once

#include <QString>
#include <QtGlobal>

namespace MonitorTexts {

struct WindowTexts
{
    QString title;
    QString protocolsLabel;
    QString devicesLabel;
    QString pingCaption;
    QString pingHelp;
    QString statusCaption;
    QString statusHelp;
    QString pollRateHelp;
    QString copyGraphic;
    QString autoPingCaption;
};

WindowTexts window(qint64 language);
// The heading of a device-table column (0 to 6 per language, 7 on "Status n").
QString heading(qint64 column, qint64 language);
// A channel designation in the language; unknown designations unchanged.
QString designation(const QString &key, qint64 language);

} // namespace MonitorTexts
