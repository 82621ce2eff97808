#include "mfx/MfxHeldValues.h"

#include <QLineEdit>
#include <QVariant>
#include <QWidget>

namespace {

constexpr char kTracker[] = "zelmHeldValue";

// One field's held text. A change by the user is announced by textEdited
// just before its textChanged; every other change is the window's own.
class HeldValueTracker : public QObject
{
public:
    explicit HeldValueTracker(QLineEdit *field)
        : QObject(field)
        , m_field(field)
        , m_held(field->text())
    {
        connect(field, &QLineEdit::textEdited, this, [this](const QString &text) {
            m_userChange = true;
            m_typed = text;
        });
        // A row handler may set this very field while its textChanged runs,
        // before this watcher hears of the user's text: only the typed text
        // is the user's.
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (m_userChange && text == m_typed)
                m_userChange = false;
            else
                m_held = text;
        });
    }

    QString held() const { return m_held; }

    void restore()
    {
        m_userChange = false;
        m_field->setText(m_held);
    }

    void keep() { m_held = m_field->text(); }

private:
    QLineEdit *m_field;
    QString m_held;
    QString m_typed;
    bool m_userChange = false; // textEdited came; its textChanged is the user's
};

HeldValueTracker *trackerOf(const QLineEdit *field)
{
    return field ? static_cast<HeldValueTracker *>(field->property(kTracker).value<QObject *>()) : nullptr;
}

} // namespace

namespace MfxHeldValues {

void watchFieldsOf(QWidget *root)
{
    for (QLineEdit *field : root->findChildren<QLineEdit *>()) {
        if (!trackerOf(field))
            field->setProperty(kTracker, QVariant::fromValue<QObject *>(new HeldValueTracker(field)));
    }
}

QString heldText(const QLineEdit *field)
{
    HeldValueTracker *tracker = trackerOf(field);
    return tracker ? tracker->held() : QString();
}

void restore(QLineEdit *field)
{
    if (HeldValueTracker *tracker = trackerOf(field))
        tracker->restore();
}

void keep(QLineEdit *field)
{
    if (HeldValueTracker *tracker = trackerOf(field))
        tracker->keep();
}

} // namespace MfxHeldValues
