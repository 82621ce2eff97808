// The device table's contextual menu (zoom, copy graphic, ask again) and the
// window's texts per language.
#include "monitor/WindowCS2Specials.h"

#include "App.h"
#include "core/CaptionFit.h"
#include "core/ListBoxExt.h"
#include "core/MenuBar1.h"
#include "core/PictureServices.h"
#include "monitor/MonitorTexts.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

namespace {
// Pixel size that the Zoom Default item sets on the device table's font.
constexpr qint64 kSpecialsDefaultTextSize = 11;

} // namespace

void WindowCS2Specials::ConstructContextualMenu(QMenu &base)
{
    base.addAction(menuItemCaption("ViewZoomIn"));
    base.addAction(menuItemCaption("ViewZoomOut"));
    base.addAction(menuItemCaption("ViewZoomDefault"));
    base.addSeparator();
    base.addAction(thisTextMenuCopyGraphic);
    // The two poll items appear only when the table has rows to ask.
    if (rowCount() > 0) {
        base.addAction(thisTextRueckmelderPollGeraetebeschreibung);
        base.addAction(thisTextRueckmelderPollStatusChannels);
    }
}

bool WindowCS2Specials::ContextualMenuAction(QAction *hitItem)
{
    // The item's caption is the key: UnifiedCMMAction matches the action by its text.
    return hitItem && UnifiedCMMAction(hitItem->text());
}

// Returns true when itemText matched a menu caption and its action ran, false otherwise. Captions
// are compared in the current language, as set by AdjustToLanguage.
bool WindowCS2Specials::UnifiedCMMAction(const QString &itemText)
{
    const auto setTextSize = [this](qint64 size) {
        // Below one point nothing would show; the table stays readable.
        m_textSize = qMax<qint64>(size, 1);
        QFont font = ListboxConnectedDevices->font();
        font.setPixelSize(int(m_textSize));
        ListboxConnectedDevices->setFont(font);
    };
    if (itemText == menuItemCaption("ViewZoomIn")) {
        setTextSize(m_textSize + 1);
    } else if (itemText == menuItemCaption("ViewZoomOut")) {
        setTextSize(m_textSize - 1);
    } else if (itemText == menuItemCaption("ViewZoomDefault")) {
        setTextSize(kSpecialsDefaultTextSize);
    } else if (itemText == thisTextMenuCopyGraphic) {
        copyGraphic();
    } else if (!thisTextRueckmelderPollGeraetebeschreibung.isEmpty()
               && itemText == thisTextRueckmelderPollGeraetebeschreibung) {
        // Asks every row again for its description and for each known channel, as after a Ping.
        ActionRequestAllAbfrageKanalStatusConfig(true);
    } else if (!thisTextRueckmelderPollStatusChannels.isEmpty() && itemText == thisTextRueckmelderPollStatusChannels) {
        // Takes the same path as pressing the button: one pass of measured values.
        PushButtonRequestAllMesswerte->click();
    } else {
        return false;
    }
    return true;
}

void WindowCS2Specials::copyGraphic()
{
    const qint64 rows = rowCount();
    qint64 r = ListboxConnectedDevices->ListIndex();
    // The selected row is used, or row 0 when nothing is selected or the index is out of range.
    if (r < 0 || r >= rows)
        r = 0;
    if (r < rows) {
        const std::shared_ptr<DeviceRecord> device = record(r);
        if (device && device->channelCount <= 0)
            r = 1 - r;
    }
    const std::shared_ptr<DeviceRecord> device = record(r);
    // A row without channels has no picture: nothing is copied.
    if (!device || device->channelCount <= 0)
        return;
    // The picture is one gauge wide and one gauge high per channel: the same stack that
    // PaintChannelGraphics draws into a cell.
    QImage picture = PictureServices::gmNewPicture(CS2AbfrageKanal::kWidth,
                                                   CS2AbfrageKanal::kHeight * device->channelCount,
                                                   app().gColorDepthInternalGBSPicts, false);
    if (picture.isNull())
        return;
    {
        // The painter is scoped so that painting ends before the image goes to the clipboard.
        QPainter g(&picture);
        if (!g.isActive())
            return;
        PaintChannelGraphics(r, g);
    }
    QGuiApplication::clipboard()->setImage(picture);
}

void WindowCS2Specials::AdjustToLanguage()
{
    const qint64 language = app().gLanguage;
    const MonitorTexts::WindowTexts texts = MonitorTexts::window(language);
    setWindowTitle(texts.title);
    StaticTextGFPactive->setText(texts.protocolsLabel);
    StaticTextCANdevices->setText(texts.devicesLabel);
    PushButtonPingAll->setText(texts.pingCaption);
    PushButtonPingAll->setToolTip(texts.pingHelp);
    PushButtonRequestAllMesswerte->setText(texts.statusCaption);
    PushButtonRequestAllMesswerte->setToolTip(texts.statusHelp);
    PopupMenuPollRate->setToolTip(texts.pollRateHelp);
    // The menu captions are stored so that UnifiedCMMAction compares against the current language.
    thisTextMenuCopyGraphic = texts.copyGraphic;
    CheckBoxSendAutoPing->setText(texts.autoPingCaption);
    ButtonGo->setToolTip(App::LanguageStringHelpTagGo());
    ButtonStop->setToolTip(App::LanguageStringHelpTagStop());
    thisTextRueckmelderPollStatusChannels = App::LanguageStringMesswerteAbfragen();
    thisTextRueckmelderPollGeraetebeschreibung = App::LanguageStringGeraetebeschreibungAbfragen();
    InitListBoxHeadings();
    // Runs after all texts are set, so it sees the new captions.
    CaptionFit::fitWindow(this);
}

void WindowCS2Specials::InitListBoxHeadings()
{
    const qint64 language = app().gLanguage;
    // Headings for the fixed columns: 0 uid, 1 type, 2 name, 3 serial number, 4 version, 5 gauges,
    // 6 channel count.
    for (const qint64 column : {0, 4, 1, 2, 3, 5, 6})
        ListboxConnectedDevices->SetHeading(column, MonitorTexts::heading(column, language));
    // Every column from 7 on is a channel column, with channel n in column n + 6.
    for (qint64 column = 7; column < ListboxConnectedDevices->ColumnCount(); ++column)
        ListboxConnectedDevices->SetHeading(column, MonitorTexts::heading(column, language));
}
