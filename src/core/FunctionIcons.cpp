/*
 * Builds the application's function-icon tables and serves pictures from them: catalogue names
 * split from the semicolon list, catalogue pictures copied from the strip's bands, pictures by
 * function number found through their names, and recoloured "active" versions of those. Data flows
 * name list and strip band i into catalogue slot i, then number n through kNumberNames and
 * Name2Icon into the inactive table, then through GenerateIconActive into the active table. The
 * tables are filled either at once by the InitMy… methods or on first read through the makers
 * registered in MakeIconTablesOnFirstUse. When filling at once, names and catalogue pictures must
 * exist before the pictures by number, and inactive pictures before active ones.
 */
#include "core/FunctionIcons.h"

#include "App.h"
#include "core/FunctionIconStrip.h"
#include "core/Pictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Same band size as the strip's kBandWidth and kBandHeight, so each band is copied onto a
// catalogue picture at 0,0 without scaling.
constexpr int kBandHeight = 16;
constexpr int kIconWidth = 34;
// The catalogue's arrays have 321 slots; the last is never filled, so a look-up
// that runs off the end finds no picture.
constexpr int kLastCatalogueSlot = 319;

// The named numbers in number order; nullptr where a number shows no name.
const char *const kNumberNames[297] = {
    /*   0 */ "#NONE", "#LIGHT", "#INTERNT", "#RED", "#HBEAM", "#SND", "#PANTO", "#SMOKE",
    /*   8 */ "#TURTLE", "#TELEX", "#HORN", "#STATION", "#PIPE", "#BELL", "#ARROWS", "#HOOK0",
    /*  16 */ "#CHASEL", "#BOOM", "#LOAD", "#PUMPOUT", "#NOBRAKES", "#COGWHEEL", "#GENERATOR", "#DRIVE",
    /*  24 */ "#MOTORSND", "#ARRIVE", "#COAL", "#CLOSED", "#DOORS", "#FAN", "#COOL", "#FIREBOX",
    /*  32 */ "#DECKE", "#DESK4", "#DESK3", "#DESK2", "#ROST", "#TRACKS", "#PLATE", "#SONG",
    /*  40 */ "#WAGPLATE", "#NOLIGHT2", "#NOLIGHT1", "#COUP", "#BUFFER", "#ANSAGE", "#HOOK2", "#ORANGE",
    /*  48 */ "#INTERN", "#STEAM", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /*  56 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /*  64 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /*  72 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /*  80 */ nullptr, nullptr, "#TELE2", "#TELE1", "#PANTO2", "#PANTO1", "#HBEAM2", "#HBEAM1",
    /*  88 */ "#FSHIFT", "#PUMPIN", "#WHEELS", "#CYLINDER", "#LUFT", "#HOOK1", "#ARROWU", "#ARROWD",
    /*  96 */ "#ARROWL", "#ARROWR", "#CHASER", "#MAGNET", "#FAHRT", "#PANTOSND", "#ABV", "#RADIO",
    /* 104 */ "#DEPART", "#LIGHT1", "#AIR", "#SPEAK", "#SAND", "#NOSND", "#STAIRS", "#PUMPWATER",
    /* 112 */ "#BRAKES", "#OIL", "#GREASE", "#PUMPD", "#KOMPRESS", "#PANEL", "#SUISSEW", "#DISCO",
    /* 120 */ "#HUMANS", "#ANSAGEZIEL", "#ANSAGESTD", "#VALVE", "#HEATINGS", "#HILFSM", "#INTERNE", nullptr,
    /* 128 */ "#PARTY", "#CURVE", "#BLINK", "#ABLASS", "#WARN", "#CABIN", "#INFO0", "#PUMPSTD",
    /* 136 */ "#SNDFIRE", "#PERSONM", "#WINDOWM", "#SNDWIN", "#DOORR", "#AMBISTADT", "#AMBITUNNEL", "#AMBISTAHL",
    /* 144 */ "#AMBIBETON", "#DOOR5", "#DOOR6", "#DOOR7", "#ROLLTOR", "#SCHIEBETOR", nullptr, nullptr,
    /* 152 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 160 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 168 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 176 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 184 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 192 */ nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    /* 200 */ nullptr, "#DAMPF", "#HEATINGD", "#HEATINGZ", "#NOPISTON", "#INFO3", "#INFO1", "#WARTENDE",
    /* 208 */ "#BOCK", "#DOORL", "#ZUGGATTUNG", "#INFO2", "#BLUE", "#MPLAY", "#MPAUSE", "#MFFW",
    /* 216 */ "#MFBW", "#MLAUT", "#MLEISE", "#SND", "#MSTOP", "#LIABTEIL", "#LIGANG", "#LIKUECHE",
    /* 224 */ "#LIGEPAECK", "#LIBAR", "#SNDTANKENF", "#SNDTANKENW", "#SNDTANKEND", "#SNDTANKENC", "#SNDTANKENK", "#SNDTANKENO",
    /* 232 */ "#SNDTANKENS", "#SUISSER", "#DEPARTSEQU1", "#NORANDOM", "#SIFA", "#SNDTASTERNOT", "#SNDTASTERSCHALT", "#SNDTASTERKIPP",
    /* 240 */ "#SNDTASTERDREH", "#SNDNOTBREMSE", "#SNDZAHNANTRIEB", "#TACHOKLACKERN", "#SNDWISCHER", "#ZAHNRADANTRIEB", "#WISCHER", "#CINDER",
    /* 248 */ "#SHORTBELL", "#LONGBELL", "#SHORTHORN", "#LONGHORN", "#SHORTPIPE", "#LONGPIPE", "#FSWITCH", "#TURNB",
    /* 256 */ "#HOOK3", "#HAMMER", "#SAEGE", "#BOHRM", "#SCHWEISS", "#SCHLEIF", "#BUERSTE", "#KETTENZ",
    /* 264 */ "#FLEX", "#SCHIPPE", "#AMBIBELADEN", "#PLHAMMER", "#MSTOP", "#MFFW", "#MFBW", "#RRCROSSING",
    /* 272 */ "#RRCROSSBELL", "#SNDLUEFTENH", "#SNDLUEFTENL", "#CVPLUS", "#CVMINUS", "#WALTZT", "#GENERATORLICHT", "#RAUCHKAMMERT",
    /* 280 */ "#PULVERIZED", "#HBEAMB", "#LIGHTB", "#EVENTPENDEL", "#EVENTABLAUF", "#EVENTRANDOM", "#EVENTVERZWEIGEN", "#EVENTSNDABLAUF",
    /* 288 */ "#EVENTSICHERHEIT", "#EVENTZEIT", "#EVENTEREIGNIS", "#GENERATORLI2", "#WALTZ2", "#WALTZ1", "#GENERATORLI1", "#KURBEL",
    /* 296 */ "#AMBIANSAGE",
};

