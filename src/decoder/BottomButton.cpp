/*
 * Makes a toolbar button that builds three looks from one picture: default, hover and pressed.
 * SetIcon centres the picture on a fresh image of the button's size, then recolours copies through
 * HighlightPixel. The mouse events swap the backdrop among these looks and then call the owner's
 * callbacks. A release reaches onMouseUp only when onMouseDown reported the click as taken.
 * HelpTagType picks the tooltip, and AdjustHelpTagToLanguage applies it again after a language
 * change.
 */
#include "decoder/BottomButton.h"

#include "App.h"
#include "i18n/TextMethod.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <optional>

namespace {

// The tooltips that are the button's own rather than shared texts.
// clang-format off
constexpr LanguageTexts AddRow{u"add row", u"ajouter une ligne", u"Zeile hinzufügen", u"aggiungi una riga", u"rij toevoegen", u"lägg till rad", u"añadir una fila", u"tilføj række", u"adicionar uma linha", u"legg til rad", u"行を追加"};
constexpr LanguageTexts PopupTaskMenu{u"popup task menu", u"ouvrir le menu des tâches", u"Aufgabenmenü öffnen", u"apri il menu delle attività", u"takenmenu openen", u"öppna uppgiftsmenyn", u"abrir el menú de tareas", u"åbn opgavemenuen", u"abrir o menu de tarefas", u"åpne oppgavemenyen", u"タスクメニューを開く"};
constexpr LanguageTexts ResizeColumnWidth{u"resize column width", u"ajuster la largeur de la colonne", u"Spaltenbreite anpassen", u"regola la larghezza della colonna", u"kolombreedte aanpassen", u"ändra kolumnbredd", u"ajustar el ancho de la columna", u"tilpas kolonnebredde", u"ajustar a largura da coluna", u"endre kolonnebredde", u"列幅を変更"};
constexpr LanguageTexts LoadSoundFile{u"load associated sound-file", u"charger le fichier son associé", u"zugehörige Sounddatei laden", u"carica il file audio associato", u"bijbehorend geluidsbestand laden", u"läs in tillhörande ljudfil", u"cargar el archivo de sonido asociado", u"indlæs tilhørende lydfil", u"carregar o ficheiro de som associado", u"last inn tilhørende lydfil", u"関連するサウンドファイルを読み込む"};
constexpr LanguageTexts GoToFirstRouteAddr{u"go to first address of routes", u"aller à la première adresse des itinéraires", u"gehe zur ersten Fahrstraßenadresse", u"vai al primo indirizzo degli itinerari", u"ga naar het eerste adres van de rijwegen", u"gå till första adressen för tågvägar", u"ir a la primera dirección de los itinerarios", u"gå til første adresse for togveje", u"ir para o primeiro endereço dos itinerários", u"gå til første adresse for togveier", u"ルートの最初のアドレスに移動"};
// clang-format on

// Greys and whites of the hover look at or above this in every channel keep
// their colour, so a white ground stays white.
constexpr int kNearWhite = 200;
const QColor kPressedEdge(100, 100, 100);

int channel(int value)
{
    return std::clamp(value, 0, 255);
}

float unit(double value)
{
    return float(std::clamp(value, 0.0, 1.0));
}

// Grey has no hue of its own; it counts as red, the start of the circle.
double hueOf(const QColor &colour)
{
    const double hue = colour.hsvHueF();
    return hue < 0 ? 0.0 : hue;
}

QColor fromHsv(double hue, double saturation, double value)
{
    // Scaling can push a component out of range, for example a saturation of 0.8 × 1.3 = 1.04, so
    // every input is clamped to 0..1 before Qt builds the colour.
    return QColor::fromHsvF(unit(hue), unit(saturation), unit(value)).toRgb();
}

QColor scaled(const QColor &colour, double saturationFactor, double valueFactor)
{
    return fromHsv(hueOf(colour), colour.hsvSaturationF() * saturationFactor, colour.valueF() * valueFactor);
}

QColor opaque(int red, int green, int blue)
{
    return QColor(channel(red), channel(green), channel(blue));
}

// With no App these three fall back to fixed values, so the button can still build its looks and
// colours.
qint64 colourDepth()
{
    return App::exists() ? app().gColorDepthToolbarButtons : 32;
}

QColor buttonDefault()
{
    return App::exists() ? app().gControlFensterColorButtonDefault : QColor(222, 222, 222);
}

QColor buttonActive()
{
    return App::exists() ? app().gControlFensterColorButtonActive : QColor(255, 73, 0);
}

// Applies rule to every pixel in place; a pixel for which the rule returns nullopt keeps its
// colour.
template<typename Rule>
void recolour(QImage &picture, Rule rule)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (const auto changed = rule(pixel))
                picture.setPixelColor(x, y, *changed);
        }
    }
}

} // namespace

