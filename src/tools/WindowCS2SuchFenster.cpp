#include "tools/WindowCS2SuchFenster.h"

#include "core/ErrorReport.h"
#include "core/ListBox.h"
#include "core/SingleInstance.h"
#include "link/WindowUDPSetup.h"

#include <QLineEdit>
#include <QVBoxLayout>

namespace {
QPointer<WindowCS2SuchFenster> s_instance;
}

WindowCS2SuchFenster *WindowCS2SuchFenster::instance()
{
    return singleInstance(s_instance);
}

WindowCS2SuchFenster *WindowCS2SuchFenster::existing()
{
    return s_instance;
}

WindowCS2SuchFenster::WindowCS2SuchFenster()
{
    setObjectName(QStringLiteral("WindowCS2SuchFenster"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Search for Network Devices"));
    Listbox1 = new ListBox(this);
    Listbox1->setObjectName(QStringLiteral("Listbox1"));
    Listbox1->SetColumnCount(3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Listbox1);
    connect(Listbox1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item, int column) {
        guarded(QStringLiteral("WindowCS2SuchFenster.Listbox1.CellClick"),
                [this, item, column] { Listbox1_CellClick(Listbox1->rowOf(item), column); });
    });
}

void WindowCS2SuchFenster::Listbox1_CellClick(qint64 row, qint64 column)
{
    Q_UNUSED(column);
    WindowUDPSetup *setup = WindowUDPSetup::existing();
    if (row < 0 || row >= Listbox1->ListCount() || !setup || !setup->isVisible())
        return;
    setup->EditFieldServerIP->setText(Listbox1->Cell(row, 0));
    close();
}
