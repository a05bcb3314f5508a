// The loading splash shown while the program starts.
#pragma once

#include "platform/controls/Form.h"
#include "platform/controls/Label.h"
#include "platform/controls/ProgressBar.h"

namespace tpb {

class Program;

constexpr float SplashClientWidth = 4680;
constexpr float SplashClientHeight = 2415;
constexpr int SplashProgressMax = 278;

class frmSplash {
public:
    explicit frmSplash(Program& program);

    Form Me;
    Label lblTitle;
    Label lblCompany;
    Label lblLoading;
    ProgressBar ProgressBar1;

    // Shows the splash centred on the screen without blocking.
    void ShowCentred();
    void Close();
    // Sets the progress bar and lets the splash repaint.
    void SetProgress(int value);

private:
    Program& program_;
};

}  // namespace tpb
