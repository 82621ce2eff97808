// The preferences property-list reader. Odd first byte: the input is the
// preferences file, read into the settings at start-up; the settings written
// back and read again must write the same file (what the reader accepted is
// kept). Even first byte: the entries of the input through PListAccess alone;
// each entry written by the writers reads back as the same key and value.
#include "FuzzApp.h"
#include "FuzzTarget.h"

#include "App.h"
#include "core/PListAccess.h"
#include "core/PreferencesFile.h"
#include "support/RecordingPresenter.h"

#include <QBuffer>
#include <QFile>

#include <cmath>

namespace {

QByteArray preferencesBytes()
{
    QFile file(PreferencesFile::gmPreferencesFileNativePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void setPreferencesBytes(const QByteArray &bytes)
{
    QFile file(PreferencesFile::gmPreferencesFileNativePath());
    fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    fuzzCheck(file.write(bytes) == bytes.size());
}

// Reads the preferences file into a fresh set of the stored settings and
// returns what writing them gives.
QByteArray readAndWrite(const QByteArray &file, const QByteArray &defaults)
{
    App &a = FuzzApp::instance();
    // The defaults first: a read changes only the settings its file names.
    a.RecentFileMenuClearAll();
    setPreferencesBytes(defaults);
    PreferencesFile::ReadPreferencesFileAsPList();
    a.RecentFileMenuClearAll();
    setPreferencesBytes(file);
    PreferencesFile::ReadPreferencesFileAsPList();
    PreferencesFile::WritePreferencesFileAsPList();
    return preferencesBytes();
}

void preferencesFile(const QByteArray &input)
{
    // The settings of a fresh App, as written at its first quit.
    static const QByteArray defaults = [] {
        FuzzApp::instance();
        PreferencesFile::WritePreferencesFileAsPList();
        return preferencesBytes();
    }();
    const QByteArray first = readAndWrite(input, defaults);
    const QByteArray second = readAndWrite(first, defaults);
    if (first != second) {
        std::fprintf(stderr, "first write:\n%s\nsecond write:\n%s\n", first.constData(), second.constData());
        fuzzCheck(first == second);
    }
    FuzzApp::presenter().messages.clear();
    FuzzApp::presenter().events.clear();
}

// The key as the writers write it.
QString writtenKey(const QString &key)
{
    return key.left(1).toUpper() + key.mid(1);
}

void entries(const QByteArray &input)
{
    PListLineReader reader(input);
    PListAccess::ReadUntilDictBegin(&reader);
    while (!reader.atEnd()) {
        bool damaged = false;
        const QString key = PListAccess::ReadPListEntry(&reader, &damaged);
        if (damaged)
            break;
        if (key.isEmpty())
            continue;
        const QVariant value = PListAccess::VariantPListValue;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (value.typeId() == QMetaType::Bool) {
            PListAccess::WritePListBoolValue(&out, key, value.toBool());
        } else if (value.typeId() == QMetaType::Double) {
            const double number = value.toDouble();
            // Only whole numbers in range are integers the writer can give back.
            if (!(std::fabs(number) < 9.0e15) || number != std::trunc(number))
                continue;
            PListAccess::WritePListIntegerValue(&out, key, qint64(number));
        } else if (value.typeId() == QMetaType::QString) {
            PListAccess::WritePListStringValue(&out, key, value.toString());
        } else {
            fuzzCheck(!value.isValid());
            continue;
        }
        PListLineReader again(out.data());
        bool damagedAgain = false;
        const QString keyAgain = PListAccess::ReadPListEntry(&again, &damagedAgain);
        if (keyAgain != writtenKey(key) || PListAccess::VariantPListValue != value) {
            std::fprintf(stderr, "entry %s = %s\nwritten: %s\nread: %s = %s\n", qPrintable(key),
                         qPrintable(value.toString()), out.data().constData(), qPrintable(keyAgain),
                         qPrintable(PListAccess::VariantPListValue.toString()));
            fuzzCheck(false);
        }
        fuzzCheck(!damagedAgain);
    }
}

} // namespace

ZELM_FUZZ_TARGET(plist_reader)
{
    FuzzApp::instance();
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        preferencesFile(input);
    else
        entries(input);
    return 0;
}
