// Axis Options and Insert Text in the Qt form on the X server, typed into and confirmed as a user
// does: the members come back as from the same session in the headless backend, and the pictures
// (kept by CI) show the swatches in the members' colours.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/RgbImage.h"
#include "platform/headless/HeadlessDialogBackend.h"
#include "platform/headless/HeadlessDialogScript.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtDialogBackend.h"
#include "platform/qt/QtImageCanvas.h"
#include "platform/qt/QtUserInput.h"
#include "plot/Instext.h"
#include "plot/OptionX.h"
#include "res/StyleDialogTemplates.h"
#include "tests/TestEnvironment.h"
#include "tests/qt/QtTestApp.h"

namespace {

// Skipping in SetUp keeps the test body from running at all, so no Qt application is requested
// without a display. An empty DISPLAY counts the same as one that is not set.
class AxisTextDialogsWindow : public testing::Test {
protected:
    void SetUp() override
    {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0')
            GTEST_SKIP() << "needs an X display: ctest runs this program under xvfb-run";
    }
};

// The folder is found from the running program and not from the working directory: a program at
// /b/bin/test gives /b/screenshots. The link under /proc exists on Linux, and read_symlink throws
// if it cannot be read.
std::filesystem::path ScreenshotFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "screenshots";
}

// The five colours differ from one another, so pixels counted for one of them cannot belong to
// another. Keep them distinct, and unlike ordinary dialog colours, when changing them.
constexpr ColorRef kGridColour = MakeColorRef(11, 200, 33);
constexpr ColorRef kAxisColour = MakeColorRef(200, 11, 99);
constexpr ColorRef kLabelColour = MakeColorRef(33, 66, 222);
constexpr ColorRef kTitleColour = MakeColorRef(222, 111, 7);
constexpr ColorRef kNoteColour = MakeColorRef(150, 20, 160);

// Only exact matches count. Pixels blended at the edge of a swatch or a letter have other values
// and are left out.
std::size_t PixelsOf(const plat::RgbImage& picture, ColorRef colour)
{
    const plat::Rgb rgb{RedOf(colour), GreenOf(colour), BlueOf(colour)};
    return static_cast<std::size_t>(std::count(picture.Pixels().begin(), picture.Pixels().end(), rgb));
}

// One user session, run in the headless backend (script) or in the Qt form (steps).
struct Session {
    // Each method below records one input twice, as a script entry and as a step, so both runs get
    // the same inputs in the same order. An input added to only one of the two would make the
    // comparison meaningless.
    plat::HeadlessDialogScript script;
    std::vector<std::function<bool(const plat::QtUserInput&)>> steps;

    Session& Type(int id, const std::string& text)
    {
        script.SetText(id, text);
        // The lambda uses only the parameters, so they are captured by value and the session
        // itself is not. Steps therefore stay valid when the session is copied or the caller's
        // text is gone.
        steps.push_back([=](const plat::QtUserInput& user) { return user.Type(id, text); });
        return *this;
    }
    Session& Click(int id)
    {
        script.Click(id);
        steps.push_back([=](const plat::QtUserInput& user) { return user.Click(id); });
        return *this;
    }
    Session& Choose(int id, int index)
    {
        script.Choose(id, index);
        steps.push_back([=](const plat::QtUserInput& user) { return user.Choose(id, index); });
        return *this;
    }
};

// Runs the session in the Qt form and returns the picture taken before the first step.
template <class D>
plat::RgbImage RunInQt(D& dialog, const Session& session, int& result)
{
    plat::QtApplication& application = TestQtApp();
    application.InstallBackends();
    const plat::QtUserInput user(application.Dialogs());
    plat::RgbImage picture;
    // The steps hold their own copy of the user: the last one may run after this function returns.
    std::vector<std::function<void()>> steps{[user, &picture] { picture = user.ShownDialogPicture(); }};
    for (const auto& step : session.steps) {
        // The step is captured by copy because the queued lambda may run when the loop's reference
        // no longer exists. A step that fails is recorded and the following ones still run.
        steps.push_back([user, step] { EXPECT_TRUE(step(user)); });
    }
    // OK is pressed here and is not part of the session, just as the headless run adds its own
    // PressOk.
    steps.push_back([user] { EXPECT_TRUE(user.Click(plat::kIdOk)); });
    steps.push_back([user] {
        // If OK did not close the dialog, DoModal would not return and the test would hang. Each
        // dialog still open is reported as a failure and then cancelled, topmost first.
        while (user.TopDialogId().has_value()) {
            ADD_FAILURE() << "dialog " << *user.TopDialogId() << " still open after the session";
            user.Click(plat::kIdCancel);
        }
    });
    // The steps must be queued before DoModal, which blocks until the dialog ends. They run from
    // inside its event loop.
    plat::QtUserInput::RunLater(steps);
    result = dialog.DoModal();
    // Events still queued when the dialog ends are handled while the Qt backends are installed.
    plat::QtApplication::ProcessEvents();
    plat::QtApplication::ProcessEvents();
    application.UninstallBackends();
    return picture;
}

void SavePicture(const plat::RgbImage& picture, const std::string& name)
{
    std::filesystem::create_directories(ScreenshotFolder());
    EXPECT_TRUE(plat::SavePngFile(picture, ScreenshotFolder() / name));
}

