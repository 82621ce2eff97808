#include "mfx/WindowMfxProgramming.h"

#include "App.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace {
constexpr qint64 kFirstMfxUid = 0x4000;
constexpr qint64 kLastMfxUid = 0x7FFF;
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

void WindowMfxProgramming::DetectDeviceConnected()
{
    thisDeviceConnected = app().gDevice;
}
