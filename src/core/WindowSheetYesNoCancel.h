// The sheet of a yes/cancel question: a picture, the message and two buttons.
// One instance at a time; each question gets a fresh one, which closing destroys.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class WindowSheetYesNoCancel : public QDialog
{
public:
    // The sheet of the question being asked, made hidden when there is none.
    static WindowSheetYesNoCancel *instance();

    WindowSheetYesNoCancel();

    // Sizes the sheet for a message of length characters: 50 pixels more for
    // every full hundred characters above the first hundred.
    void CheckHeight(qint64 length);

    void PushButtonYes_Action();
    void PushButtonNo_Action();

    QLabel *Canvas1 = nullptr;
    QLabel *StaticText1 = nullptr;
    QPushButton *PushButtonNo = nullptr;
    QPushButton *PushButtonYes = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
