// The real designer on Qt's offscreen platform, started as the program does.
#pragma once

#include <QApplication>

#include "app/Program.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtSkin.h"

namespace tpb::test {

struct Gui {
    Gui() : program(platform), skin(program, platform) {
        started = program.main.Form_Load() == StartResult::Run;
        program.main.Show();
        QApplication::processEvents();
    }
    qt::QtPlatform platform;
    Program program;
    qt::QtSkin skin;
    bool started = false;
};

}  // namespace tpb::test
