#include "mfx/MfxPageOutputs.h"

#include "core/ListBoxExt.h"

#include <QPushButton>

MfxPageOutputs::MfxPageOutputs(QStackedWidget *pagePanel, const QWidget *content)
    : MfxPage(pagePanel, content)
{
    // Both buttons wait for the structure scan to add the first output row.
    PushButtonOutputsReadAllCVs =
        place<QPushButton>(this, QStringLiteral("PushButtonOutputsReadAllCVs"), 189, 14, 145, 20);
    PushButtonOutputsReadAllCVs->setText(QStringLiteral("Read outputs"));
    PushButtonOutputsReadAllCVs->setEnabled(false);
    PushButtonOutputsWriteSelectedCVs =
        place<QPushButton>(this, QStringLiteral("PushButtonOutputsWriteSelectedCVs"), 344, 14, 145, 20);
    PushButtonOutputsWriteSelectedCVs->setText(QStringLiteral("Write outputs"));
    PushButtonOutputsWriteSelectedCVs->setEnabled(false);

    // The place the layout pass gives the list at the window's opening size.
    ListboxOutputs = place<ListBoxExt>(this, QStringLiteral("ListboxOutputs"), 189, 47, 670, 453);
    const QStringList headings = {QStringLiteral("Idx"),       QStringLiteral("Name"),     QStringLiteral("Type"),
                                  QStringLiteral("Bytes"),     QStringLiteral("Modus"),    QStringLiteral("Dimmer"),
                                  QStringLiteral("Blink"),     QStringLiteral("Parameter"), QStringLiteral("Snd-Type"),
                                  QStringLiteral("Volume"),    QStringLiteral("Changed")};
    ListboxOutputs->SetColumnCount(headings.size());
    ListboxOutputs->SetHasHeading(true);
    ListboxOutputs->SetHeadings(headings);
    ListboxOutputs->setColumnWidth(0, 40);
    ListboxOutputs->setColumnWidth(2, 50);
    // The byte count and the changed flag are kept in the row, not shown.
    ListboxOutputs->setColumnHidden(3, true);
    ListboxOutputs->setColumnHidden(10, true);
}
