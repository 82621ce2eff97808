// The base pictograms of the function icons: some taken from the pictogram font
// (Font Awesome, when it is installed), the rest drawn here. Without the font
// its pictograms become small letter tiles.
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

namespace FunctionIconGlyphs {

enum class Glyph {
    None,
    // Drawn from a text: the label given.
    Letters,
    // From the pictogram font.
    Lamp, Bell, Speaker, SpeakerLow, Music, Fire, Cloud, Cog, Cogs, Wrench, Person, People, Sun, Moon,
    Drop, Clock, Info, Warning, Arrows, ArrowUp, ArrowDown, ArrowLeft, ArrowRight, ArrowsV, ArrowsH,
    Exchange, Refresh, Play, Pause, Stop, Forward, Backward, Magnet, Bolt, Train, Ship, Building,
    Columns, Home, Tacho, Thermometer, Snowflake, Microphone, Comment, Bullhorn, Gavel, Brush, Link,
    LinkBroken, Glass, Cutlery, Suitcase, Podcast, Wifi, Random, Hourglass, Battery, Plus, Minus, Flag,
    Industry, Truck, Cubes, Hand, ListOl, CodeFork, Shield, Ban, Sliders, ToggleOn, ToggleOff,
    // Drawn.
    Headlight, Coach, Wheels, ThreeLamps, Plate, CeilingLamp, DeskLamp, Stairs, Crane, Hook, Pantograph,
    Door, DoorOpen, Window, Whistle, Horn, Brake, Buffer, Tracks, Turnout, Curve, Sand, Steam, Air, Coal,
    Piston, Gate, Fan, Pump, Valve, Generator, Motor, Crank, Wiper, Shovel, FuelPump, Saw, Drill, Disc,
    Tunnel, Crossbuck, Turtle, Snail, Weight, WeightOutline, TextField,
};

// The colour of a pictogram unless its icon asks for another.
inline const QColor kDefaultInk(0x2b, 0x2b, 0x2b);

// The pictogram font's family, looked up once: by family name, else loaded from
// the Debian package's files. Empty when the font is not there.
QString pictogramFamily();

// Draws the pictogram centred in the box in the ink colour. A font pictogram
// is drawn from the family given, or as a letter tile when it is empty.
// label is the text of Letters (and the digits of TextField).
void draw(QPainter &painter, Glyph glyph, const QRectF &box, const QColor &ink, const QString &fontFamily,
          const QString &label = {});

} // namespace FunctionIconGlyphs
