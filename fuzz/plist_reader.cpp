// The preferences property-list reader. Odd first byte: the input is the
// preferences file's content, read into the settings as at start-up; the
// settings written back and read again must write the same file (what the
// reader accepted is kept). Even first byte: the entries of the input through
// PListAccess alone; each entry written by the writers reads back as the same
// key and value.
#include "FuzzApp.h"
#include "FuzzTarget.h"

#include "App.h"
#include "core/PListAccess.h"
#include "core/PreferencesFile.h"
#include "support/RecordingPresenter.h"

#include <QBuffer>

#include <cmath>

namespace {

// What writing the settings gives.
QByteArray writtenPreferences()
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    PreferencesFile::WritePreferencesPList(&out);
    return out.data();
}

// The settings of a fresh App, taken once: every read starts from them, so
// a read changes only the settings its file names.
void resetSettings()
{
    App &a = FuzzApp::instance();
    static const CoreSettings fresh = a;
    static_cast<CoreSettings &>(a) = fresh;
    a.RecentFileMenuClearAll();
}

// Reads the preferences file's content into a fresh set of the stored
// settings and returns what writing them gives.
QByteArray readAndWrite(const QByteArray &file)
{
    resetSettings();
    PreferencesFile::ReadPreferencesPList(file);
    return writtenPreferences();
}

void expectReadBackAsWritten(const QByteArray &first)
{
    const QByteArray second = readAndWrite(first);
    if (first != second) {
        std::fprintf(stderr, "first write:\n%s\nsecond write:\n%s\n", first.constData(), second.constData());
        fuzzCheck(first == second);
    }
}

void preferencesFile(const QByteArray &input)
{
    // The settings of a fresh App as written, checked once. An input that
    // changes no setting writes just that, so reading it back again would
    // only repeat this check.
    static const QByteArray defaults = [] {
        const QByteArray written = readAndWrite(QByteArray());
        expectReadBackAsWritten(written);
        return written;
    }();
    const QByteArray first = readAndWrite(input);
    if (first != defaults)
        expectReadBackAsWritten(first);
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
