#include "core/WindowSheetYesNoCancel.h"

#include "App.h"
#include "core/LayoutFont.h"
#include "core/Pictures.h"
#include "core/SingleInstance.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kWidth = 334;
constexpr int kBaseHeight = 110;

} // namespace

WindowSheetYesNoCancel *WindowSheetYesNoCancel::instance()
{
    return singleInstance<WindowSheetYesNoCancel>();
}

WindowSheetYesNoCancel::WindowSheetYesNoCancel()
    : QDialog(nullptr, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("WindowSheetYesNoCancel"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(false);

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(8, 14, 66, 67);
    Canvas1->setPixmap(QPixmap::fromImage(Pictures::named(QStringLiteral("BlueBallText03small.png"))));

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    StaticText1->setTextFormat(Qt::PlainText);
    setLayoutFont(StaticText1, 12);
    StaticText1->setGeometry(79, 10, 235, kBaseHeight - 20);

    // Neither button follows the focus as the default, so Return always
    // confirms; and neither answers Escape (see keyPressEvent).
    PushButtonNo = new QPushButton(this);
    PushButtonNo->setObjectName(QStringLiteral("PushButtonNo"));
    PushButtonNo->setAutoDefault(false);
    PushButtonNo->setGeometry(145, kBaseHeight - 35, 70, 18);
    connect(PushButtonNo, &QPushButton::clicked, this, &WindowSheetYesNoCancel::PushButtonNo_Action);

    PushButtonYes = new QPushButton(this);
    PushButtonYes->setObjectName(QStringLiteral("PushButtonYes"));
    PushButtonYes->setAutoDefault(false);
    PushButtonYes->setDefault(true);
    PushButtonYes->setGeometry(240, kBaseHeight - 35, 70, 18);
    connect(PushButtonYes, &QPushButton::clicked, this, &WindowSheetYesNoCancel::PushButtonYes_Action);

    setTabOrder(PushButtonNo, PushButtonYes);
    setFixedSize(kWidth, kBaseHeight);
}

void WindowSheetYesNoCancel::CheckHeight(qint64 length)
{
    // The rule has no upper limit; only a widget's largest size bounds it.
    const qint64 height = length <= 100 ? kBaseHeight : std::min<qint64>(length / 100 * 50 + kBaseHeight, QWIDGETSIZE_MAX);
    setFixedSize(kWidth, int(height));
    StaticText1->resize(StaticText1->width(), int(height) - 20);
    PushButtonNo->move(PushButtonNo->x(), int(height) - 35);
    PushButtonYes->move(PushButtonYes->x(), PushButtonNo->y());
}

void WindowSheetYesNoCancel::PushButtonYes_Action()
{
    app().gYesNoResult = true;
    accept();
}

void WindowSheetYesNoCancel::PushButtonNo_Action()
{
    app().gYesNoResult = false;
    reject();
}

void WindowSheetYesNoCancel::keyPressEvent(QKeyEvent *event)
{
    // Only the two buttons answer: a dialog would take Escape as cancel.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void WindowSheetYesNoCancel::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    StaticText1->resize(StaticText1->width(), height() - 20);
    PushButtonNo->move(PushButtonNo->x(), height() - 40);
    PushButtonYes->move(PushButtonYes->x(), PushButtonNo->y());
    update();
}

void WindowSheetYesNoCancel::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // Closing deletes the sheet only later; the next question must not reuse
    // the closing one. A hide by the system (its parent minimised) keeps it.
    if (!event->spontaneous() && instanceSlot<WindowSheetYesNoCancel>() == this)
        instanceSlot<WindowSheetYesNoCancel>().clear();
}
