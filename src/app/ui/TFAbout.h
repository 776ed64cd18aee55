#pragma once

#include <QDialog>

// The About box: the program's icon, name, version and date. It has no actions.
class TFAbout : public QDialog
{
    Q_OBJECT
public:
    explicit TFAbout(QWidget *parent = nullptr);
};