// The accessory table skips the picture numbers 13, 14 and 29.
constexpr int kAccessoryPictureNumbers[37] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                              15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27,
                                              28, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};

// Colour depth for every new picture: the app's toolbar-button setting, or 32 when no App object
// exists yet.
qint64 pictureDepth()
{
    return App::exists() ? app().gColorDepthToolbarButtons : 32;
}

// Clamps a 0..1 channel and rounds it to the nearest byte; 0.5 gives 127.5, which lround turns
// into 128.
int toByte(double unit)
{
    return int(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

} // namespace

const QString &FunctionIcons::FuncIconNameList()
{
    static const QString list = QStringLiteral(
        "#EMPTY;#LIGHT;#RED;#INTERN;#INTERNT;#INTERNE;#FAR;#HBEAM;#PLATE;#MARS;#DITCH;#BLUE;#ORANGE;"
        "#BLINK;#WHEELS;#SUISSEW;#SUISSER;#LIGHTT;#LIGHTA;#LIGHTB;#LIGHT1;#LIGHT2;#RED1;#RED2;"
        "#REDBOTH;#NOLIGHT1;#NOLIGHT2;#INTERN1;#INTERN2;#HBEAM1;#HBEAM2;#HBEAM3;#HBEAMB;#FARBOTH;"
        "#LIGHTF;#LIGHTH;#LIGHTR;#DECKE;#DESK2;#DESK3;#DESK4;#LIABTEIL;#LIGANG;#LIGEPAECK;#LIKUECHE;"
        "#LIBAR;#FIREBOX;#WAGPLATE;#PANEL;#STAIRS;#DISCO;#SMOKE;#FIRE;#TELEX;#TELE1;#TELE2;#WALTZT;"
        "#WALTZ1;#WALTZ2;#TURN;#ARROWS;#UPDOWN;#MAGNET;#BOOM;#RLBOOM;#HOOK0;#HOOK1;#HOOK2;#HOOK3;"
        "#CHASEL;#CHASER;#CRANEON;#CRANEOFF;#HOOK4;#ARROWU;#ARROWD;#ARROWR;#ARROWL;#TURNB;#COOL;"
        "#PANTO;#PANTO1;#PANTO2;#TOWER;#OPENED;#CLOSED;#WINDOWM;#PERSONM;#SND;#MUSIC;#DRIVE;#NOSND;"
        "#NORANDOM;#FADEOUT;#FADEIN;#DOPPLER;#PIPE;#SHORTPIPE;#LONGPIPE;#HORN;#THUNDER;#SHORTHORN;"
        "#LONGHORN;#BELL;#SHORTBELL;#LONGBELL;#STATION;#HBF;#BRAKES;#RELEASE;#NOBRAKES;#DYNAMICBRAKE;"
        "#HANDBRAKE;#COUP;#BUFFER;#FUNK;#TRACKS;#TURNOUTSND;#CURVE;#SAND;#DAMPF;#AIR;#LUFT;#COAL;"
        "#PULVERIZED;#BOIL;#SCHIEBERKASTEN;#PISTON;#NOPISTON;#CINDER;#ABSCHLAMMEN;#STEAM;#CYLINDER;"
        "#SCHIEBER;#ROST;#GEAR;#TRANSM;#SPEAK;#SPEECH;#LANGCH;#LANGNL;#LANGFR;#LANGBE;#LANGOE;"
        "#LANGGE;#LANGDK;#LANGIT;#LANGHU;#LANGPL;#LANGSP;#LANGSE;#LANGUK;#LANGUS;#SIFA;#SNDTASTERNOT;"
        "#SNDTASTERSCHALT;#SNDTASTERKIPP;#SNDTASTERDREH;#DOORS;#DOORR;#DOORL;#DOOR5;#DOOR6;#DOOR7;"
        "#ROLLTOR;#SCHIEBETOR;#FAN;#PLUS;#MINUS;#VPLUS;#VMINUS;#PUMPIN;#PUMPOUT;#PUMPWATER;#PUMPSTD;"
        "#COGWHEEL;#VALVE;#HEATINGD;#HEATINGS;#HEATINGZ;#GENERATOR;#OIL;#GREASE;#PUMPD;#SHIFT;"
        "#PANTOSND;#ABLASS;#KOMPRESS;#KURBEL;#RAUCHKAMMERT;#SNDNOTBREMSE;#SNDZAHNANTRIEB;"
        "#TACHOKLACKERN;#SNDWISCHER;#GENERATORLICHT;#GENERATORLI1;#GENERATORLI2;#SNDLUEFTENL;"
        "#SNDLUEFTENH;#SNDWIN;#SNDFIRE;#SNDSTOKER;#SNDTANKENF;#SNDTANKENW;#SNDTANKEND;#SNDTANKENC;"
        "#SNDTANKENK;#SNDTANKENO;#SNDTANKENS;#SNDTANKENA;#MOTORSND;#MOTORP;#MOTORM;#WRENCH;#HILFSM;"
        "#SCHLEIF;#BOHRM;#SCHWEISS;#KETTENZ;#FLEX;#PLHAMMER;#BUERSTE;#HAMMER;#SCHIPPE;#SAEGE;#ANSAGE;"
        "#DEPART;#ARRIVE;#ANSAGEZIEL;#WARTENDE;#DEPARTSEQU1;#DEPARTSEQU2;#ANSAGESTD;#ANSAGEZUG;"
        "#SEQUENZ;#INFO0;#INFO1;#INFO2;#INFO3;#WARN;#CABIN;#RADIO;#SONG;#PARTY;#HUMANS;#AMBIANSAGE;"
        "#AMBISTADT;#AMBIBELADEN;#AMBITUNNEL;#AMBISTAHL;#AMBIBETON;#BACKGR;#RRCROSSING;#RRCROSSBELL;"
        "#MPLAY;#MPAUSE;#MSTOP;#MFFW;#MFBW;#MLAUT;#MLEISE;#BOCK;#TURTLE;#SNAIL;#NOABV;#ABV;#TABV;"
        "#NOTABV;#SLOW;#NOSLOW;#LOAD;#NOLOAD;#HEAVYW;#LIGHTW;#FSHIFT;#FSWITCH;#CVTEXT;#CVPLUS;"
        "#CVMINUS;#NOFAHRT;#FAHRT;#IGNORE;#PENDEL;#EVENTPENDEL;#EVENTABLAUF;#EVENTRANDOM;"
        "#EVENTVERZWEIGEN;#EVENTSNDABLAUF;#EVENTSICHERHEIT;#EVENTZEIT;#EVENTEREIGNIS;#REFUEL;"
        "#REDIESEL;#RECOAL;#REWATER;#RESAND;#RESTAUB;#REOIL;#REACCU;#ZAHNRADANTRIEB;#WISCHER;"
        "#REQUESTLOCO;#ZUGGATTUNG;#SHIP;#SUN;#MOON;#FUNC;#AUX;#NONE;#ENTERF");
    return list;
}

// Returns an empty string for numbers outside 0..296 and for numbers with a nullptr entry, for
// example 50 to 81 or 127.
QString FunctionIcons::FuncIconNumberName(int number)
{
    if (number < 0 || number > 296 || !kNumberNames[number])
        return {};
    return QString::fromLatin1(kNumberNames[number]);
}

// --- the catalogue ---

namespace {

// The catalogue's picture i: band i of the strip on a new picture (blank
// without the band); none past the name list.
QImage cataloguePicture(std::size_t slot)
{
    // Computed once, on the first call: the number of names is the number of separators plus one,
    // so a list with no ';' counts as one name.
    static const int named = int(FunctionIcons::FuncIconNameList().count(QLatin1Char(';'))) + 1;
    const int i = int(slot);
    // Slots at or past the name count get no picture, and so does slot 320 in every case, even
    // with more than 320 names. Name2Icon hands out that slot for names it does not know.
    if (i >= std::min(named, kLastCatalogueSlot + 1))
        return {};
    // Any failure keeps the picture as it comes back: a null picture if gmNewPicture fails, or an
    // undrawn picture if the band is null.
    QImage picture = App::gmNewPicture(kIconWidth, kBandHeight, pictureDepth(), false);
    const QImage band = FunctionIconStrip::Band(i);
    if (!picture.isNull() && !band.isNull()) {
        QPainter painter(&picture);
        painter.drawImage(0, 0, band);
    }
    return picture;
}

void fillCatalogueNames(std::array<QString, 321> &names)
{
    const QStringList list = FunctionIcons::FuncIconNameList().split(QLatin1Char(';'));
    // A list longer than 320 names is cut at slot 319; slots past the list keep whatever names
    // they already held.
    const int last = std::min<int>(int(list.size()) - 1, kLastCatalogueSlot);
    for (int i = 0; i <= last; ++i)
        names[size_t(i)] = list.at(i);
}

// The picture of number n: its name's catalogue picture (the same picture
// object), a written function number on the blank, the blank itself, or none.
QImage inactivePicture(std::size_t n)
{
    const App &a = app();
    // kNumberNames has 297 entries, so any larger number gets no picture.
    if (n > 296)
        return {};
    // Numbers that share a name share a picture: 5 and 219 both show #SND, and 215/269, 216/270
    // and 220/268 do the same for #MFFW, #MFBW and #MSTOP.
    if (kNumberNames[n])
        return FunctionIcons::Name2Icon(QString::fromLatin1(kNumberNames[n]));
    // Unnamed numbers 50 to 81 are written over catalogue picture 0 as F0 to F31; for example, n =
    // 57 gives "F7".
    if (n >= 50 && n <= 81)
        return FunctionIcons::DrawTextOverIcon(a.gFuncIconGraphics[0], QStringLiteral("F%1").arg(n - 50));
    // 127 is the only other unnamed number with a picture: catalogue picture 0 with no text.
    if (n == 127)
        return a.gFuncIconGraphics[0];
    return {};
}

// Reads the inactive table at the same number, so the inactive picture must exist first. A null
// inactive picture gives a null active one.
QImage activePicture(std::size_t n)
{
    const QImage &inactive = app().gFuncIconInactive[n];
    if (inactive.isNull())
        return {};
    QImage active = FunctionIcons::GenerateIconActive(inactive);
    // Transparency is set again here because GenerateIconActive makes every pixel opaque.
    if (App::RunsWithoutHiDPISupport())
        App::gmSetTransparency(active, 1);
    return active;
}

} // namespace

void FunctionIcons::MakeIconTablesOnFirstUse()
{
    // Every picture is made where it is first read, with its table's own
    // maker; the pictures by number look the catalogue up by name then.
    App &a = app();
    a.gFuncIconName.makeWith([&a] { fillCatalogueNames(a.gFuncIconName.fillingItems()); });
    a.gFuncIconGraphics.makeEachWith(cataloguePicture);
    a.gFuncIconInactive.makeEachWith(inactivePicture);
    a.gFuncIconActive.makeEachWith(activePicture);
    a.gMagnetIconMini.makeWith([this] { InitMyMagnetIcons(); });
}

// Fills every catalogue slot straight away; slot 320 and any slot past the name list end up null.
void FunctionIcons::InitMyFunctionIcons()
{
    App &a = app();
    fillCatalogueNames(a.gFuncIconName.fillingItems());
    auto &graphics = a.gFuncIconGraphics.fillingItems();
    for (std::size_t i = 0; i < graphics.size(); ++i)
        graphics[i] = cataloguePicture(i);
}

// Only slots 0..319 are searched; the first match wins, so a name repeated in the list always
// gives the earlier slot's picture.
QImage FunctionIcons::Name2Icon(const QString &name)
{
    const App &a = app();
    const QString wanted = name.toUpper();
    // The stored names are upper case already; the length test keeps the
    // case-blind comparison off most entries.
    for (int i = 0; i <= kLastCatalogueSlot; ++i) {
        const QString &candidate = a.gFuncIconName[i];
        if (candidate.size() == wanted.size() && candidate.compare(wanted, Qt::CaseInsensitive) == 0)
            return a.gFuncIconGraphics[i];
    }
    // The slot past the last searched one, which cataloguePicture never fills, so an unknown name
    // yields no picture.
    return a.gFuncIconGraphics[kLastCatalogueSlot + 1];
}

// --- the pictures by number ---

void FunctionIcons::InitMyFuncIcons()
{
    // Inactive pictures are filled before active ones because activePicture reads
    // gFuncIconInactive[n].
    App &a = app();
    auto &inactive = a.gFuncIconInactive.fillingItems();
    for (std::size_t n = 0; n < inactive.size(); ++n)
        inactive[n] = inactivePicture(n);
    auto &active = a.gFuncIconActive.fillingItems();
    for (std::size_t n = 0; n < active.size(); ++n)
        active[n] = activePicture(n);
}

// A null picture is replaced by a light grey 34 by 16 picture; otherwise the result keeps the
// picture's size. If the new picture cannot be made, a null picture is returned.
QImage FunctionIcons::DrawTextOverIcon(const QImage &picture, const QString &text)
{
    const qint64 depth = pictureDepth();
    QImage result = picture.isNull() ? App::gmNewPicture(kIconWidth, kBandHeight, depth, false)
                                     : App::gmNewPicture(picture.width(), picture.height(), depth, false);
    if (result.isNull())
        return result;
    {
        QPainter painter(&result);
        if (picture.isNull())
            painter.fillRect(result.rect(), QColor(0xE6, 0xE6, 0xE6));
        else
            painter.drawImage(0, 0, picture);
        painter.setPen(Qt::black);
        // Eleven points of the 72-dpi layouts are eleven pixels.
        QFont font = painter.font();
        font.setPixelSize(11);
        painter.setFont(font);
        // The text's baseline is at y = 12 of the 16 rows, starting 10 pixels from the left.
        painter.drawText(10, 12, text);
    }
    // Transparency is set only when the app runs without HiDPI support.
    if (App::RunsWithoutHiDPISupport())
        App::gmSetTransparency(result, 1);
    return result;
}

// Converts the colour to HSV, raises saturation by 1.3, halves value, converts back, then triples
// red and multiplies green by 1.5. Pure white gives 128 on each channel after conversion, and the
// result is (255, 192, 128). Pure blue gives hue 4 with saturation 1, so the result is (0, 0,
// 128). Pure red gives (255, 0, 0), and black stays black.
QRgb FunctionIcons::ActiveColour(QRgb colour)
{
    // Hue, saturation and value are kept as exact fractions of the 8-bit
    // components; only the colour c1 is rounded to 8 bits, to the nearest.
    // A saturation raised past 1 and channels past 255 are clamped, so the
    // brightest parts end in full red rather than wrapping round.
    const double r = qRed(colour) / 255.0;
    const double g = qGreen(colour) / 255.0;
    const double b = qBlue(colour) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double value = max;
    // Black has max 0; giving it saturation 0 avoids a division by zero.
    const double saturation = max > 0 ? (max - min) / max : 0.0;
    double hue = 0; // in sixths of the circle, 0 to 6
    // Greys have max equal to min and keep hue 0. In a tie, red wins over green and green over
    // blue, so yellow (255, 255, 0) takes the red branch with hue 1.
    if (max > min) {
        const double span = max - min;
        if (max == r)
            hue = std::fmod((g - b) / span + 6.0, 6.0);
        else if (max == g)
            hue = (b - r) / span + 2.0;
        else
            hue = (r - g) / span + 4.0;
    }

    const double s1 = std::min(saturation * 1.3, 1.0);
    const double v1 = value * 0.5;
    // Keeps the switch within sectors 0 to 5, and f is the fraction of the way through the sector.
    const int sector = std::min(int(hue), 5);
    const double f = hue - sector;
    const double p = v1 * (1 - s1);
    const double q = v1 * (1 - s1 * f);
    const double t = v1 * (1 - s1 * (1 - f));
    double r1 = v1, g1 = v1, b1 = v1;
    switch (sector) {
    case 0: r1 = v1; g1 = t; b1 = p; break;
    case 1: r1 = q; g1 = v1; b1 = p; break;
    case 2: r1 = p; g1 = v1; b1 = t; break;
    case 3: r1 = p; g1 = q; b1 = v1; break;
    case 4: r1 = t; g1 = p; b1 = v1; break;
    default: r1 = v1; g1 = p; b1 = q; break;
    }
    // Green is multiplied as integers, so 128 gives 3 * 128 / 2 = 192; red 128 tripled is 384 and
    // is capped at 255.
    const int red = std::min(3 * toByte(r1), 255);
    const int green = std::min(3 * toByte(g1) / 2, 255);
    const int blue = toByte(b1);
    return qRgb(red, green, blue);
}

// Returns a null picture for a null input or when a new picture cannot be made. The input is first
// drawn onto a picture of the app's depth, and the copy's rows are read as 32-bit pixels.
QImage FunctionIcons::GenerateIconActive(const QImage &picture)
{
    if (picture.isNull())
        return {};
    const qint64 depth = pictureDepth();
    QImage copy = App::gmNewPicture(picture.width(), picture.height(), depth, false);
    if (copy.isNull())
        return {};
    {
        QPainter painter(&copy);
        painter.drawImage(0, 0, picture);
    }
    QImage result = App::gmNewPicture(copy.width(), copy.height(), depth, false);
    if (result.isNull())
        return result;
    // Icons repeat their colours along a row, so the last pixel's answer is
    // usually the next one's too.
    QRgb lastIn = qRgb(0, 0, 0);
    // The cache starts as opaque black, which matches black pixels once their alpha is forced
    // below.
    QRgb lastOut = ActiveColour(lastIn);
    for (int y = 0; y < copy.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(copy.constScanLine(y));
        auto *out = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            // Alpha is forced to full before the comparison and the conversion, so transparency is
            // lost and every output pixel is opaque.
            const QRgb colour = in[x] | 0xFF000000u;
            if (colour != lastIn) {
                lastIn = colour;
                lastOut = ActiveColour(colour);
            }
            out[x] = lastOut;
        }
    }
    return result;
}

