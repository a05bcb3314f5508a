// The real designer on Qt's offscreen platform, started as the program does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "skin/QtPlatform.h"
#include "skin/QtSkin.h"

namespace tpb::test {

// The program's own arguments, as main() receives them: bytes.
struct Arguments {
    explicit Arguments(std::vector<std::string> args) : strings(std::move(args)) {
        strings.insert(strings.begin(), "TPBDesigner");
        for (std::string& s : strings) pointers.push_back(s.data());
        pointers.push_back(nullptr);
    }
    int Count() const { return static_cast<int>(strings.size()); }
    char** Values() { return pointers.data(); }
    std::vector<std::string> strings;
    std::vector<char*> pointers;
};

struct Gui {
    // programFolder, when given, stands for the executable's folder: the
    // program looks its messages and help file up there.
    explicit Gui(std::vector<std::string> args = {}, const std::string& programFolder = {})
        : arguments(std::move(args)),
          platform(arguments.Count(), arguments.Values()),
          program(platform),
          skin(program, platform) {
        if (!programFolder.empty()) platform.SetProgramFolder(programFolder);
        started = program.main.Form_Load() == StartResult::Run;
        program.main.Show();
        QApplication::processEvents();
    }
    // Opens the layout named on the command line, as the program does.
    void OpenFileArgument() {
        program.main.OpenFileArgument();
        QApplication::processEvents();
    }
    Arguments arguments;
    qt::QtPlatform platform;
    Program program;
    qt::QtSkin skin;
    bool started = false;
};

// The designer with a messages file in its program folder.
struct GuiWithMessages {
    explicit GuiWithMessages(const QByteArray& messages) {
        QFile file(dir.filePath("Messages-TPBD.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(messages);
        file.close();
        gui = std::make_unique<Gui>(std::vector<std::string>{}, dir.path().toStdString() + "/");
    }
    QTemporaryDir dir;
    std::unique_ptr<Gui> gui;
};

}  // namespace tpb::test
