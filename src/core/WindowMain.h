// The start window, the application's default window. For now a plain window of
// the stored size; its content comes with the application shell.
#pragma once

#include <QMainWindow>

class WindowMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit WindowMain(QWidget *parent = nullptr);
};