// ------------------------------------------------------------------ events

void BottomButton::Event_Open()
{
    // Rebuilds the three looks from the backdrop already set, so they match the button's size at
    // opening. The help-tag type is reset to -1 without touching the tooltip itself.
    if (!Backdrop().isNull())
        SetIcon(Backdrop());
    HelpTagType = -1;
    if (onOpen)
        onOpen();
}

void BottomButton::Event_MouseEnter()
{
    SetBackdrop(IconOver);
    if (onMouseEnter)
        onMouseEnter();
}

void BottomButton::Event_MouseExit()
{
    SetBackdrop(IconDefault);
    if (onMouseExit)
        onMouseExit();
}

void BottomButton::Event_MouseUp(int x, int y)
{
    // The release always returns the button to its default look, even while the pointer is still
    // over it.
    SetBackdrop(IconDefault);
    if (onMouseUp)
        onMouseUp(x, y);
}

bool BottomButton::Event_MouseDown(int x, int y)
{
    SetBackdrop(IconPressed);
    // Without an onMouseDown no click is ever taken, so no release is passed on.
    return onMouseDown ? onMouseDown(x, y) : false;
}

void BottomButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    // The owner's reaction may close the window that holds the button.
    const QPointer<BottomButton> self(this);
    const bool taken = Event_MouseDown(int(event->position().x()), int(event->position().y()));
    // The owner may have deleted the button in its reaction; the guard keeps the member from being
    // written after that.
    if (self)
        m_clickTaken = taken;
}

void BottomButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // A click the owner did not take ends without a release of its own, so
    // the pressed look stays until the pointer leaves.
    if (!m_clickTaken)
        return;
    // The flag is cleared first, so a second release without a new press is not passed on.
    m_clickTaken = false;
    Event_MouseUp(int(event->position().x()), int(event->position().y()));
}

void BottomButton::enterEvent(QEnterEvent *)
{
    Event_MouseEnter();
}

void BottomButton::leaveEvent(QEvent *)
{
    Event_MouseExit();
}

// ------------------------------------------------------------------ looks

void BottomButton::SetIcon(const QImage &picture)
{
    if (picture.isNull()) {
        // A null picture clears all three looks instead of drawing them.
        IconDefault = IconOver = IconPressed = QImage();
        return;
    }
    const int w = width();
    const int h = height();
    // Centres the picture: a 30-pixel-wide button and a 20-pixel-wide picture give left = 5. A
    // picture larger than the button gives a negative offset and is cut off at the edges.
    const int left = (w - picture.width()) / 2;
    const int top = (h - picture.height()) / 2;
    // A look that cannot be made falls back to the one before it, the first to
    // the picture itself.
    const auto drawn = [&](int dx, int dy) {
        QImage look = App::gmNewPicture(w, h, colourDepth(), false);
        if (!look.isNull()) {
            QPainter painter(&look);
            painter.drawImage(left + dx, top + dy, picture);
        }
        return look;
    };

    // Each look falls back in a chain. If the default look fails, all three become the bare
    // picture. If the hover look fails, it copies the default. If the pressed look fails, it
    // copies the hover.
    IconDefault = drawn(0, 0);
    if (IconDefault.isNull()) {
        IconDefault = IconOver = IconPressed = picture;
        return;
    }

    IconOver = drawn(0, 0);
    if (IconOver.isNull()) {
        IconOver = IconPressed = IconDefault;
        return;
    }
    // The hover look uses type 5 on every pixel except those at or above kNearWhite in all three
    // channels.
    recolour(IconOver, [](const QColor &pixel) -> std::optional<QColor> {
        if (pixel.red() >= kNearWhite && pixel.green() >= kNearWhite && pixel.blue() >= kNearWhite)
            return std::nullopt;
        return HighlightPixel(pixel, 5, false);
    });

    // The pressed look is the picture shifted one pixel right and down. It gets a grey line along
    // its top and left edges, and every pixel passes through type 0, which takes the default
    // branch: saturation ×1.2, value ×0.9.
    IconPressed = drawn(1, 1);
    if (IconPressed.isNull()) {
        IconPressed = IconOver;
        return;
    }
    {
        QPainter painter(&IconPressed);
        painter.setPen(QPen(kPressedEdge, 1));
        painter.drawLine(0, 0, w - 1, 0);
        painter.drawLine(0, 0, 0, h - 1);
    }
    recolour(IconPressed, [](const QColor &pixel) -> std::optional<QColor> { return HighlightPixel(pixel, 0, false); });
}

