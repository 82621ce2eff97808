#include "mfx/WindowMfxProgramming.h"

#include "core/SingleInstance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QVBoxLayout>

namespace {
QPointer<WindowMfxProgramming> s_instance;

constexpr qint64 kFirstMfxUid = 0x4000;
constexpr qint64 kLastMfxUid = 0x7FFF;
}

WindowMfxProgramming *WindowMfxProgramming::instance()
{
    return singleInstance(s_instance);
}

WindowMfxProgramming *WindowMfxProgramming::create()
{
    auto *window = new WindowMfxProgramming;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(&app(), &QObject::destroyed, window, [window] { delete window; });
    return window;
}

WindowMfxProgramming::WindowMfxProgramming()
{
    setObjectName(QStringLiteral("WindowMfxProgramming"));
    auto *layout = new QVBoxLayout(this);
    EditValueMainAddr = new QLineEdit(this);
    EditValueMainAddr->setObjectName(QStringLiteral("EditValueMainAddr"));
    HinweisTextSchreibErfolg = new QLabel(this);
    HinweisTextSchreibErfolg->setObjectName(QStringLiteral("HinweisTextSchreibErfolg"));
    layout->addWidget(EditValueMainAddr);
    layout->addWidget(HinweisTextSchreibErfolg);
    AdjustToLanguage();
}

void WindowMfxProgramming::AdjustToLanguage(qint64 deviceConnected)
{
    Q_UNUSED(deviceConnected);
    setWindowTitle(QStringLiteral("mfx programming"));
}

void WindowMfxProgramming::SetLocalID(qint64 uid)
{
    if (uid >= kFirstMfxUid && uid <= kLastMfxUid) {
        EditValueMainAddr->setText(QString::number(uid));
        return;
    }
    EditValueMainAddr->clear();
    QPalette palette = HinweisTextSchreibErfolg->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    HinweisTextSchreibErfolg->setPalette(palette);
    HinweisTextSchreibErfolg->setText(QStringLiteral("Error: invalid address"));
}
