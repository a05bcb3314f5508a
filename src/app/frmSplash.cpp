/*
 * A splash shows the product and company names and a progress bar during startup. ShowCentred
 * sizes the window, centres it on the screen and pumps events so it appears at once. SetProgress,
 * and the tooltip registration that sets the bar directly, advance the bar while loading
 * continues. Close only hides the window.
 */
#include "app/frmSplash.h"

#include "app/BuildInfo.h"
#include "app/Program.h"

namespace tpb {

frmSplash::frmSplash(Program& program) : program_(program) {
    Me.SetName("frmSplash");
    Me.SetVisible(false);
    Me.SetCaption(BuildInfo::ProductName);
    lblTitle.SetName("lblTitle");
    lblTitle.SetCaption(BuildInfo::ProductName);
    lblTitle.SetFont({"MS Sans Serif", 24, true, true});
    lblTitle.alignment = Label::Align::Center;
    lblTitle.Move(120, 240, 4440, 735);
    lblCompany.SetName("lblCompany");
    lblCompany.SetCaption(BuildInfo::CompanyName);
    lblCompany.SetFont({"MS Sans Serif", 12, true, false});
    lblCompany.alignment = Label::Align::Center;
    lblCompany.Move(120, 1080, 4440, 375);
    ProgressBar1.SetName("ProgressBar1");
    ProgressBar1.Move(120, 1680, 4440, 255);
    // The bar runs from 0 to SplashProgressMax. Values set later are tooltip numbers, not
    // percentages.
    ProgressBar1.SetRange(0, SplashProgressMax);
    lblLoading.SetName("lblLoading");
    lblLoading.SetCaption("Loading");
    lblLoading.SetFont({"MS Sans Serif", 9.75f, true, false});
    lblLoading.alignment = Label::Align::Center;
    lblLoading.Move(120, 2010, 4440, 285);
}

void frmSplash::ShowCentred() {
    const ScreenMetrics screen = program_.platform.Screen();
    Me.SetClientSize(SplashClientWidth, SplashClientHeight);
    // Centres the whole window, not its client area. For example, a screen 1000 wide and a window
    // 400 wide give a left edge of (1000 - 400) / 2 = 300.
    Me.MoveWindow((screen.width - Me.Width()) / 2, (screen.height - Me.Height()) / 2, Me.Width(), Me.Height());
    Me.SetVisible(true);
    program_.DoEvents();
}

void frmSplash::Close() { Me.SetVisible(false); }

void frmSplash::SetProgress(int value) {
    ProgressBar1.SetValue(value);
    program_.DoEvents();
}

}  // namespace tpb