QColor BottomButton::HighlightPixel(const QColor &colour, qint64 type, bool flag)
{
    const QColor c = colour.toRgb();
    // The darkening that types 1 to 5 start from.
    const auto darkened = [&c] { return scaled(c, 1.3, 0.5); };

    switch (type) {
    case 1: {
        const QColor d = darkened();
        return opaque(3 * d.red(), 3 * d.green() / 2, d.blue());
    }
    case 2: {
        const QColor d = darkened();
        return opaque(d.red(), 3 * d.green(), 3 * d.blue() / 2);
    }
    case 3: {
        const QColor d = darkened();
        return opaque(7 * d.red() / 5, 5 * d.green() / 3, 3 * d.blue());
    }
    case 4: {
        const QColor d = darkened();
        return opaque(5 * d.red() / 2, 5 * d.green() / 2, d.blue());
    }
    case 5: {
        const QColor d = darkened();
        return opaque(7 * d.red() / 5, 7 * d.green() / 3, 3 * d.blue());
    }
    case 6: {
        const QColor active = buttonActive().toRgb();
        // With flag set, the result is the default button colour, minus half the pixel, plus a
        // third of the active colour, with each channel clamped. Using the fallbacks (222,222,222)
        // and (255,73,0), a white pixel gives (180, 119, 95).
        if (flag) {
            const QColor base = buttonDefault().toRgb();
            return opaque(base.red() - c.red() / 2 + active.red() / 3, base.green() - c.green() / 2 + active.green() / 3,
                          base.blue() - c.blue() / 2 + active.blue() / 3);
        }
        // Without flag, the pixel's saturation rises by 1.5 times the active colour's, and its
        // value falls by 0.3 times the active colour's. The result is then averaged channel by
        // channel with the active colour.
        const QColor tinted = fromHsv(hueOf(c), c.hsvSaturationF() + 1.5 * active.hsvSaturationF(),
                                      c.valueF() - 0.3 * active.valueF());
        return opaque(tinted.red() / 2 + active.red() / 2, tinted.green() / 2 + active.green() / 2,
                      tinted.blue() / 2 + active.blue() / 2);
    }
    // Reached by type 0 and by any type not listed above.
    default: {
        const QColor d = scaled(c, 1.2, 0.9);
        return opaque(d.red(), d.green(), d.blue());
    }
    }
}

// ---------------------------------------------------------------- tooltip

void BottomButton::SetHelpTag(qint64 type)
{
    // The type is stored before the text is set, so a later language change shows the same
    // tooltip.
    HelpTagType = type;
    AdjustHelpTagToLanguage();
}

void BottomButton::AdjustHelpTagToLanguage()
{
    const qint64 type = HelpTagType;
    // A negative type, as set by Event_Open, clears the tooltip.
    if (type < 0) {
        setToolTip(QString());
        return;
    }
    // Types without a case here, such as 1 or 11 to 19, leave whatever tooltip is already set.
    switch (type) {
    case 0: setToolTip(pick(AddRow)); break;
    case 2: setToolTip(App::LanguageStringDeleteRow()); break;
    case 3: setToolTip(App::LanguageStringZoomIn()); break;
    case 4: setToolTip(App::LanguageStringZoomOut()); break;
    case 5: setToolTip(pick(PopupTaskMenu)); break;
    case 6: setToolTip(pick(ResizeColumnWidth)); break;
    case 7: setToolTip(pick(LoadSoundFile)); break;
    case 8: setToolTip(App::LanguageStringPlaySound()); break;
    case 9: setToolTip(App::LanguageStringActualize()); break;
    case 10: setToolTip(App::LanguageStringShowHelpText()); break;
    // Types 20 to 22 share one text, given no protocol, MM or DCC.
    case 20: setToolTip(App::LanguageStringGoToFirstAccAddr(QString())); break;
    case 21: setToolTip(App::LanguageStringGoToFirstAccAddr(QStringLiteral("MM"))); break;
    case 22: setToolTip(App::LanguageStringGoToFirstAccAddr(QStringLiteral("DCC"))); break;
    case 30: setToolTip(pick(GoToFirstRouteAddr)); break;
    default: break;
    }
}