// --- the accessory pictures ---

QString FunctionIcons::AccessoryPictureName(int entry)
{
    if (entry < 0 || entry >= int(std::size(kAccessoryPictureNumbers)))
        return {};
    // Entry 0 gives "AccIcon_00_Zuda", and entry 13 skips to picture number 15, giving
    // "AccIcon_15_Zuda". Entries outside 0..36 give an empty name.
    return QStringLiteral("AccIcon_%1_Zuda").arg(kAccessoryPictureNumbers[entry], 2, 10, QLatin1Char('0'));
}

// Loads the 37 accessory pictures by name through Pictures::named into the first slots of
// gMagnetIconMini.
void FunctionIcons::InitMyMagnetIcons()
{
    auto &pictures = app().gMagnetIconMini.fillingItems();
    // Clearing first leaves every slot past entry 36 null.
    pictures.fill(QImage());
    for (int entry = 0; entry < int(std::size(kAccessoryPictureNumbers)); ++entry)
        pictures[entry] = Pictures::named(AccessoryPictureName(entry));
    // As with the other tables, transparency is set only without HiDPI support, and it is applied
    // to every slot, null ones included.
    if (!App::RunsWithoutHiDPISupport())
        return;
    for (QImage &picture : pictures)
        App::gmSetTransparency(picture, 1);
}
