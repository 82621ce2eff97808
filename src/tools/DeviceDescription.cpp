/*
 * Parses a device description line by line into a Row, keeping a running model digit that starts
 * at the default. A serial-number line builds the device text from the digit known so far. A later
 * article-number line patches that digit into the text already built. isCentralUnitAnswer is a
 * separate check on the raw HTTP answer.
 */
#include "tools/DeviceDescription.h"

#include "backup/TextInputString.h"

namespace {

const QString kSerialNumber = QStringLiteral(".sernum=");
const QString kHardwareVersion = QStringLiteral(".hardvers=");
const QString kArticleNumber = QStringLiteral(".articleno=");
const QString kDefaultModel = QStringLiteral("2");

QString valueOf(const QString &line)
{
    // Lines reaching here hold a key ending in "=", so the first "=" is found. In "x.sernum=123=y"
    // the value is "123".
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    const qsizetype next = line.indexOf(QLatin1Char('='), equals + 1);
    return next < 0 ? line.mid(equals + 1) : line.mid(equals + 1, next - equals - 1);
}

QString deviceText(const QString &model, const QString &serialNumber)
{
    return QStringLiteral("CS") + model + QStringLiteral(" #") + serialNumber;
}

} // namespace

namespace DeviceDescription {

QString modelDigit(const QString &articleNumber)
{
    if (articleNumber == QLatin1String("60216") || articleNumber == QLatin1String("60226"))
        return QStringLiteral("3");
    if (articleNumber == QLatin1String("60217") || articleNumber == QLatin1String("60227"))
        return QStringLiteral("4");
    return kDefaultModel;
}

Row read(const QString &text)
{
    Row row;
    // A serial number read before any article number gets the default digit "2".
    QString model = kDefaultModel;
    TextInputString lines(text);
    while (!lines.IsEOF()) {
        const QString line = lines.ReadLine();
        if (line.contains(kSerialNumber, Qt::CaseInsensitive)) {
            row.device = deviceText(model, valueOf(line));
        } else if (line.contains(kHardwareVersion, Qt::CaseInsensitive)) {
            row.version = valueOf(line);
        } else if (line.contains(kArticleNumber, Qt::CaseInsensitive)) {
            model = modelDigit(valueOf(line));
            if (!row.device.isEmpty())
                row.device = QStringLiteral("CS") + model + row.device.mid(3);
        }
    }
    return row;
}

bool isCentralUnitAnswer(int status, const QByteArray &body)
{
    // The body is lower-cased first, so the not-found phrase matches in any letter case.
    return status == 200 && !body.isEmpty() && !body.toLower().contains("404 - not found");
}

} // namespace DeviceDescription
