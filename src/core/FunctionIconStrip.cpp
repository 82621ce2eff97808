/*
 * Renders the function icons as fixed-size bands, one per name in FunctionIcons::FuncIconNameList,
 * either stacked into one strip image by AlleIcons or singly by Band. Each name is looked up in
 * kRecipes; a recipe joins a base pictogram from FunctionIconGlyphs with optional parts in a
 * right-hand column (badge text, a small extra pictogram, short or long bars) and marks (a red
 * slash, a note), all laid on a shared key tile. Names without a recipe show their first letters
 * instead. A Stamper caches each distinct part as an image keyed by part, colour, text and
 * sub-pixel position, so repeated parts are rendered once per Stamper.
 */
#include "core/FunctionIconStrip.h"

#include "core/FunctionIconGlyphs.h"
#include "core/FunctionIcons.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace FunctionIconStrip {

namespace {

using G = FunctionIconGlyphs::Glyph;

// Marks drawn over or beside the pictogram.
constexpr int Sl = 1; // "no" slash
// Marks are bit flags combined with |, for example Lo | Sl, and drawBand tests them with &. Sh and
// Lo both count as bars; when both are set, Lo decides the length.
constexpr int Sh = 2; // short bar
constexpr int Lo = 4; // long bar
constexpr int No = 8; // note: a sound

// Colours as 0xRRGGBB with no alpha byte; inkOf builds a QColor from them, and QColor(QRgb)
// ignores the alpha part, so the colours come out opaque.
constexpr QRgb kRedInk = 0xd41e16;
constexpr QRgb kBlueInk = 0x1f5fd0;
constexpr QRgb kOrangeInk = 0xef8a00;
constexpr QRgb kFireInk = 0xe0561b;
constexpr QRgb kWaterInk = 0x2a7fd4;
constexpr QRgb kSmokeInk = 0x4a4a4a;
constexpr QRgb kSteamInk = 0x8f8f8f;
constexpr QRgb kSandInk = 0xc0952e;
constexpr QRgb kCoalInk = 0x1e1e1e;
constexpr QRgb kOilInk = 0x151515;
constexpr QRgb kGreaseInk = 0x9a7a20;
constexpr QRgb kMudInk = 0x7a5a30;
constexpr QRgb kElectricInk = 0xd09000;
constexpr QRgb kWarnInk = 0xe07b00;
constexpr QRgb kDiscoInk = 0xb0209a;
constexpr QRgb kTurtleInk = 0x2e7d32;
constexpr QRgb kSnailInk = 0x8d5a2b;
constexpr QRgb kSunInk = 0xe89a00;
constexpr QRgb kNightInk = 0x34468c;
constexpr QRgb kNoneInk = 0x9a9a9a;
constexpr QRgb kNoteInk = 0x1f5fd0;
constexpr QRgb kSlashInk = 0xd8201a;

// One icon: its base pictogram, the letters or digits beside it, a second
// small pictogram beside it, its marks, its colour (0: the default ink) and the
// text of a Letters or TextField pictogram.
struct Recipe
{
    // The lookup key as it appears in the name list, leading '#' included; recipesByName reads it
    // as Latin-1.
    const char *name;
    G glyph;
    // Read as UTF-8, which matters for the non-ASCII minus sign in badges such as that of #VMINUS;
    // null means no badge.
    const char *badge = nullptr;
    // Drawn in the default ink in the right column, whatever ink says.
    G extra = G::None;
    int marks = 0;
    // 0 selects kDefaultInk, so pure black cannot be chosen through this field.
    QRgb ink = 0;
    // Used only by Letters and TextField, and also part of the stamp key, so the same glyph with
    // different labels is stamped separately.
    const char *label = nullptr;
};

// In catalogue order, which the band order follows; the look-up is by name.
const Recipe kRecipes[] = {
    {"#EMPTY", G::None},
    {"#LIGHT", G::Lamp},
    {"#RED", G::Lamp, nullptr, G::None, 0, kRedInk},
    {"#INTERN", G::Coach},
    {"#INTERNT", G::Coach, "T"},
    {"#INTERNE", G::Coach, "E"},
    {"#FAR", G::Headlight, nullptr, G::None, Lo},
    {"#HBEAM", G::Headlight},
    {"#PLATE", G::Plate},
    {"#MARS", G::Headlight, "M"},
    {"#DITCH", G::Headlight, "D"},
    {"#BLUE", G::Lamp, nullptr, G::None, 0, kBlueInk},
    {"#ORANGE", G::Lamp, nullptr, G::None, 0, kOrangeInk},
    {"#BLINK", G::Lamp, nullptr, G::Bolt},
    {"#WHEELS", G::Wheels},
    {"#SUISSEW", G::ThreeLamps},
    {"#SUISSER", G::ThreeLamps, nullptr, G::None, 0, kRedInk},
    {"#LIGHTT", G::Lamp, "T"},
    {"#LIGHTA", G::Lamp, "A"},
    {"#LIGHTB", G::Lamp, "B"},
    {"#LIGHT1", G::Lamp, "1"},
    {"#LIGHT2", G::Lamp, "2"},
    {"#RED1", G::Lamp, "1", G::None, 0, kRedInk},
    {"#RED2", G::Lamp, "2", G::None, 0, kRedInk},
    {"#REDBOTH", G::Lamp, "12", G::None, 0, kRedInk},
    {"#NOLIGHT1", G::Lamp, "1", G::None, Sl},
    {"#NOLIGHT2", G::Lamp, "2", G::None, Sl},
    {"#INTERN1", G::Coach, "1"},
    {"#INTERN2", G::Coach, "2"},
    {"#HBEAM1", G::Headlight, "1"},
    {"#HBEAM2", G::Headlight, "2"},
    {"#HBEAM3", G::Headlight, "3"},
    {"#HBEAMB", G::Headlight, "B"},
    {"#FARBOTH", G::Headlight, "12", G::None, Lo},
    {"#LIGHTF", G::Lamp, "F"},
    {"#LIGHTH", G::Lamp, "H"},
    {"#LIGHTR", G::Lamp, "R"},
    {"#DECKE", G::CeilingLamp},
    {"#DESK2", G::DeskLamp, "2"},
    {"#DESK3", G::DeskLamp, "3"},
    {"#DESK4", G::DeskLamp, "4"},
    {"#LIABTEIL", G::Coach, "A"},
    {"#LIGANG", G::Coach, "G"},
    {"#LIGEPAECK", G::Suitcase, nullptr, G::Lamp},
    {"#LIKUECHE", G::Cutlery, nullptr, G::Lamp},
    {"#LIBAR", G::Glass, nullptr, G::Lamp},
    {"#FIREBOX", G::Fire, nullptr, G::Lamp, 0, kFireInk},
    {"#WAGPLATE", G::Plate, "W"},
    {"#PANEL", G::Tacho},
    {"#STAIRS", G::Stairs},
    {"#DISCO", G::Lamp, nullptr, G::Music, 0, kDiscoInk},
    {"#SMOKE", G::Cloud, nullptr, G::None, 0, kSmokeInk},
    {"#FIRE", G::Fire, nullptr, G::None, 0, kFireInk},
    {"#TELEX", G::LinkBroken},
    {"#TELE1", G::LinkBroken, "1"},
    {"#TELE2", G::LinkBroken, "2"},
    {"#WALTZT", G::Exchange, "T"},
    {"#WALTZ1", G::Exchange, "1"},
    {"#WALTZ2", G::Exchange, "2"},
    {"#TURN", G::Refresh},
    {"#ARROWS", G::Arrows},
    {"#UPDOWN", G::ArrowsV},
    {"#MAGNET", G::Magnet, nullptr, G::None, 0, kRedInk},
    {"#BOOM", G::Crane, nullptr, G::ArrowsV},
    {"#RLBOOM", G::Crane, nullptr, G::ArrowsH},
    {"#HOOK0", G::Hook, "0"},
    {"#HOOK1", G::Hook, "1"},
    {"#HOOK2", G::Hook, "2"},
    {"#HOOK3", G::Hook, "3"},
    {"#CHASEL", G::Lamp, nullptr, G::ArrowLeft},
    {"#CHASER", G::Lamp, nullptr, G::ArrowRight},
    {"#CRANEON", G::Crane},
    {"#CRANEOFF", G::Crane, nullptr, G::None, Sl},
    {"#HOOK4", G::Hook, "4"},
    {"#ARROWU", G::ArrowUp},
    {"#ARROWD", G::ArrowDown},
    {"#ARROWR", G::ArrowRight},
    {"#ARROWL", G::ArrowLeft},
    {"#TURNB", G::Refresh, "B"},
    {"#COOL", G::Snowflake, nullptr, G::None, 0, kBlueInk},
    {"#PANTO", G::Pantograph},
    {"#PANTO1", G::Pantograph, "1"},
    {"#PANTO2", G::Pantograph, "2"},
    {"#TOWER", G::Building, "T"},
    {"#OPENED", G::DoorOpen},
    {"#CLOSED", G::Door},
    {"#WINDOWM", G::Window},
    {"#PERSONM", G::Person},
    {"#SND", G::Speaker},
    {"#MUSIC", G::Music},
    {"#DRIVE", G::Train, nullptr, G::None, No},
    {"#NOSND", G::Speaker, nullptr, G::None, Sl},
    {"#NORANDOM", G::Random, nullptr, G::None, Sl},
    {"#FADEOUT", G::SpeakerLow, nullptr, G::ArrowDown},
    {"#FADEIN", G::SpeakerLow, nullptr, G::ArrowUp},
    {"#DOPPLER", G::Speaker, nullptr, G::ArrowsH},
    {"#PIPE", G::Whistle},
    {"#SHORTPIPE", G::Whistle, nullptr, G::None, Sh},
    {"#LONGPIPE", G::Whistle, nullptr, G::None, Lo},
    {"#HORN", G::Horn},
    {"#THUNDER", G::Bolt, nullptr, G::None, 0, kElectricInk},
    {"#SHORTHORN", G::Horn, nullptr, G::None, Sh},
    {"#LONGHORN", G::Horn, nullptr, G::None, Lo},
    {"#BELL", G::Bell},
    {"#SHORTBELL", G::Bell, nullptr, G::None, Sh},
    {"#LONGBELL", G::Bell, nullptr, G::None, Lo},
    {"#STATION", G::Columns},
    {"#HBF", G::Columns, "H"},
    {"#BRAKES", G::Brake},
    {"#RELEASE", G::Brake, nullptr, G::Air},
    {"#NOBRAKES", G::Brake, nullptr, G::None, Sl},
    {"#DYNAMICBRAKE", G::Brake, nullptr, G::Bolt},
    {"#HANDBRAKE", G::Brake, "H"},
    {"#COUP", G::Link},
    {"#BUFFER", G::Buffer},
    {"#FUNK", G::Wifi},
    {"#TRACKS", G::Tracks},
    {"#TURNOUTSND", G::Turnout, nullptr, G::None, No},
    {"#CURVE", G::Curve},
    {"#SAND", G::Sand, nullptr, G::None, 0, kSandInk},
    {"#DAMPF", G::Steam},
    {"#AIR", G::Air},
    {"#LUFT", G::Air, "L"},
    {"#COAL", G::Coal, nullptr, G::None, 0, kCoalInk},
    {"#PULVERIZED", G::Sand, nullptr, G::None, 0, kCoalInk},
    {"#BOIL", G::Drop, nullptr, G::Fire, 0, kWaterInk},
    {"#SCHIEBERKASTEN", G::Piston, "K"},
    {"#PISTON", G::Piston},
    {"#NOPISTON", G::Piston, nullptr, G::None, Sl},
    {"#CINDER", G::Sand, nullptr, G::None, 0, kFireInk},
    {"#ABSCHLAMMEN", G::Drop, nullptr, G::ArrowDown, 0, kMudInk},
    {"#STEAM", G::Cloud, nullptr, G::None, 0, kSteamInk},
    {"#CYLINDER", G::Piston, nullptr, G::Steam},
    {"#SCHIEBER", G::Piston, "S"},
    {"#ROST", G::Fire, "R", G::None, 0, kFireInk},
    {"#GEAR", G::Cogs},
    {"#TRANSM", G::Cogs, "T"},
    {"#SPEAK", G::Microphone},
    {"#SPEECH", G::Comment},
    {"#LANGCH", G::Comment, "CH"},
    {"#LANGNL", G::Comment, "NL"},
    {"#LANGFR", G::Comment, "FR"},
    {"#LANGBE", G::Comment, "BE"},
    {"#LANGOE", G::Comment, "OE"},
    {"#LANGGE", G::Comment, "GE"},
    {"#LANGDK", G::Comment, "DK"},
    {"#LANGIT", G::Comment, "IT"},
    {"#LANGHU", G::Comment, "HU"},
    {"#LANGPL", G::Comment, "PL"},
    {"#LANGSP", G::Comment, "SP"},
    {"#LANGSE", G::Comment, "SE"},
    {"#LANGUK", G::Comment, "UK"},
    {"#LANGUS", G::Comment, "US"},
    {"#SIFA", G::Hand},
    {"#SNDTASTERNOT", G::Stop, nullptr, G::None, No, kRedInk},
    {"#SNDTASTERSCHALT", G::ToggleOn, nullptr, G::None, No},
    {"#SNDTASTERKIPP", G::ToggleOff, nullptr, G::None, No},
    {"#SNDTASTERDREH", G::Refresh, nullptr, G::None, No},
    {"#DOORS", G::Door, nullptr, G::ArrowsH},
    {"#DOORR", G::Door, nullptr, G::ArrowRight},
    {"#DOORL", G::Door, nullptr, G::ArrowLeft},
    {"#DOOR5", G::Door, "5"},
    {"#DOOR6", G::Door, "6"},
    {"#DOOR7", G::Door, "7"},
    {"#ROLLTOR", G::Gate},
    {"#SCHIEBETOR", G::Gate, nullptr, G::ArrowsH},
    {"#FAN", G::Fan},
    {"#PLUS", G::Plus},
    {"#MINUS", G::Minus},
    {"#VPLUS", G::Tacho, "+"},
    {"#VMINUS", G::Tacho, "−"},
    {"#PUMPIN", G::Pump, nullptr, G::ArrowDown},
    {"#PUMPOUT", G::Pump, nullptr, G::ArrowUp},
    {"#PUMPWATER", G::Pump, nullptr, G::Drop},
    {"#PUMPSTD", G::Pump},
    {"#COGWHEEL", G::Cog},
    {"#VALVE", G::Valve},
    {"#HEATINGD", G::Thermometer, "D", G::None, 0, kRedInk},
    {"#HEATINGS", G::Thermometer, "S", G::None, 0, kRedInk},
    {"#HEATINGZ", G::Thermometer, "Z", G::None, 0, kRedInk},
    {"#GENERATOR", G::Generator},
    {"#OIL", G::Drop, nullptr, G::None, 0, kOilInk},
    {"#GREASE", G::Drop, nullptr, G::None, 0, kGreaseInk},
    {"#PUMPD", G::Pump, "D"},
    {"#SHIFT", G::Sliders},
    {"#PANTOSND", G::Pantograph, nullptr, G::None, No},
    {"#ABLASS", G::Steam, nullptr, G::ArrowDown},
    {"#KOMPRESS", G::Air, nullptr, G::Cog},
    {"#KURBEL", G::Crank},
    {"#RAUCHKAMMERT", G::DoorOpen, nullptr, G::Cloud},
    {"#SNDNOTBREMSE", G::Brake, nullptr, G::None, No, kRedInk},
    {"#SNDZAHNANTRIEB", G::Cog, nullptr, G::None, No},
    {"#TACHOKLACKERN", G::Tacho, nullptr, G::None, No},
    {"#SNDWISCHER", G::Wiper, nullptr, G::None, No},
    {"#GENERATORLICHT", G::Generator, nullptr, G::Lamp},
    {"#GENERATORLI1", G::Generator, "L1"},
    {"#GENERATORLI2", G::Generator, "L2"},
    {"#SNDLUEFTENL", G::Fan, "L", G::None, No},
    {"#SNDLUEFTENH", G::Fan, "H", G::None, No},
    {"#SNDWIN", G::Air, nullptr, G::None, No},
    {"#SNDFIRE", G::Fire, nullptr, G::None, No, kFireInk},
    {"#SNDSTOKER", G::Shovel, nullptr, G::None, No},
    {"#SNDTANKENF", G::FuelPump, "F", G::None, No},
    {"#SNDTANKENW", G::FuelPump, "W", G::None, No},
    {"#SNDTANKEND", G::FuelPump, "D", G::None, No},
    {"#SNDTANKENC", G::FuelPump, "C", G::None, No},
    {"#SNDTANKENK", G::FuelPump, "K", G::None, No},
    {"#SNDTANKENO", G::FuelPump, "O", G::None, No},
    {"#SNDTANKENS", G::FuelPump, "S", G::None, No},
    {"#SNDTANKENA", G::FuelPump, "A", G::None, No},
    {"#MOTORSND", G::Motor, nullptr, G::None, No},
    {"#MOTORP", G::Motor, "+"},
    {"#MOTORM", G::Motor, "−"},
    {"#WRENCH", G::Wrench},
    {"#HILFSM", G::Motor, "H"},
    {"#SCHLEIF", G::Disc},
    {"#BOHRM", G::Drill},
    {"#SCHWEISS", G::Bolt, nullptr, G::None, 0, kBlueInk},
    {"#KETTENZ", G::Hook, nullptr, G::Link},
    {"#FLEX", G::Disc, "F"},
    {"#PLHAMMER", G::Gavel, nullptr, G::Air},
    {"#BUERSTE", G::Brush},
    {"#HAMMER", G::Gavel},
    {"#SCHIPPE", G::Shovel},
    {"#SAEGE", G::Saw},
    {"#ANSAGE", G::Bullhorn},
    {"#DEPART", G::Train, nullptr, G::ArrowRight},
    {"#ARRIVE", G::Train, nullptr, G::ArrowLeft},
    {"#ANSAGEZIEL", G::Bullhorn, nullptr, G::Flag},
    {"#WARTENDE", G::People, nullptr, G::Hourglass},
    {"#DEPARTSEQU1", G::Train, "S1"},
    {"#DEPARTSEQU2", G::Train, "S2"},
    {"#ANSAGESTD", G::Bullhorn, nullptr, G::Clock},
    {"#ANSAGEZUG", G::Bullhorn, nullptr, G::Train},
    {"#SEQUENZ", G::ListOl},
    {"#INFO0", G::Info, "0", G::None, 0, kBlueInk},
    {"#INFO1", G::Info, "1", G::None, 0, kBlueInk},
    {"#INFO2", G::Info, "2", G::None, 0, kBlueInk},
    {"#INFO3", G::Info, "3", G::None, 0, kBlueInk},
    {"#WARN", G::Warning, nullptr, G::None, 0, kWarnInk},
    {"#CABIN", G::Home},
    {"#RADIO", G::Podcast},
    {"#SONG", G::Microphone, nullptr, G::Music},
    {"#PARTY", G::Glass, nullptr, G::Music},
    {"#HUMANS", G::People},
    {"#AMBIANSAGE", G::Bullhorn, nullptr, G::None, No},
    {"#AMBISTADT", G::Building, nullptr, G::None, No},
    {"#AMBIBELADEN", G::Truck, nullptr, G::None, No},
    {"#AMBITUNNEL", G::Tunnel, nullptr, G::None, No},
    {"#AMBISTAHL", G::Industry, nullptr, G::None, No},
    {"#AMBIBETON", G::Industry, "B", G::None, No},
    {"#BACKGR", G::Music, "BG"},
    {"#RRCROSSING", G::Crossbuck},
    {"#RRCROSSBELL", G::Crossbuck, nullptr, G::Bell},
    {"#MPLAY", G::Play},
    {"#MPAUSE", G::Pause},
    {"#MSTOP", G::Stop},
    {"#MFFW", G::Forward},
    {"#MFBW", G::Backward},
    {"#MLAUT", G::Speaker, "+"},
    {"#MLEISE", G::SpeakerLow, "−"},
    {"#BOCK", G::Buffer, "B"},
    {"#TURTLE", G::Turtle, nullptr, G::None, 0, kTurtleInk},
    {"#SNAIL", G::Snail, nullptr, G::None, 0, kSnailInk},
    {"#NOABV", G::Hourglass, nullptr, G::None, Sl},
    {"#ABV", G::Hourglass},
    {"#TABV", G::Hourglass, "T"},
    {"#NOTABV", G::Hourglass, "T", G::None, Sl},
    {"#SLOW", G::Tacho, nullptr, G::ArrowDown},
    {"#NOSLOW", G::Tacho, nullptr, G::ArrowDown, Sl},
    {"#LOAD", G::Cubes},
    {"#NOLOAD", G::Cubes, nullptr, G::None, Sl},
    {"#HEAVYW", G::Weight},
    {"#LIGHTW", G::WeightOutline},
    {"#FSHIFT", G::Letters, nullptr, G::ArrowUp, 0, 0, "F"},
    {"#FSWITCH", G::Letters, nullptr, G::Exchange, 0, 0, "F"},
    {"#CVTEXT", G::Letters, nullptr, G::None, 0, kBlueInk, "CV"},
    {"#CVPLUS", G::Letters, "+", G::None, 0, kBlueInk, "CV"},
    {"#CVMINUS", G::Letters, "−", G::None, 0, kBlueInk, "CV"},
    {"#NOFAHRT", G::Train, nullptr, G::None, Sl},
    {"#FAHRT", G::Train},
    {"#IGNORE", G::Ban},
    {"#PENDEL", G::Train, nullptr, G::ArrowsH},
    {"#EVENTPENDEL", G::ArrowsH, nullptr, G::Bolt},
    {"#EVENTABLAUF", G::ListOl, nullptr, G::Bolt},
    {"#EVENTRANDOM", G::Random, nullptr, G::Bolt},
    {"#EVENTVERZWEIGEN", G::CodeFork, nullptr, G::Bolt},
    {"#EVENTSNDABLAUF", G::ListOl, nullptr, G::Bolt, No},
    {"#EVENTSICHERHEIT", G::Shield, nullptr, G::Bolt},
    {"#EVENTZEIT", G::Clock, nullptr, G::Bolt},
    {"#EVENTEREIGNIS", G::Flag, nullptr, G::Bolt},
    {"#REFUEL", G::FuelPump},
    {"#REDIESEL", G::FuelPump, "D"},
    {"#RECOAL", G::Coal, nullptr, G::ArrowDown, 0, kCoalInk},
    {"#REWATER", G::Drop, nullptr, G::ArrowDown, 0, kWaterInk},
    {"#RESAND", G::Sand, nullptr, G::ArrowDown, 0, kSandInk},
    {"#RESTAUB", G::Sand, nullptr, G::ArrowDown, 0, kCoalInk},
    {"#REOIL", G::Drop, nullptr, G::ArrowDown, 0, kOilInk},
    {"#REACCU", G::Battery, nullptr, G::Bolt},
    {"#ZAHNRADANTRIEB", G::Cog, "Z"},
    {"#WISCHER", G::Wiper},
    {"#REQUESTLOCO", G::Train, "?"},
    {"#ZUGGATTUNG", G::Train, "IC"},
    {"#SHIP", G::Ship},
    {"#SUN", G::Sun, nullptr, G::None, 0, kSunInk},
    {"#MOON", G::Moon, nullptr, G::None, 0, kNightInk},
    {"#FUNC", G::Letters, nullptr, G::None, 0, kBlueInk, "F"},
    {"#AUX", G::Letters, nullptr, G::None, 0, kBlueInk, "AUX"},
    {"#NONE", G::Letters, nullptr, G::None, 0, kNoneInk, "–"},
    {"#ENTERF", G::TextField, nullptr, G::None, 0, 0, "12"},
};

// Built on first use. The pointers point into the static kRecipes array and stay valid for the
// whole run; if a name occurred twice, insert would keep the later entry.
const QHash<QString, const Recipe *> &recipesByName()
{
    static const QHash<QString, const Recipe *> table = [] {
        QHash<QString, const Recipe *> byName;
        for (const Recipe &recipe : kRecipes)
            byName.insert(QString::fromLatin1(recipe.name), &recipe);
        return byName;
    }();
    return table;
}

// The light key every icon sits on; its corners stay clear.
QImage keyTile()
{
    // Sized to one band. The transparent fill keeps the rounded corners clear, and the half-pixel
    // inset rectangle puts the 1 px border on whole pixels.
    QImage tile(kBandWidth, kBandHeight, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    // Vertical gradient, lighter at the top and darker at the bottom, in band coordinates.
    QLinearGradient face(0, 0, 0, kBandHeight);
    face.setColorAt(0.0, QColor(0xf6, 0xf6, 0xf6));
    face.setColorAt(1.0, QColor(0xdc, 0xdc, 0xdc));
    painter.setPen(QPen(QColor(0xa4, 0xa4, 0xa4), 1.0));
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(0.5, 0.5, kBandWidth - 1, kBandHeight - 1), 2.5, 2.5);
    return tile;
}

QColor inkOf(const Recipe &recipe)
{
    // Example: kRedInk gives opaque red; a recipe ink of 0 gives kDefaultInk.
    return recipe.ink ? QColor(QRgb(recipe.ink)) : FunctionIconGlyphs::kDefaultInk;
}

// A small eighth note, drawn from the top left corner given.
void drawNote(QPainter &painter, const QPointF &corner)
{
    // All coordinates are relative to corner. The head is an ellipse tilted −25° around (2.2,
    // 8.2); the inner restore removes that tilt before the stem rises from (4, 8) to (4, 0.8) and
    // a short flag runs down and right from its top.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(corner);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kNoteInk));
    painter.save();
    painter.translate(2.2, 8.2);
    painter.rotate(-25);
    painter.drawEllipse(QRectF(-2.1, -1.5, 4.2, 3.0));
    painter.restore();
    painter.setPen(QPen(QColor(kNoteInk), 1.1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(4.0, 8.0), QPointF(4.0, 0.8));
    painter.drawLine(QPointF(4.0, 1.0), QPointF(6.2, 3.6));
    painter.restore();
}

// From corner to corner of the box, 1 px in from each; a wide light stroke under a narrower red
// one keeps the red line apart from the pictogram beneath.
void drawSlash(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF from = box.topLeft() + QPointF(1, 1);
    const QPointF to = box.bottomRight() - QPointF(1, 1);
    painter.setPen(QPen(QColor(0xf0, 0xf0, 0xf0), 3.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.setPen(QPen(QColor(kSlashInk), 1.7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, to);
    painter.restore();
}

// Font size falls with text length: one character 10 px, two 9 px, three or more 8 px, so "12"
// gets 9 and "AUX" gets 8. The font starts from the painter's current one, so a stamped badge and
// a directly drawn one can differ in family.
void drawBadge(QPainter &painter, const QRectF &box, const QString &text, const QColor &ink)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(text.size() > 2 ? 8 : (text.size() > 1 ? 9 : 10));
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
}

// Draws each distinct part of the icons once and stamps it wherever it
// recurs: many icons share a pictogram, a digit or a mark, and drawing text and
// curves costs far more than copying pixels. A part keeps its place to the
// sub-pixel, so a stamp looks exactly like the part drawn in place.
class Stamper
{
public:
    using Drawing = std::function<void(QPainter &, const QRectF &)>;

    // Draws the part once into a cached image and copies that image into painter. Example: box (4,
    // 33, 14, 14) gives origin (2, 32), local (2, 1, 14, 14), a key ending "|2|1|14|14" and an
    // image of ceil(16) + 2 = 18 by ceil(15) + 1 = 16 px. The same box at y 65.5 has local y 1.5,
    // so it gets its own stamp, since its pixels differ.
    void put(QPainter &painter, const QString &key, const QRectF &box, const Drawing &draw)
    {
        // The origin is in whole pixels, margin included, so drawImage copies pixels without
        // resampling; the box's fractional part stays inside local.
        const QPoint origin(int(std::floor(box.x())) - kMarginX, int(std::floor(box.y())) - kMarginY);
        const QRectF local = box.translated(-origin);
        // The key holds the caller's key plus local position and size; the target position is left
        // out, so equal parts at equal sub-pixel offsets share one image whatever band they are
        // in.
        const QString fullKey = key + QStringLiteral("|%1|%2|%3|%4")
                                          .arg(local.x())
                                          .arg(local.y())
                                          .arg(local.width())
                                          .arg(local.height());
        auto stamp = m_stamps.constFind(fullKey);
        if (stamp == m_stamps.constEnd()) {
            QImage image(int(std::ceil(local.right())) + kMarginX, int(std::ceil(local.bottom())) + kMarginY,
                         QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter stampPainter(&image);
            // draw runs only on a cache miss and gets a fresh painter, with default font, pen and
            // render hints; anything the part needs it must set itself.
            draw(stampPainter, local);
            stampPainter.end();
            // insert returns an iterator to the new entry, which the drawImage below uses.
            stamp = m_stamps.insert(fullKey, image);
        }
        painter.drawImage(origin, *stamp);
    }

private:
    // Room for strokes that reach past their box, within the band's height.
    static constexpr int kMarginX = 2;
    // The margins are added on both sides of the image, left or top through the origin and right
    // or bottom through the image size.
    static constexpr int kMarginY = 1;
    // Entries last as long as the Stamper.
    QHash<QString, QImage> m_stamps;
};

// The leading g keeps glyph keys apart from the note, slash and badge keys. The font family is not
// in the key, so one Stamper must only be fed one family, as both AlleIcons and Band do.
QString glyphKey(G glyph, const QColor &ink, const char *label)
{
    return QStringLiteral("g%1|%2|%3").arg(int(glyph)).arg(ink.rgb()).arg(QString::fromUtf8(label ? label : ""));
}

void drawBand(QPainter &painter, Stamper &stamper, const Recipe &recipe, int top, const QString &family,
              const QImage &tile)
{
    // The key tile goes first; an #EMPTY recipe stops here and leaves the bare key.
    painter.drawImage(0, top, tile);
    if (recipe.glyph == G::None)
        return;

    const QColor ink = inkOf(recipe);
    // Bars, a badge or an extra pictogram all need the right column, so the glyph moves left to
    // make room.
    const bool bars = recipe.marks & (Sh | Lo);
    const bool beside = recipe.badge || recipe.extra != G::None || bars;
    const bool note = recipe.marks & No;
    const bool wide = recipe.glyph == G::Letters || recipe.glyph == G::TextField;
    // Layout: Letters and TextField take 18 px wide with a side part, else 28 px from x 3; other
    // glyphs take 14 x 14 at x 4 with a side part (x 6 when a note is also drawn), else centred at
    // x 10. Example: #SNDTANKENF has badge F and a note, so its pump sits at x 6.
    QRectF glyphBox;
    if (wide)
        glyphBox = beside ? QRectF(2, top + 1, 18, 14) : QRectF(3, top + 1, 28, 14);
    else if (beside)
        glyphBox = QRectF(note ? 6 : 4, top + 1, 14, 14);
    else
        glyphBox = QRectF(10, top + 1, 14, 14);

    // The note is stamped at the band's left edge before the glyph, which is then painted over any
    // overlap.
    if (note)
        stamper.put(painter, QStringLiteral("note"), QRectF(1.5, top + 1, 7, 10),
                    [](QPainter &p, const QRectF &box) { drawNote(p, box.topLeft()); });
    const QString label = recipe.label ? QString::fromUtf8(recipe.label) : QString();
    // The lambda captures by reference; put calls it before returning, so the captured locals are
    // still alive.
    stamper.put(painter, glyphKey(recipe.glyph, ink, recipe.label), glyphBox,
                [&](QPainter &p, const QRectF &box) { FunctionIconGlyphs::draw(p, recipe.glyph, box, ink, family, label); });
    // The slash is stamped over the glyph's own box, after the glyph, so it lies on top.
    if (recipe.marks & Sl)
        stamper.put(painter, QStringLiteral("slash"), glyphBox, drawSlash);

    // The right column starts at x 20.5 and ends 1.5 px before the band's right edge; badge, bars
    // and extra pictogram all use it.
    const double column = 20.5;
    const double columnWidth = kBandWidth - 1.5 - column;
    if (bars) {
        // Long bars fill the column less 1 px, short ones are 4.5 px. With a badge the bar sits
        // low at top + 11.5, under the badge's 11 px box; alone it sits at top + 7.
        const double length = (recipe.marks & Lo) ? columnWidth - 1 : 4.5;
        const double y = recipe.badge ? top + 11.5 : top + 7;
        // Bars are plain rectangles filled directly in the default ink, not stamped.
        painter.fillRect(QRectF(column + 0.5, y, length, 2.2), FunctionIconGlyphs::kDefaultInk);
    }
    if (recipe.badge) {
        // With bars the badge is squeezed into the column's upper 11 px; otherwise it gets 14 px
        // starting 1 px down.
        const QRectF box = bars ? QRectF(column, top, columnWidth, 11) : QRectF(column, top + 1, columnWidth, 14);
        const QString text = QString::fromUtf8(recipe.badge);
        // The key is "b" plus the text; badges always use the default ink, so the colour need not
        // be in the key.
        stamper.put(painter, QStringLiteral("b") + text, box, [&text](QPainter &p, const QRectF &area) {
            drawBadge(p, area, text, FunctionIconGlyphs::kDefaultInk);
        });
    }
    // The extra pictogram is drawn in the default ink with no label, matching the key built by
    // glyphKey with nullptr.
    if (recipe.extra != G::None) {
        stamper.put(painter, glyphKey(recipe.extra, FunctionIconGlyphs::kDefaultInk, nullptr),
                    QRectF(column, top + 2.5, columnWidth, 11), [&](QPainter &p, const QRectF &box) {
                        FunctionIconGlyphs::draw(p, recipe.extra, box, FunctionIconGlyphs::kDefaultInk, family);
                    });
    }
}

// A name without pictogram still gets a readable band: its first letters.
void drawUnknownBand(QPainter &painter, const QString &name, int top, const QImage &tile)
{
    // Example: "#XYZWQ" loses its '#' and is cut to "XYZW"; being four characters, drawBadge gives
    // it 8 px across nearly the whole band.
    painter.drawImage(0, top, tile);
    QString letters = name.startsWith(QLatin1Char('#')) ? name.mid(1) : name;
    letters.truncate(4);
    drawBadge(painter, QRectF(2, top + 1, kBandWidth - 4, 14), letters, FunctionIconGlyphs::kDefaultInk);
}

// Draws band at the height top, as the strip does.
void drawNamedBand(QPainter &painter, Stamper &stamper, const QString &name, int top, const QString &family,
                   const QImage &tile)
{
    // The lookup is exact and case-sensitive, unlike HasPictogram.
    const auto recipe = recipesByName().constFind(name);
    if (recipe == recipesByName().constEnd())
        drawUnknownBand(painter, name, top, tile);
    else
        drawBand(painter, stamper, **recipe, top, family, tile);
}

} // namespace

QImage AlleIcons()
{
    // Uses the family found once by pictogramFamily, so repeated calls do not repeat the font
    // search.
    return AlleIcons(FunctionIconGlyphs::pictogramFamily());
}

QImage AlleIcons(const QString &pictogramFamily)
{
    // Each ';'-separated entry becomes one band, in order. An empty entry, as after a trailing
    // ';', has no recipe and yields a bare key tile without letters.
    const QStringList names = FunctionIcons::FuncIconNameList().split(QLatin1Char(';'));
    // The strip height is kBandHeight per name; band i is drawn from y kBandHeight * i.
    QImage strip(kBandWidth, kBandHeight * int(names.size()), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    const QImage tile = keyTile();
    // One Stamper per call, so its cache ends with the call.
    Stamper stamper;
    QPainter painter(&strip);
    for (int band = 0; band < int(names.size()); ++band)
        drawNamedBand(painter, stamper, names.at(band), kBandHeight * band, pictogramFamily, tile);
    return strip;
}

QImage Band(int band)
{
    // The name list is read once, on the first call; band indexes refer to that list.
    static const QStringList names = FunctionIcons::FuncIconNameList().split(QLatin1Char(';'));
    // An index outside the list returns a null QImage.
    if (band < 0 || band >= names.size())
        return {};
    // Kept for the next band: icons share their parts. No band reaches into
    // its neighbours, so one band alone has the pixels it has in the strip.
    static const QImage tile = keyTile();
    // Shared by every call, with the family from pictogramFamily, which never changes within a
    // run.
    static Stamper stamper;
    QImage picture(kBandWidth, kBandHeight, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        // The painter lives in this inner block, so it has ended before the image is returned.
        QPainter painter(&picture);
        drawNamedBand(painter, stamper, names.at(band), 0, FunctionIconGlyphs::pictogramFamily(), tile);
    }
    return picture;
}

bool HasPictogram(const QString &name)
{
    // The name is upper-cased first, so "#light" counts as having a pictogram although
    // drawNamedBand's exact lookup would not find it.
    return recipesByName().contains(name.toUpper());
}

} // namespace FunctionIconStrip
