#pragma once

#include <QIcon>

// The program's icon, painted rather than shipped: a measurement sheet on a teal tile.
class ProgramIcon
{
public:
    ProgramIcon() = delete;

    static QIcon icon();
    static QPixmap pixmap(int size);
};
