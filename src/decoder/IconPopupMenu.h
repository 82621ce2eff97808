// The frame the decoder vocabularies' pop-up menus share: entries with a tag, a
// picture and a check mark, the heading entry, showing the menu through the
// presenter and turning the chosen entry into the text result.
#pragma once

#include <QImage>
#include <QString>
#include <QVariant>

class QAction;
class QMenu;

namespace IconPopupMenu {

inline const QString kEditTag = QStringLiteral("EDIT_THIS_ENTRY");
inline const QString kClearTag = QStringLiteral("CLEAR_THIS_ENTRY");

// Sizes the menu for the 34 × 16 function icons, which the default small-icon
// size would squeeze to half their height.
void fitFunctionIcons(QMenu &menu);

// Appends a value entry; the check mark is shown only on the entry that has it.
QAction *appendEntry(QMenu &menu, const QString &caption, const QVariant &tag, const QImage &picture,
                     bool checked);

// The heading entry, when the heading is not empty: caption and tag the heading.
void appendHeading(QMenu &menu, const QString &heading);

// Empties app().gIconResult, shows the menu at the mouse pointer and stores the
// chosen entry's tag as text in app().gIconResult (empty when dismissed or the
// entry has no tag). With closing entries the edit entry reads as no choice.
// Returns app().gIconResult.
QString showTextPopUp(QMenu &menu, bool withClosingEntries);

// Compares a value with the current value as the pop-ups do: without regard to
// letter case.
bool sameValue(const QString &value, const QString &current);

} // namespace IconPopupMenu
