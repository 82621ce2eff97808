// The sheet that shifts the sensor or accessory addresses of a track-diagram
// page, shown modal to its editor window. It reads as a formula: address kind
// ">=" start, optionally "AND" "<=" end, optionally only the selected rows,
// " +" or " -" a value. There is one at a time; each opening gets a fresh one,
// which is gone once it has closed.
#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class WindowMetaInfos;

class WindowSheetValueRecalc : public QDialog
{
public:
    // The open sheet, or a fresh one when none is open.
    static WindowSheetValueRecalc *instance();

    WindowSheetValueRecalc();

    // Shows the sheet modal to the editor window through the presenter and
    // returns once it has closed; the sheet is gone afterwards. Set it up
    // (InitMe) before: nothing runs in between.
    void ShowOver(WindowMetaInfos *window);

    // The editor window, its entry table and the table's type and address
    // columns (-1: no such column); then the texts of the current language,
    // which the sheet keeps while it is open.
    void InitMe(WindowMetaInfos *window, QAbstractItemView *table, qint64 keywordColumn, qint64 valueColumn);
    void AdjustToLanguage();

    // Shifts the addresses as the fields say and closes the sheet; a beep
    // instead when the fields or the table cannot be used.
    void ActionRecalc();

    void PushButtonDoRecalc_Action();
    void PushButtonCancel_Action();
    void PopupMenuAddressTyp_Change();
    void CheckBoxLogicalConnection_Action();
    void CheckBoxMathOperation_Action();

    // Whether a recalculation is running (its event passes let the buttons be
    // pressed meanwhile).
    bool isRunning() const { return m_running; }

    QString pTitleSensors;
    QString pTitleAccessories;
    QPointer<QAbstractItemView> pMotherDataTable;
    QPointer<WindowMetaInfos> pMotherWindow;
    qint64 pMotherColKeyword = -1;
    qint64 pMotherColValue = -1;

    QLabel *StaticTextTitle = nullptr;
    QComboBox *PopupMenuAddressTyp = nullptr;
    QComboBox *PopupMenuOperatorStartingPoint = nullptr;
    QLineEdit *EditFieldStartingPoint = nullptr;
    QCheckBox *CheckBoxLogicalConnection = nullptr;
    QComboBox *PopupMenuLogicalConnection = nullptr;
    QComboBox *PopupMenuOperatorEndingPoint = nullptr;
    QLineEdit *EditFieldEndingPoint = nullptr;
    QCheckBox *CheckBoxUseOnlySelectedLines = nullptr;
    QCheckBox *CheckBoxMathOperation = nullptr;
    QComboBox *PopupMenuMathOperator = nullptr;
    QLineEdit *EditFieldValueToBeAdded = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QPushButton *PushButtonCancel = nullptr;
    QPushButton *PushButtonDoRecalc = nullptr;

    // Every way of closing (Cancel, the close button, Escape, the end of a
    // run) ends here; closing during a run stops it.
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void redrawFields();

    bool m_running = false;
    bool m_stopRequested = false;
};
