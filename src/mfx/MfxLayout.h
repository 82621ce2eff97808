// The mfx window's controls fitted to the window's size, as pure geometry:
// from the content size, the icon list's width and the design places of the
// controls (all in window coordinates, keyed by object name) to the places
// one pass gives. No widget is touched here.
#pragma once

#include <QHash>
#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

// Where a control lies in window coordinates (from the top-left corner of the
// content area below the menu bar), keyed by its object name.
using MfxDesignGeometry = QHash<QString, QRect>;

struct MfxLayoutPlace
{
    QString name;
    // Window coordinates; width and height never below 0.
    QRect rect;
    // Only the bottom bar, the speed-table handle and the mapping lists are
    // moved up or down; every other control keeps its Top (a scrolled page
    // keeps its scrolling).
    bool setsTop = false;
};

// One pass over the frame, then pages 0 to 16: each control the pass sets,
// once, in the order of its first setting, with its last value. Every step
// reads the values that the earlier steps have set; a control absent from
// the design is passed over, so the pass always ends.
std::vector<MfxLayoutPlace> mfxLayoutPass(QSize content, int funcBasicWidth, const MfxDesignGeometry &design);