// Both runs start from the same members, so any difference afterwards comes from how the two
// backends handled the session. The four colours set here are the ones later counted in the
// picture.
void Prepare(COptionX& d)
{
    d.grid = 1;
    d.axisMin = -0.5f;
    d.axisMax = 0.5f;
    d.title = "Potential";
    d.unit = "V";
    d.labelNotation = 0;
    d.longDivisions = 0;
    d.shortTicks = 4;
    d.electrodeArea = 0.0707f;
    d.axisThickness = 1;
    d.gridColor = kGridColour;
    d.axisColor = kAxisColour;
    d.labelColor = kLabelColour;
    d.titleColor = kTitleColour;
    d.labelFont.SetFace(u"Arial Narrow");
    d.labelFont.weight = 400;
    d.titleFont.SetFace(u"Times New Roman");
    d.titleFont.weight = 700;
}

// The defaulted comparison checks the floats for exact equality. That is fine here because both
// dialogs start from equal values and receive the same typed text.
struct AxisMembers {
    std::int32_t freeze, invert, labelNotation, shortTicks, gridStyle, yTitleRotation, axisThickness;
    float axisMin, axisMax;
    std::string title, refElectrode;
    bool operator==(const AxisMembers&) const = default;
};

// The values are matched to the struct by position. Seven neighbours share one integer type, so a
// swapped pair would still compile; keep this list in the order of the declaration.
AxisMembers MembersOf(const COptionX& d)
{
    return {d.freeze,  d.invert,  d.labelNotation, d.shortTicks, d.gridStyle, d.yTitleRotation,
            d.axisThickness, d.axisMin, d.axisMax, d.title, d.refElectrode};
}

TEST_F(AxisTextDialogsWindow, AxisOptionsSessionMatchesTheHeadlessRun)
{
    Session session;
    session.Click(kIdcAxisFreeze)
        .Type(kIdcAxisMin, "-1.25")
        .Type(kIdcAxisMax, "2e-6")
        .Click(kIdcAxisInvert)
        .Type(kIdcAxisTitle, "Current")
        .Type(kIdcAxisRefElectrode, "SCE")
        .Click(kIdcAxisEngineering)
        .Choose(kIdcAxisShortTicks, 10)
        .Choose(kIdcGridStyle, 4)
        .Choose(kIdcAxisThickness, 2)
        .Choose(kIdcAxisTitleRotation, 1);

    COptionX headless;
    Prepare(headless);
    // PressOk is added to a copy, which is then moved away, so the session keeps its own script
    // unchanged.
    plat::HeadlessDialogScript script = session.script;
    TestDialogs().Script(kIddOptionX, std::move(script.PressOk()));
    ASSERT_EQ(headless.DoModal(), plat::kIdOk);

    COptionX shown;
    Prepare(shown);
    int result = 0;
    const plat::RgbImage picture = RunInQt(shown, session, result);
    EXPECT_EQ(result, plat::kIdOk);
    // This alone would also pass if neither backend changed anything, which is why two members are
    // checked against fixed values next.
    EXPECT_EQ(MembersOf(shown), MembersOf(headless));
    // The list index is zero-based and the thickness starts at one: choosing index 2 gives 3,
    // while Prepare had set 1.
    EXPECT_EQ(shown.axisThickness, 3);
    EXPECT_EQ(shown.yTitleRotation, 1);
    ASSERT_FALSE(picture.Empty());
    SavePicture(picture, "izlab-axis-options.png");
    // The picture was taken before the first step, so it shows the colours from Prepare. More than
    // 50 exact pixels asks for a filled area and not a few stray dots.
    for (const ColorRef colour : {kGridColour, kAxisColour, kLabelColour, kTitleColour}) {
        EXPECT_GT(PixelsOf(picture, colour), 50u) << std::hex << colour;
    }
}

void Prepare(CInstext& d)
{
    d.m_text = "first";
    d.m_x = 0.1f;
    d.m_y = 2e-6f;
    d.m_rotation = 0;
    d.m_textDisplayEnabled = 1;
    d.m_font.SetFace(u"Arial");
    d.m_font.weight = 400;
    d.m_size = 8;
    d.m_color = kNoteColour;
}

// Holds the values the session types or clicks. Font, size and colour are not compared, as the
// session leaves them alone.
struct NoteMembers {
    std::string text;
    float x, y;
    std::int32_t rotation, displayEnabled;
    bool operator==(const NoteMembers&) const = default;
};

TEST_F(AxisTextDialogsWindow, InsertTextSessionMatchesTheHeadlessRun)
{
    Session session;
    session.Type(kIdcNoteText, "Peak a, second scan")
        .Type(kIdcNoteX, "0.125")
        .Type(kIdcNoteY, "-3.5e-6")
        .Type(kIdcNoteRotation, "270")
        .Click(kIdcNoteDisplayEnabled);

    CInstext headless;
    Prepare(headless);
    plat::HeadlessDialogScript script = session.script;
    TestDialogs().Script(kIddInstext, std::move(script.PressOk()));
    ASSERT_EQ(headless.DoModal(), plat::kIdOk);

    CInstext shown;
    Prepare(shown);
    int result = 0;
    const plat::RgbImage picture = RunInQt(shown, session, result);
    EXPECT_EQ(result, plat::kIdOk);
    const auto members = [](const CInstext& d) {
        return NoteMembers{d.m_text, d.m_x, d.m_y, d.m_rotation, d.m_textDisplayEnabled};
    };
    EXPECT_EQ(members(shown), members(headless));
    // Checked against the typed text itself, so that two runs failing in the same way do not pass
    // as equal. The comma and spaces must survive the typing.
    EXPECT_EQ(shown.m_text, "Peak a, second scan");
    EXPECT_EQ(shown.m_rotation, 270);
    ASSERT_FALSE(picture.Empty());
    SavePicture(picture, "izlab-insert-text.png");
    EXPECT_GT(PixelsOf(picture, kNoteColour), 50u);
}

}  // namespace
