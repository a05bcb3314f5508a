// Opening the guide and the home page with the desktop's opener, as the real
// platform does it, with a stand-in opener on PATH.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>
#include <vector>

#include "skin/QtPlatform.h"

namespace tpb {
namespace {

// PATH, BROWSER and DEFAULT_BROWSER as a test sets them, put back after it.
class Environment {
public:
    Environment() {
        for (const char* name : {"PATH", "BROWSER", "DEFAULT_BROWSER"}) saved_.push_back({name, qgetenv(name)});
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    ~Environment() {
        for (const auto& [name, value] : saved_) {
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    std::vector<std::pair<const char*, QByteArray>> saved_;
};

// A folder that stands for the whole PATH. With `status`, it holds an
// "xdg-open" that notes its arguments in a file beside it and ends with that
// status; without, there is no opener and no browser at all.
struct Desktop {
    explicit Desktop(std::optional<int> status) {
        if (status) {
            QFile opener(dir.filePath("xdg-open"));
            EXPECT_TRUE(opener.open(QIODevice::WriteOnly));
            opener.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexit " + QByteArray::number(*status) + "\n");
            opener.close();
            opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", QFile::encodeName(dir.path()));
    }
    // What the opener was given, one argument a line; empty until it ran.
    QByteArray Arguments() const {
        QFile args(dir.filePath("xdg-open.args"));
        return args.open(QIODevice::ReadOnly) ? args.readAll() : QByteArray();
    }
    Environment environment;
    QTemporaryDir dir;
};

// Counts the failures reported. The count outlives a test's scope: an
// opener still running may report after it.
struct Failures {
    std::shared_ptr<int> count = std::make_shared<int>(0);
    OpenFailed Report() const {
        return [count = count] { ++*count; };
    }
    int operator()() const { return *count; }
};

TEST(OpenWithDesktopGui, TheOpenerTellsWhetherABrowserShowedTheGuide) {
    QTemporaryDir program;
    const QString guide = program.filePath("TPBDesigner.html");
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html></html>");
    file.close();
    qt::QtPlatform platform;

    // The opener found no program for it: it says so once it ends.
    {
        Desktop desktop(3);
        Failures failures;
        EXPECT_EQ(platform.OpenDocument(guide.toStdString(), failures.Report()), OpenResult::Opened);
        QTRY_COMPARE_WITH_TIMEOUT(failures(), 1, 10000);
        EXPECT_EQ(desktop.Arguments(), guide.toUtf8() + "\n");
    }
    // The opener showed it.
    {
        Desktop desktop(0);
        Failures failures;
        EXPECT_EQ(platform.OpenDocument(guide.toStdString(), failures.Report()), OpenResult::Opened);
        QTRY_VERIFY_WITH_TIMEOUT(!desktop.Arguments().isEmpty(), 10000);
        QTest::qWait(100);
        EXPECT_EQ(failures(), 0);
    }
    // No opener and no browser anywhere: it fails at once.
    {
        Desktop desktop(std::nullopt);
        Failures failures;
        EXPECT_EQ(platform.OpenDocument(guide.toStdString(), failures.Report()), OpenResult::Opened);
        EXPECT_EQ(failures(), 1);
    }
    // A guide that is not there is not handed to anybody.
    {
        Desktop desktop(0);
        Failures failures;
        EXPECT_EQ(platform.OpenDocument(program.filePath("missing.html").toStdString(), failures.Report()),
                  OpenResult::Missing);
        QTest::qWait(100);
        EXPECT_TRUE(desktop.Arguments().isEmpty());
        EXPECT_EQ(failures(), 0);
    }
}

TEST(OpenWithDesktopGui, TheOpenerTellsWhetherABrowserShowedTheHomePage) {
    qt::QtPlatform platform;
    const std::string address = "https://tpbdesigner.example.org/";
    {
        Desktop desktop(4);
        Failures failures;
        platform.OpenAddress(address, failures.Report());
        QTRY_COMPARE_WITH_TIMEOUT(failures(), 1, 10000);
        EXPECT_EQ(desktop.Arguments(), QByteArray::fromStdString(address) + "\n");
    }
    {
        Desktop desktop(std::nullopt);
        Failures failures;
        platform.OpenAddress(address, failures.Report());
        EXPECT_EQ(failures(), 1);
    }
    // What is no address never reaches the opener.
    for (const char* notAnAddress : {"", "-h", "no address at all"}) {
        Desktop desktop(0);
        Failures failures;
        platform.OpenAddress(notAnAddress, failures.Report());
        EXPECT_EQ(failures(), 1) << notAnAddress;
        QTest::qWait(100);
        EXPECT_TRUE(desktop.Arguments().isEmpty()) << notAnAddress;
    }
}

}  // namespace
}  // namespace tpb
