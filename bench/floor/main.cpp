// tpb_floor: the start-up floor. A bare Qt Widgets program with the widgets
// of TPBDesigner's two windows and none of its logic: a main window with a
// menu bar of four menus, a tab strip over five pages and the 117 key check
// boxes placed as on the real window, and a tool window with the 118 layout
// keys. It shows both windows and, with TPB_QUIT_AFTER_PAINT=1, ends once
// both have been painted, as TPBDesigner does.
#include <QApplication>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

#include "model/KeyCatalogue.h"
#include "skin/QuitAfterPaint.h"

namespace {

// Twips to pixels at the screen's resolution.
int Px(double twips) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return static_cast<int>(twips * dpi / 1440.0 + 0.5);
}

QRect PxRect(double left, double top, double width, double height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

// The menus of TPBDesigner's main window, with their items' captions
// (empty: a separator).
struct MenuCaptions {
    const char* title;
    std::vector<const char*> items;
};

const std::array<MenuCaptions, 4> Menus = {{
    {"File",
     {"New", "Open ...", "", "Cancel All Changes", "", "Save", "Save As ...", "", "Show ToolTips", "Show Key ToolTips",
      "", "Exit"}},
    {"Key Caps", {"Ignore User Defined Key Caps", "Configurations...", "", "Change Font..."}},
    {"Tapboard",
     {"Allow Tapboard to Shrink The Keyboard", "Allow Tapboard To Use Small Key Caps",
      "Allow Tapboard To Use Large Key Caps"}},
    {"Help", {"Show ToolTips", "Show Key ToolTips", "", "Help Topics", "About TPBDesigner"}},
}};

// Sizes of the real windows, in twips.
constexpr double MainClientWidth = 10545, MainClientHeight = 3285;
constexpr double LayoutClientWidth = 10515, LayoutClientHeight = 4170;
constexpr double TabStripHeight = 390, PageTop = 360, PageWidth = 10560, PageHeight = 2895;
constexpr double KeyWidth = 600, KeyHeight = 420, KeySpacing = 15;
constexpr double ExtendedLeft = 1440, ExtendedTop = 120, ExtendedWidth = 2280, ExtendedHeight = 2700;

// A top-level window with a menu bar above its client area.
struct Window {
    QWidget* frame;
    QMenuBar* menuBar;
    QWidget* client;
};

Window MakeWindow(QWidget* parent, Qt::WindowFlags flags) {
    Window w{};
    w.frame = new QWidget(parent, flags);
    w.menuBar = new QMenuBar(w.frame);
    w.menuBar->setNativeMenuBar(false);
    w.client = new QWidget(w.frame);
    return w;
}

// The menu bar above a client area of the given size, once the menus are in.
void SizeWindow(const Window& w, double clientWidth, double clientHeight) {
    w.menuBar->ensurePolished();
    const int menu = w.menuBar->sizeHint().height();
    const int width = Px(clientWidth), height = Px(clientHeight);
    w.menuBar->setGeometry(0, 0, width, menu);
    w.client->setGeometry(0, menu, width, height);
    w.frame->setFixedSize(width, menu + height);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("tpb_floor");

    // The main window: menus, tab strip, pages and key check boxes.
    const Window main = MakeWindow(nullptr, Qt::Window);
    main.frame->setWindowTitle("TPBDesigner");
    for (const MenuCaptions& m : Menus) {
        QMenu* menu = main.menuBar->addMenu(m.title);
        for (const char* item : m.items) {
            if (*item == '\0') {
                menu->addSeparator();
            } else {
                menu->addAction(item);
            }
        }
    }
    auto* tabs = new QTabBar(main.client);
    for (const char* tab : {"Keys", "Select and Modify Keys", "Advanced Options", "Layout Sizing", "Additional Keys"}) {
        tabs->addTab(tab);
    }
    SizeWindow(main, MainClientWidth, MainClientHeight);
    tabs->setGeometry(PxRect(0, 0, PageWidth, TabStripHeight));
    std::array<QWidget*, 5> pages{};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new QWidget(main.client);
        pages[i]->setGeometry(PxRect(0, PageTop, PageWidth, PageHeight));
        pages[i]->setVisible(i == 0);
    }
    tabs->raise();
    auto* extended = new QGroupBox("Extended Keys", pages[4]);
    extended->setGeometry(PxRect(ExtendedLeft, ExtendedTop, ExtendedWidth, ExtendedHeight));
    for (tpb::KeyIndex k = 0; k < tpb::CheckBoxCount; ++k) {
        const tpb::CheckBoxPlace& place = tpb::KeyCatalogue::Entry(k).checkBox;
        QWidget* parent = place.page == tpb::CheckBoxPage::Extended     ? extended
                          : place.page == tpb::CheckBoxPage::Additional ? pages[4]
                                                                        : pages[0];
        auto* box = new QPushButton(tpb::KeyCatalogue::Entry(k).caption, parent);
        box->setCheckable(true);
        box->setGeometry(PxRect(place.left, place.top, place.width, place.height));
    }

    // The layout window: a tool window of the main window with the 118 keys
    // in rows of 600 x 420 twips, 15 twips apart, as the benchmark's layout
    // file has them, and the one command of its menu bar.
    const Window layout = MakeWindow(main.frame, Qt::Tool);
    layout.frame->setWindowTitle("Keyboard Layout");
    layout.menuBar->addAction("Undo Last Change")->setEnabled(false);
    SizeWindow(layout, LayoutClientWidth, LayoutClientHeight);
    const int perRow = static_cast<int>((LayoutClientWidth - KeySpacing) / (KeyWidth + KeySpacing));
    for (tpb::KeyIndex k = 0; k < tpb::KeyCount; ++k) {
        auto* key = new QPushButton(tpb::KeyCatalogue::Entry(k).caption, layout.client);
        key->setGeometry(PxRect(KeySpacing + (k % perRow) * (KeyWidth + KeySpacing),
                                KeySpacing + (k / perRow) * (KeyHeight + KeySpacing), KeyWidth, KeyHeight));
    }

    std::unique_ptr<tpb::qt::QuitAfterPaint> quitAfterPaint;
    if (tpb::qt::QuitAfterPaint::Wanted()) {
        quitAfterPaint = std::make_unique<tpb::qt::QuitAfterPaint>(std::vector<QWidget*>{main.frame, layout.frame});
    }
    // The main window at the top of the screen, centred, and the layout
    // window centred below it, as TPBDesigner places them.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    main.frame->move((screen.width() - main.frame->width()) / 2, 0);
    main.frame->show();
    layout.frame->move((screen.width() - layout.frame->width()) / 2, main.frame->height());
    layout.frame->show();
    if (quitAfterPaint) quitAfterPaint->Arm();
    return QApplication::exec();
}
