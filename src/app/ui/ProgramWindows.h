#pragma once

class TFMain;

// Every window after the main window, created once at start in the program's fixed
// order, as children of the main window: a window closed is only hidden and shows
// again with the state it kept. Windows of work not in this version are pending
// windows with their caption; each real window takes its place in this one list.
class ProgramWindows
{
public:
    ProgramWindows() = delete;

    static void create(TFMain &main);
};
